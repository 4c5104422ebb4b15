// The atlas editor driven through its controls: start and handover, lists and
// navigation, saving and deleting, the keypad.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <memory>

#include "atlas/ui/atlaspage.h"
#include "atlas/ui/formgs.h"
#include "atlas/ui/formsr.h"
#include "atlas/ui/formulakeypad.h"
#include "core/engine.h"
#include "core/formula.h"
#include "platform/ui/dcbutton.h"
#include "platform/ui/richtextbox.h"
#include "tests/atlas/editor_fixture.h"

using namespace qy;
using qy::test::Choose;
using qy::test::EditorTest;
using qy::test::RunSql;

TEST_F(EditorTest, OpensOnTheBooksFormulaAndHandsItBack)
{
    MakeListsModule();
    ModuleFormulaId = QStringLiteral("Tst205");
    auto book = std::make_unique<FormGS>();
    book->show();
    book->dcBut编辑->click();
    EXPECT_FALSE(book->isVisible());
    EXPECT_EQ(TakeReplacement(), WindowId::AtlasEditor);
    EXPECT_EQ(ModuleFormulaId, QStringLiteral("Tst205"));
    book.reset();

    Open();
    EXPECT_TRUE(ModuleFormulaId.isEmpty());
    EXPECT_EQ(w->windowTitle(), QStringLiteral("测试图册"));
    EXPECT_EQ(w->TxtID->text(), QStringLiteral("Tst205"));
    EXPECT_EQ(w->Txt名称->text(), QStringLiteral("公式5"));
    EXPECT_EQ(w->Combo类别->currentText(), QStringLiteral("十二个"));
    EXPECT_EQ(w->Combo名称->count(), 12);
    ExpectNavigation(QStringLiteral("当前：5 / 12"), true, true);
    EXPECT_TRUE(w->Command使用->isEnabled());
    EXPECT_TRUE(w->Command删除->isEnabled());

    w->Command下一个->click();
    EXPECT_EQ(w->TxtID->text(), QStringLiteral("Tst206"));
    w->Command使用->click();
    EXPECT_FALSE(w->isVisible());
    EXPECT_EQ(TakeReplacement(), WindowId::Atlas);
    EXPECT_EQ(ModuleFormulaId, QStringLiteral("Tst206"));
}

TEST_F(EditorTest, CategoriesListWithoutLoadingARecord)
{
    MakeListsModule();
    Open(); // the book showed no formula: the first category, listed
    EXPECT_EQ(w->TxtID->text(), QString());
    EXPECT_EQ(w->Txt名称->text(), QStringLiteral("公式名称"));
    ExpectNavigation(QStringLiteral("当前： 1 / 1 "), false, false);

    Choose(w->Combo类别, 1);
    ExpectNavigation(QStringLiteral("当前：13 / 12"), true, true);
    w->Command当前->click(); // the header is outside the list: it stays
    EXPECT_EQ(w->TxtID->text(), QString());
    w->Command上一个->click();
    EXPECT_EQ(w->TxtID->text(), QStringLiteral("Tst212"));
    ExpectNavigation(QStringLiteral("当前：12 / 12"), true, false);

    // Another category keeps the record in the header, outside that list.
    Choose(w->Combo类别, 0);
    ExpectNavigation(QStringLiteral("当前： 1 / 1 "), false, false);
    EXPECT_EQ(w->TxtID->text(), QStringLiteral("Tst212"));
    // The record's own category keeps the position it has.
    Choose(w->Combo类别, 1);
    Choose(w->Combo名称, 10);
    EXPECT_EQ(w->TxtID->text(), QStringLiteral("Tst211"));
    Choose(w->Combo类别, 1);
    ExpectNavigation(QStringLiteral("当前：11 / 12"), true, true);

    // An empty category empties the header's ID, name, description and relation.
    w->Txt关联->setText(QStringLiteral("K"));
    Choose(w->Combo类别, 2);
    ExpectNavigation(QStringLiteral("当前： 0 / 0 "), false, false);
    for (QLineEdit* box : {w->TxtID, w->Txt名称, w->Txt简介, w->Txt关联})
        EXPECT_EQ(box->text(), QString()) << qPrintable(box->objectName());
    EXPECT_FALSE(w->Command使用->isEnabled());
}

TEST_F(EditorTest, TheStartEntriesAndTheIdBoxDecideTheButtons)
{
    MakeListsModule();
    ModuleFormulaId = QStringLiteral("Tst01");
    Open();
    EXPECT_EQ(w->Combo信誉度->currentText(), QStringLiteral("0无"));
    RunSql(testDb, QStringLiteral("UPDATE \"公式库\" SET \"信誉度\" = 4, \"格式\" = 0"));
    w->Command当前->click();
    EXPECT_EQ(w->Combo信誉度->currentText(), QStringLiteral("4级"));
    EXPECT_FALSE(w->Command式1添加->isEnabled()); // "0文文": no picture buttons
    EXPECT_FALSE(w->Command式2清除->isEnabled());
    EXPECT_TRUE(w->Command使用->isEnabled());

    // Typing into the ID box: no use, delete or adding pictures until a load or save.
    Choose(w->Combo格式, 2);
    EXPECT_TRUE(w->Command式1添加->isEnabled());
    QTest::keyClicks(w->TxtID, QStringLiteral("9"));
    for (DcButton* b : {w->Command使用, w->Command删除, w->Command式1添加, w->Command式2添加})
        EXPECT_FALSE(b->isEnabled()) << qPrintable(b->objectName());
    EXPECT_TRUE(w->Command保存->isEnabled());
    EXPECT_TRUE(w->Command式1清除->isEnabled());

    // A new page starts on its design entries whatever the last one showed.
    w.reset();
    ModuleStartCategory = QStringLiteral("T09");
    Open();
    EXPECT_EQ(w->Combo信誉度->currentText(), QStringLiteral("1级"));
    EXPECT_EQ(w->Combo精度->currentText(), QStringLiteral("0 浮点快速"));
    EXPECT_EQ(w->Combo格式->currentText(), QStringLiteral("1图文"));
    EXPECT_EQ(w->Combo角度->currentText(), QStringLiteral("0 不设置"));
    EXPECT_EQ(w->Combo参数->currentText(), QStringLiteral(" 1 行"));
    EXPECT_EQ(w->ComboU币->currentText(), QStringLiteral("0 U币"));
    EXPECT_EQ(w->Combo类别->currentIndex(), -1);
    EXPECT_TRUE(w->Image1->isVisibleTo(w.get()));
    EXPECT_FALSE(w->Frame8->isVisibleTo(w.get()));
}

TEST_F(EditorTest, HeightsAndParameterGroupsLayOutThePage)
{
    MakeTestModule({{QStringLiteral("T01"), QStringLiteral("页")}});
    AddFormula(QStringLiteral("Tst01"), QStringLiteral("T01"), QStringLiteral("高"),
               [](FormulaRecord& r) { r.formula1Height = 150; });
    AddFormula(QStringLiteral("Tst02"), QStringLiteral("T01"), QStringLiteral("怪"), [](FormulaRecord& r) {
        r.formula1Height = 130;
        r.description = QStringLiteral("怪的");
    });
    ModuleFormulaId = QStringLiteral("Tst01");
    Open();
    EXPECT_EQ(w->Formula1Height, 2250);
    EXPECT_EQ(w->Combo式1高->currentText(), QStringLiteral("150 点"));
    const AtlasPage* page = w->Page;
    EXPECT_EQ(page->Frame2->height(), TwipsToPixels(2250 + 135));
    Choose(w->Combo式1高, 8);
    EXPECT_EQ(w->Formula1Height, 4500);
    EXPECT_EQ(page->Frame2->height(), TwipsToPixels(4500 + 135));
    EXPECT_EQ(page->Frame3->y(), TwipsToPixels(1210 + 4635));
    Choose(w->Combo式1高, 0);
    EXPECT_EQ(w->Formula1Height, 1500);

    // Every row of a shown group shows, named or not; " 0 行" hides the rows,
    // the program frame with them.
    Choose(w->Combo参数, 31);
    EXPECT_TRUE(w->RtxtBL[22]->isVisibleTo(w.get()));
    EXPECT_TRUE(w->LabBL[24]->isVisibleTo(w.get()));
    EXPECT_EQ(w->LabBL[22]->text(), QStringLiteral("V"));
    Choose(w->Combo参数, 0);
    EXPECT_FALSE(page->Frame3->isVisibleTo(w.get()));
    EXPECT_FALSE(page->Frame4->isVisibleTo(w.get()));

    // A height the list does not offer is named; the page keeps its height,
    // no entry is chosen, and the rest of the record is shown.
    host->messages.clear();
    EXPECT_TRUE(w->LoadFormulaIntoEditor(QStringLiteral("Tst02")));
    ASSERT_EQ(host->messages.size(), 1);
    EXPECT_TRUE(host->lastMessage().contains(QStringLiteral("公式高度（式1高）：值为 130，不是可选的高度")))
        << qPrintable(host->lastMessage());
    EXPECT_EQ(w->Formula1Height, 1500);
    EXPECT_EQ(w->Combo式1高->currentIndex(), -1);
    EXPECT_EQ(w->Txt简介->text(), QStringLiteral("怪的"));
    EXPECT_EQ(w->Txt算式->text(), QStringLiteral("X+Y"));
    EXPECT_EQ(w->ReadyFlag, -1);
}

TEST_F(EditorTest, SavingAddsOrChangesAfterTheQuestion)
{
    MakeListsModule();
    ModuleFormulaId = QStringLiteral("Tst01");
    Open();
    // A blank name stops the save, yet the program is tidied first.
    TypeFormula(QStringLiteral("New1"), QStringLiteral("  "), QString());
    w->Command保存->click();
    ASSERT_EQ(host->messages.size(), 1);
    EXPECT_EQ(host->messages[0].text, QStringLiteral("公式标题名称不能为空，请补充数据！"));
    EXPECT_EQ(host->messages[0].title, QStringLiteral("出错了："));
    EXPECT_EQ(w->Txt算式->text(), QStringLiteral("0;  ")); // the empty program is the program "0"

    // An ID the rules refuse.
    TypeFormula(QStringLiteral("123456789012345678"), QStringLiteral("新的"), QStringLiteral("x + 1"));
    w->Command保存->click();
    EXPECT_EQ(host->lastMessage(), QStringLiteral("存储公式时ID号错误，ID号格式错误，请修改数据！"));

    // Declining to add: the missing-record state, the other boxes as typed.
    TypeFormula(QStringLiteral("New1"), QStringLiteral("新的"), QStringLiteral("x + 1"));
    w->Txt简介->setText(QStringLiteral("我的简介"));
    host->answers = {MessageAnswer::No};
    w->Command保存->click();
    EXPECT_EQ(host->messages.last().title, QStringLiteral("新添加："));
    EXPECT_EQ(host->lastMessage(), QStringLiteral("是否将此公式记录---新添加到数据库中？"));
    EXPECT_EQ(w->TxtID->text(), QStringLiteral("TstNew1"));
    EXPECT_EQ(w->Txt名称->text(), QStringLiteral("当前记录不存在，无法读取数据？"));
    EXPECT_EQ(w->Txt简介->text(), QStringLiteral("我的简介"));
    EXPECT_EQ(w->RichText1->text(), QString());
    ExpectNavigation(QStringLiteral("当前： 0 / 0 "), false, false);
    for (DcButton* b : {w->Command使用, w->Command删除, w->Command式1添加, w->Command式2添加})
        EXPECT_FALSE(b->isEnabled()) << qPrintable(b->objectName());
    EXPECT_FALSE(FormulaExists(QStringLiteral("TstNew1")));

    // Agreeing adds it, in the chosen category, with today's date.
    Choose(w->Combo类别, 1);
    w->Txt名称->setText(QStringLiteral("新的"));
    host->date = QDate(2026, 3, 4);
    host->answers = {MessageAnswer::Yes};
    w->Command保存->click();
    EXPECT_EQ(w->TxtID->text(), QStringLiteral("TstNew1"));
    EXPECT_EQ(w->Txt名称->text(), QStringLiteral("新的"));
    EXPECT_EQ(w->Txt算式->text(), QStringLiteral("X + 1;"));
    EXPECT_EQ(w->Txt修改日期->text(), QStringLiteral("2026-03-04"));
    ExpectNavigation(QStringLiteral("当前：13 / 13"), true, false);
    EXPECT_TRUE(w->Command使用->isEnabled());

    // Declining to change loads the stored record again over the edits.
    w->Txt名称->setText(QStringLiteral("改了"));
    host->answers = {MessageAnswer::No};
    w->Command保存->click();
    EXPECT_EQ(host->messages.last().title, QStringLiteral("修改原有数据："));
    EXPECT_EQ(w->Txt名称->text(), QStringLiteral("新的"));
    host->answers = {MessageAnswer::Yes};
    w->Txt名称->setText(QStringLiteral("改了"));
    w->Command保存->click();
    EXPECT_EQ(w->Txt名称->text(), QStringLiteral("改了"));
    EXPECT_EQ(FindFormulaCategory(QStringLiteral("TstNew1")), QStringLiteral("T02"));
}

TEST_F(EditorTest, ASaveWithoutCategoryOrWithAnOverlongIdStoresNothing)
{
    MakeListsModule(QStringLiteral("ABCDEFGHIJKL")); // a prefix of 12
    ModuleStartCategory = QStringLiteral("T09"); // no category chosen
    Open();
    TypeFormula(QStringLiteral("0123456789"), QStringLiteral("长的"), QStringLiteral("1"));
    w->Command保存->click();
    EXPECT_EQ(host->lastMessage(), QStringLiteral("公式类别不能为空，请选择公式类别！"));
    EXPECT_EQ(w->TxtID->text(), QStringLiteral("0123456789")); // nothing checked yet

    // Ten characters pass the rules as a 22-character ID; the save refuses it.
    Choose(w->Combo类别, 0);
    w->Command保存->click();
    EXPECT_EQ(host->lastMessage(), QStringLiteral("公式【ID号】长度不能多于20个字符！请修改！"));
    EXPECT_EQ(w->TxtID->text(), QStringLiteral("ABCDEFGHIJKL0123456789"));
    EXPECT_EQ(w->Txt名称->text(), QStringLiteral("长的")) << "a refused save leaves the boxes as the user left them";
    EXPECT_EQ(qy::test::ReadValue(testDb, QStringLiteral("SELECT COUNT(*) FROM \"公式库\"")).toInt(), 13);

    // Eight characters make an ID of exactly 20: stored.
    TypeFormula(QStringLiteral("01234567"), QStringLiteral("刚好"), QStringLiteral("1"));
    host->answers = {MessageAnswer::Yes};
    w->Command保存->click();
    EXPECT_EQ(host->lastMessage(), QStringLiteral("是否将此公式记录---新添加到数据库中？"));
    EXPECT_EQ(w->TxtID->text(), QStringLiteral("ABCDEFGHIJKL01234567"));
    EXPECT_TRUE(FormulaExists(QStringLiteral("ABCDEFGHIJKL01234567")));
}

// A program typed over several lines, a domain statement on a line of its own,
// after a TAB or after a full-width blank: stored with the statement's words, and
// the stored program refuses an input beyond the range.
TEST_F(EditorTest, ADomainStatementTypedOnALineOfItsOwnIsStoredAndRefuses)
{
    MakeListsModule();
    ModuleFormulaId = QStringLiteral("Tst01");
    Open();
    const QString stored = QStringLiteral("E = C * 2;  须(C < 90)(倾角 δ)(0 ≤ δ < 90°);  →H = C;");
    struct Case { const char* id; QString before; };
    const Case cases[] = {{"Line", QStringLiteral("\n")},
                          {"Tab", QStringLiteral("\t")},
                          {"Wide", QStringLiteral("\u3000")},
                          {"Lines", QStringLiteral("\n\t\u3000 ")}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        const QString id = QStringLiteral("Tst") + QLatin1String(c.id);
        TypeFormula(QLatin1String(c.id), QStringLiteral("倾角"), QString());
        w->Txt算式->setFocus();
        const QString typed = QStringLiteral("E=C*2;") + c.before
                              + QStringLiteral("须(C<90)(倾角 δ)(0 ≤ δ < 90°);\n→H=C");
        for (const QChar ch : typed) {
            if (ch == u'\n')
                QTest::keyClick(w->Txt算式, Qt::Key_Return);
            else if (ch.unicode() < 0x80)
                QTest::keyClick(w->Txt算式, ch.toLatin1());
            else // typed through an input method
                QTest::sendKeyEvent(QTest::Click, w->Txt算式, Qt::Key_unknown, QString(ch), Qt::NoModifier);
        }
        ASSERT_EQ(w->Txt算式->text(), typed);
        host->answers = {MessageAnswer::Yes};
        w->Command保存->click();
        EXPECT_EQ(host->lastMessage(), QStringLiteral("是否将此公式记录---新添加到数据库中？"));
        EXPECT_EQ(w->Txt算式->text(), stored);
        const QString program =
            qy::test::ReadValue(testDb, QStringLiteral("SELECT \"算式\" FROM \"公式库\" WHERE \"ID号\" = '%1'").arg(id))
                .toString();
        EXPECT_EQ(program, stored);

        ResetCalcState();
        Var('C') = CalcValue(QStringLiteral("95"));
        RunFormulaProgram(program);
        EXPECT_EQ(CalcErrorCount, 1);
        EXPECT_EQ(CalcFirstError, QStringLiteral("输入的“倾角 δ”超出本页范围：0 ≤ δ < 90°。请修改输入数据。"));
        ResetCalcState();
        Var('C') = CalcValue(QStringLiteral("45"));
        EXPECT_EQ(RunFormulaProgram(program), QStringLiteral("H = 45"));
        EXPECT_EQ(CalcErrorCount, 0) << qPrintable(CalcFirstError);
    }
}

TEST_F(EditorTest, DeletingShowsTheNextFormulaOfTheOldList)
{
    MakeTestModule({{QStringLiteral("T01"), QStringLiteral("三个")}, {QStringLiteral("T02"), QStringLiteral("一个")}});
    for (const char* id : {"TstA", "TstB", "TstC"})
        AddFormula(QLatin1String(id), QStringLiteral("T01"), QLatin1String(id));
    AddFormula(QStringLiteral("TstD"), QStringLiteral("T02"), QStringLiteral("D"));
    ModuleFormulaId = QStringLiteral("TstC");
    Open();
    w->Command删除->click(); // answered No: nothing happens
    EXPECT_TRUE(FormulaExists(QStringLiteral("TstC")));
    host->answers = {MessageAnswer::Yes};
    w->Command删除->click();
    EXPECT_EQ(host->lastMessage(), QStringLiteral("已经顺利完成删除任务！"));
    EXPECT_FALSE(FormulaExists(QStringLiteral("TstC")));
    EXPECT_EQ(w->TxtID->text(), QStringLiteral("TstB")); // (3, 3): the second
    ExpectNavigation(QStringLiteral("当前：2 / 2"), true, false);

    // The only formula of a list: the deleted one is asked for again.
    Choose(w->Combo名称, 0);
    Choose(w->Combo类别, 1);
    Choose(w->Combo名称, 0);
    host->answers = {MessageAnswer::Yes};
    w->Command删除->click();
    EXPECT_EQ(w->TxtID->text(), QStringLiteral("TstD"));
    EXPECT_EQ(w->Txt名称->text(), QStringLiteral("当前记录不存在，无法读取数据？"));

    // A formula deleted meanwhile by someone else.
    Choose(w->Combo类别, 0);
    Choose(w->Combo名称, 0);
    RunSql(testDb, QStringLiteral("DELETE FROM \"公式库\" WHERE \"ID号\" = 'TstA'"));
    host->answers = {MessageAnswer::Yes};
    w->Command删除->click();
    EXPECT_EQ(host->lastMessage(), QStringLiteral("数据库中没有此条数据，无法完成删除任务！"));
    EXPECT_EQ(w->TxtID->text(), QStringLiteral("TstA"));
}

TEST_F(EditorTest, KeypadWritesAtTheSavedCaret)
{
    MakeListsModule();
    ModuleFormulaId = QStringLiteral("Tst01");
    Open();
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w.get()));
    RichTextBox* program = w->Txt算式;
    program->setText(QStringLiteral("A+B"));
    program->setFocus();
    EXPECT_TRUE(w->Frame9->isVisible()); // the keypad while the program box has the focus
    EXPECT_FALSE(w->Frame8->isVisible());
    program->setSelStart(2);
    QTest::mouseClick(w->Frame9->ComTxt[9], Qt::LeftButton); // takes the focus: the caret is saved
    EXPECT_EQ(program->text(), QStringLiteral("A+Sin(1)B"));
    EXPECT_EQ(program->selStart(), 8);
    EXPECT_TRUE(program->hasFocus());
    QTest::mouseClick(w->Frame9->ComTxt[4], Qt::LeftButton); // one after the other
    EXPECT_EQ(program->text(), QStringLiteral("A+Sin(1)*B"));

    program->setText(QStringLiteral("A+B"));
    program->setSelStart(2);
    program->setSelLength(1);
    QTest::mouseClick(w->Frame9->ComTxt[9], Qt::LeftButton);
    EXPECT_EQ(program->text(), QStringLiteral("A+Sin(1)"));

    program->setText(QString());
    program->setSelStart(0);
    QTest::mouseClick(w->Frame9->ComTxt[35], Qt::LeftButton);
    EXPECT_EQ(program->text(), QStringLiteral("If(3-2)(X=1)(X=0);"));
    EXPECT_EQ(program->selStart(), 18);

    // A plain input hides both panels.
    w->Txt名称->setFocus();
    EXPECT_FALSE(w->Frame9->isVisible());
    EXPECT_FALSE(w->Frame8->isVisible());
}

TEST_F(EditorTest, UsersAreListedAndAnEmptyMarkChoosesNone)
{
    const QString menu = dir.filePath(QStringLiteral("QyJsMenu.db"));
    MakeListsModule();
    AddFormula(QStringLiteral("TstU"), QStringLiteral("T01"), QStringLiteral("无用户"));
    ModuleFormulaId = QStringLiteral("TstU");
    Open();
    EXPECT_EQ(w->Combo用户->count(), 4);
    EXPECT_EQ(w->Combo用户->currentIndex(), -1); // the record has none
    EXPECT_EQ(w->TxtID->text(), QStringLiteral("TstU"));
    EXPECT_TRUE(w->Command使用->isEnabled()); // loaded whole

    RunSql(menu, QStringLiteral("DELETE FROM \"用户表\""));
    RunSql(menu, QStringLiteral("INSERT INTO \"用户表\" (\"用户号\") VALUES ('独一')"));
    ModuleStartCategory = QStringLiteral("T09");
    Open();
    EXPECT_EQ(w->Combo用户->count(), 1);
    EXPECT_EQ(w->Combo用户->currentIndex(), -1); // a single user is not chosen
    RunSql(menu, QStringLiteral("INSERT INTO \"用户表\" (\"用户号\") VALUES ('')"));
    ModuleStartCategory = QStringLiteral("T09");
    Open();
    EXPECT_EQ(w->Combo用户->count(), 1);
    EXPECT_EQ(w->Combo用户->currentText(), QStringLiteral("独一"));
}

TEST_F(EditorTest, AModuleWithoutCategoriesDisablesTheRecordButtons)
{
    MakeTestModule({});
    Open();
    EXPECT_EQ(host->lastMessage(), QStringLiteral("你要提取的公式类别不存在，必须联系软件管理员---追加公式类别！"));
    EXPECT_EQ(w->Txt算式->text(), host->lastMessage());
    for (DcButton* b : {w->Command上一个, w->Command当前, w->Command下一个, w->Command式1添加, w->Command式1清除,
                        w->Command式2添加, w->Command式2清除, w->Command保存, w->Command删除, w->Command使用})
        EXPECT_FALSE(b->isEnabled()) << qPrintable(b->objectName());
}
