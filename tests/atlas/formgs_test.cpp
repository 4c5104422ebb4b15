// The formula book window driven through its controls: start, lists and
// navigation, related formulas, the page of a record, computing.
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QTest>
#include <memory>

#include "atlas/evaluation.h"
#include "atlas/formulatext.h"
#include "atlas/ui/atlaspage.h"
#include "atlas/ui/formgs.h"
#include "platform/ui/dcbutton.h"
#include "platform/ui/richtextbox.h"
#include "tests/atlas/atlaswindow_fixture.h"
#include "tests/atlas/checkvalues.h"

using namespace qy;
using qy::test::Choose;
using qy::test::RunSql;

namespace {

const QString kMissing = QStringLiteral(" ----- 当前记录不存在，无法读取公式数据？");

QString Blanks(int n)
{
    return QString(n, QLatin1Char(' '));
}

} // namespace

class AtlasWindowTest : public qy::test::AtlasFolder {
protected:
    void Open()
    {
        w.reset();
        w = std::make_unique<FormGS>();
        w->show();
    }
    // Module T: category T01 with one formula, T02 with twelve, T03 with none.
    void MakeListsModule()
    {
        MakeTestModule({{QStringLiteral("T01"), QStringLiteral("单个")},
                        {QStringLiteral("T02"), QStringLiteral("十二个")},
                        {QStringLiteral("T03"), QStringLiteral("空的")}});
        AddFormula(QStringLiteral("Tst01"), QStringLiteral("T01"), QStringLiteral("唯一"));
        for (int i = 1; i <= 12; ++i)
            AddFormula(QStringLiteral("Tst2%1").arg(i, 2, 10, QLatin1Char('0')), QStringLiteral("T02"),
                       QStringLiteral("公式%1").arg(i));
    }
    void ExpectNavigation(const QString& caption, bool previous, bool current, bool next)
    {
        EXPECT_EQ(w->dcBut当前->caption(), caption);
        EXPECT_EQ(w->dcBut上一个->isEnabled(), previous);
        EXPECT_EQ(w->dcBut当前->isEnabled(), current);
        EXPECT_EQ(w->dcBut下一个->isEnabled(), next);
    }

    std::unique_ptr<FormGS> w;
};

TEST_F(AtlasWindowTest, NavigationFollowsTheCategoryList)
{
    MakeListsModule();
    Open();
    EXPECT_EQ(w->windowTitle(), QStringLiteral("测试图册"));
    EXPECT_EQ(w->Combo类别->currentText(), QStringLiteral("单个"));
    EXPECT_EQ(w->Lab编号->text(), QStringLiteral("Tst01"));
    ExpectNavigation(QStringLiteral("当前： 1 / 1 "), false, true, false);

    Choose(w->Combo类别, 1);
    EXPECT_EQ(w->Combo名称->count(), 12);
    EXPECT_EQ(w->Combo名称->currentText(), QStringLiteral("公式1"));
    ExpectNavigation(QStringLiteral("当前：1 / 12"), false, true, true);
    for (int i = 0; i < 11; ++i)
        w->dcBut下一个->click();
    EXPECT_EQ(w->Lab编号->text(), QStringLiteral("Tst212"));
    EXPECT_EQ(w->Combo名称->currentText(), QStringLiteral("公式12"));
    ExpectNavigation(QStringLiteral("当前：12 / 12"), true, true, false);
    w->dcBut上一个->click();
    ExpectNavigation(QStringLiteral("当前：11 / 12"), true, true, true);
    Choose(w->Combo名称, 2);
    EXPECT_EQ(w->Lab编号->text(), QStringLiteral("Tst203"));

    // A category without formulas.
    Choose(w->Combo类别, 2);
    EXPECT_EQ(w->Lab编号->text(), QString());
    EXPECT_EQ(w->TxtSc->text(), kMissing);
    EXPECT_EQ(w->Combo名称->count(), 0);
    ExpectNavigation(QStringLiteral("当前： 0 / 0 "), false, false, false);
    w->dcBut计算->click(); // no formula shown: nothing happens
    EXPECT_EQ(w->TxtSc->text(), kMissing);
    EXPECT_TRUE(host->messages.isEmpty());
}

TEST_F(AtlasWindowTest, AVanishedFormulaShowsTheMissingRecordState)
{
    MakeListsModule();
    Open();
    Choose(w->Combo类别, 1);
    RunSql(testDb, QStringLiteral("DELETE FROM \"公式库\" WHERE \"ID号\" = 'Tst202'"));
    w->dcBut下一个->click();
    EXPECT_EQ(w->Lab编号->text(), QStringLiteral("Tst202")); // the ID asked for
    EXPECT_EQ(w->TxtSc->text(), kMissing);
    EXPECT_EQ(w->RichText1->text(), QString());
    EXPECT_EQ(w->ListCount, 0);
    ExpectNavigation(QStringLiteral("当前： 0 / 0 "), false, false, false);
    EXPECT_EQ(w->dcBut关联->toolTip(), QStringLiteral("无"));
    // The names stay listed; choosing one asks for an empty ID until a category is chosen.
    EXPECT_EQ(w->Combo名称->count(), 12);
    Choose(w->Combo名称, 4);
    EXPECT_EQ(w->Lab编号->text(), QString());
    EXPECT_EQ(w->TxtSc->text(), kMissing);
    Choose(w->Combo类别, 1);
    EXPECT_EQ(w->Lab编号->text(), QStringLiteral("Tst201"));
}

TEST_F(AtlasWindowTest, RelatedFormulasCycleAndKeepTheInputs)
{
    MakeTestModule({{QStringLiteral("T01"), QStringLiteral("圆")}, {QStringLiteral("T02"), QStringLiteral("其它")}});
    const auto related = [](const QString& key) { return [key](FormulaRecord& r) { r.relation = key; }; };
    AddFormula(QStringLiteral("TstR1"), QStringLiteral("T01"), QStringLiteral("面积"), related(QStringLiteral("K")));
    AddFormula(QStringLiteral("TstR2"), QStringLiteral("T02"), QStringLiteral("周长"), related(QStringLiteral("K")));
    AddFormula(QStringLiteral("TstR3"), QStringLiteral("T01"), QStringLiteral("直径"), related(QStringLiteral("K")));
    AddFormula(QStringLiteral("TstS1"), QStringLiteral("T01"), QStringLiteral("单个"), related(QStringLiteral("L")));
    AddFormula(QStringLiteral("TstZ0"), QStringLiteral("T01"), QStringLiteral("零号"), related(QStringLiteral("0")));
    AddFormula(QStringLiteral("TstZ9"), QStringLiteral("T01"), QStringLiteral("无关"));
    ModuleFormulaId = QStringLiteral("TstR3");
    Open();
    EXPECT_EQ(w->Lab编号->text(), QStringLiteral("TstR3"));
    EXPECT_TRUE(w->dcBut关联->isEnabled());
    EXPECT_EQ(w->dcBut关联->caption(), QStringLiteral("关联3/3"));
    EXPECT_EQ(w->dcBut关联->toolTip(), QStringLiteral("下一个： 面积"));

    w->TxtBL[1]->setText(QStringLiteral("7"));
    w->TxtSc->setText(QStringLiteral("old"));
    w->dcBut关联->click(); // wraps to the first
    EXPECT_EQ(w->Lab编号->text(), QStringLiteral("TstR1"));
    EXPECT_EQ(w->dcBut关联->caption(), QStringLiteral("关联1/3"));
    EXPECT_EQ(w->dcBut关联->toolTip(), QStringLiteral("下一个： 周长"));
    EXPECT_EQ(w->TxtBL[1]->text(), QStringLiteral("7")); // a related formula keeps what was typed
    w->dcBut关联->click(); // into the other category
    EXPECT_EQ(w->Lab编号->text(), QStringLiteral("TstR2"));
    EXPECT_EQ(w->Combo类别->currentText(), QStringLiteral("其它"));
    ExpectNavigation(QStringLiteral("当前： 1 / 1 "), false, true, false);

    // "0" names no group, yet it sorts after a blank: the inputs stay.
    Choose(w->Combo类别, 0);
    Choose(w->Combo名称, w->Combo名称->findText(QStringLiteral("零号")));
    EXPECT_FALSE(w->dcBut关联->isEnabled());
    EXPECT_EQ(w->dcBut关联->caption(), QStringLiteral("关联计算"));
    EXPECT_EQ(w->dcBut关联->toolTip(), QStringLiteral("没有关联计算！"));
    EXPECT_EQ(w->TxtBL[1]->text(), QStringLiteral("7"));
    Choose(w->Combo名称, w->Combo名称->findText(QStringLiteral("单个")));
    EXPECT_EQ(w->dcBut关联->caption(), QStringLiteral("单个关联"));
    EXPECT_EQ(w->dcBut关联->toolTip(), QStringLiteral("仅有一个关联！"));
    w->TxtSc->setText(QStringLiteral("old"));
    // Without a relation key the inputs and the result start empty.
    Choose(w->Combo名称, w->Combo名称->findText(QStringLiteral("无关")));
    EXPECT_EQ(w->TxtBL[1]->text(), QString());
    EXPECT_EQ(w->TxtSc->text(), QString());
}

TEST_F(AtlasWindowTest, StartsOnTheModulesStartFormulaOrCategory)
{
    MakeListsModule();
    struct Case {
        QString formula, category;
        QString shown, categoryText, caption; // "": nothing shown or chosen
    };
    const Case cases[] = {
        {QStringLiteral("Tst205"), QString(), QStringLiteral("Tst205"), QStringLiteral("十二个"), QStringLiteral("当前：5 / 12")},
        // A start formula that does not exist: the first category, whatever the start category.
        {QStringLiteral("TstNone"), QStringLiteral("T02"), QStringLiteral("Tst01"), QStringLiteral("单个"), QStringLiteral("当前： 1 / 1 ")},
        {QString(), QStringLiteral("T02"), QStringLiteral("Tst201"), QStringLiteral("十二个"), QStringLiteral("当前：1 / 12")},
        {QString(), QString(), QStringLiteral("Tst01"), QStringLiteral("单个"), QStringLiteral("当前： 1 / 1 ")},
        // A start category that is none of the module's: nothing chosen, nothing shown.
        {QString(), QStringLiteral("T09"), QString(), QString(), QStringLiteral("当前记录")},
    };
    for (const Case& c : cases) {
        ModuleFormulaId = c.formula;
        ModuleStartCategory = c.category;
        Open();
        const QString label = c.formula + QLatin1Char('/') + c.category;
        EXPECT_TRUE(ModuleFormulaId.isEmpty()) << qPrintable(label);
        EXPECT_TRUE(ModuleStartCategory.isEmpty()) << qPrintable(label);
        EXPECT_EQ(w->Lab编号->text(), c.shown) << qPrintable(label);
        EXPECT_EQ(w->Combo类别->currentText(), c.categoryText) << qPrintable(label);
        EXPECT_EQ(w->dcBut当前->caption(), c.caption) << qPrintable(label);
    }
    // After an unknown start category, choosing a category works as always.
    EXPECT_EQ(w->Combo名称->count(), 0);
    Choose(w->Combo类别, 1);
    EXPECT_EQ(w->Lab编号->text(), QStringLiteral("Tst201"));
    // The start formula lists its category with itself chosen.
    ModuleFormulaId = QStringLiteral("Tst205");
    Open();
    EXPECT_EQ(w->Combo名称->count(), 12);
    EXPECT_EQ(w->Combo名称->currentText(), QStringLiteral("公式5"));
}

TEST_F(AtlasWindowTest, AModuleWithoutCategoriesSaysSo)
{
    MakeTestModule({});
    ModuleFormulaId = QStringLiteral("Tst01");
    DecimalPlaces = 30;
    Open();
    const QString text = QStringLiteral("你要提取的公式类别不存在，必须联系软件管理员---追加公式类别！");
    ASSERT_EQ(host->messages.size(), 1);
    EXPECT_EQ(host->messages[0].text, text);
    EXPECT_EQ(w->TxtSc->text(), text);
    for (DcButton* b : {w->dcBut计算, w->dcBut上一个, w->dcBut当前, w->dcBut下一个})
        EXPECT_FALSE(b->isEnabled());
    EXPECT_EQ(ModuleFormulaId, QStringLiteral("Tst01")); // left for the next window
    EXPECT_EQ(w->Combo小数->currentText(), QStringLiteral("26位小数")); // 30 has no entry
    DecimalPlaces = -4;
    Open();
    EXPECT_EQ(w->Combo小数->currentText(), QStringLiteral("0位小数"));
    DecimalPlaces = 8;
}

TEST_F(AtlasWindowTest, ThePageFollowsTheRecord)
{
    MakeTestModule({{QStringLiteral("T01"), QStringLiteral("页面")}});
    AddFormula(QStringLiteral("Tst01"), QStringLiteral("T01"), QStringLiteral("二五"), [](FormulaRecord& r) {
        r.parameters = 12; // "25 行": groups 2 and 5
        r.formula1Height = 150;
        r.format = 1;
        r.angle = 2;
        r.precision = 0;
        r.user = QStringLiteral("管理员");
        r.description = QStringLiteral("简介文字");
        r.credibility = 3;
        r.formula1Rtf = QStringLiteral("{b:式一}");
        r.formula2Rtf = QStringLiteral("说明");
        r.parameterNames = {};
        r.parameterNames[5] = QStringLiteral("a");
        r.parameterNames[6] = QStringLiteral("   "); // three blanks hide the row
        r.parameterNames[20] = QStringLiteral("u");
        r.parameterUnits[5] = QStringLiteral("m");
    });
    AddFormula(QStringLiteral("Tst02"), QStringLiteral("T01"), QStringLiteral("无参数"), [](FormulaRecord& r) {
        r.parameters = 0;
        r.format = 3;
    });
    Open();
    EXPECT_EQ(w->Formula1Height, 2250);
    EXPECT_EQ(w->Txt式1高->text(), QStringLiteral("2250"));
    EXPECT_EQ(w->Lab用户->text(), QStringLiteral("管理员"));
    EXPECT_EQ(w->Lab简介->text(), QStringLiteral("简介文字"));
    EXPECT_EQ(w->Txt信誉度->text(), QStringLiteral("3"));
    EXPECT_EQ(w->Txt修改日期->text(), QStringLiteral("2024-05-01"));
    EXPECT_EQ(w->Combo精度->currentIndex(), 0);
    EXPECT_TRUE(w->Combo角度->isVisible());
    EXPECT_EQ(w->Combo角度->currentText(), QStringLiteral("2 百分度"));
    EXPECT_EQ(w->Combo参数->currentText(), QStringLiteral("25 行"));
    EXPECT_EQ(w->RichText1->text(), QStringLiteral("式一"));
    EXPECT_EQ(w->RtxtDW[6]->text(), QStringLiteral("m"));
    // Format "1图文": formula 1 as picture, formula 2 as text.
    EXPECT_TRUE(w->Image1->isVisible());
    EXPECT_FALSE(w->RichText1->isVisible());
    EXPECT_TRUE(w->RichText2->isVisible());
    // Group 2 on the first line, group 5 on the second; only named rows show,
    // and row 21 spans the line without row 22.
    EXPECT_TRUE(w->TxtBL[6]->isVisible());
    EXPECT_FALSE(w->TxtBL[7]->isVisible());
    EXPECT_FALSE(w->TxtBL[1]->isVisible());
    EXPECT_TRUE(w->TxtBL[21]->isVisible());
    EXPECT_FALSE(w->TxtBL[22]->isVisible());
    EXPECT_EQ(w->TxtBL[6]->y(), TwipsToPixels(180));
    EXPECT_EQ(w->TxtBL[21]->y(), TwipsToPixels(650));
    EXPECT_EQ(w->TxtBL[21]->width(), TwipsToPixels(13455));
    const AtlasPage* page = w->Page;
    EXPECT_EQ(page->Frame2->height(), TwipsToPixels(2250 + 135));
    EXPECT_EQ(page->Frame3->y(), TwipsToPixels(1210 + 2385));
    EXPECT_EQ(page->Frame3->height(), TwipsToPixels(1210));
    EXPECT_EQ(page->Frame4->y(), TwipsToPixels(1210 + 2385 + 1210));

    // No parameter rows: frames 3 and 4 give way to formula 2.
    w->dcBut下一个->click();
    EXPECT_EQ(w->Formula1Height, 1500);
    EXPECT_FALSE(page->Frame3->isVisible());
    EXPECT_FALSE(page->Frame4->isVisible());
    EXPECT_EQ(page->Frame5->y(), TwipsToPixels(1210 + 1635));
    EXPECT_FALSE(w->Combo角度->isVisible());
    EXPECT_TRUE(w->Image2->isVisible());
    EXPECT_TRUE(w->RichText1->isVisible());
}

TEST_F(AtlasWindowTest, ComputesFromTheRowsAndShowsErrors)
{
    MakeTestModule({{QStringLiteral("T01"), QStringLiteral("算")}});
    AddFormula(QStringLiteral("Tst01"), QStringLiteral("T01"), QStringLiteral("商"),
               [](FormulaRecord& r) { r.program = QStringLiteral("X/Y;"); r.precision = 1; });
    AddFormula(QStringLiteral("Tst02"), QStringLiteral("T01"), QStringLiteral("角"), [](FormulaRecord& r) {
        r.program = QStringLiteral("→S=X+Y;  →P=X*Y;");
        r.angle = 1;
        r.parameters = 31;
        r.parameterNames[20] = QStringLiteral("u");
    });
    Open();
    w->TxtBL[1]->insert(QStringLiteral("３")); // typed full-width
    QTest::keyClicks(w->TxtBL[2], QStringLiteral("2"));
    w->dcBut计算->click();
    EXPECT_EQ(w->TxtSc->text(), Blanks(29) + QStringLiteral("1.5") + QString(7, QLatin1Char('_')));
    EXPECT_EQ(w->TxtBL[1]->text(), QStringLiteral("3"));
    EXPECT_EQ(w->TxtBL[3]->text(), QString()); // a row the page does not show stays as it is
    EXPECT_EQ(HighPrecision, -1);

    // Dividing by zero: the first message in the box, all of them in a message.
    w->TxtBL[2]->setText(QStringLiteral("0"));
    w->dcBut计算->click();
    ASSERT_EQ(host->messages.size(), 1);
    EXPECT_TRUE(host->messages[0].text.startsWith(QStringLiteral("出错了，全部错误信息：\r\n")));
    EXPECT_EQ(w->TxtSc->text(), CalcFirstError);
    // Output statements show as they are; the angle unit comes from the record.
    w->dcBut下一个->click();
    EXPECT_EQ(w->TxtBL[1]->text(), QString());
    w->TxtBL[1]->setText(QStringLiteral("2"));
    w->TxtBL[2]->setText(QStringLiteral("3"));
    w->TxtBL[21]->setText(QStringLiteral("7"));
    Choose(w->Combo精度, 0);
    w->dcBut计算->click();
    EXPECT_EQ(w->TxtSc->text(), QStringLiteral("S = 5; P = 6"));
    EXPECT_EQ(AngleUnit, 60);
    EXPECT_EQ(HighPrecision, 0);
    EXPECT_EQ(ArrayUCount, 1);
}

// The result box says the formula is being computed whenever the window can
// paint during the run: behind a message the run opens. A run that opens none
// goes straight from the last result to the new one.
TEST_F(AtlasWindowTest, TheResultBoxSaysComputingBehindAMessageOfTheRun)
{
    struct Probe : test::FakeHost {
        QLineEdit* box = nullptr;
        QStringList seen; // the result box at each message
        MessageAnswer messageBox(const QString& text, const QString& title, MessageButtons buttons,
                                 MessageIcon icon) override
        {
            seen << box->text();
            // QY_ATLAS_LOOK=FILE.png keeps the window as it stands behind the message.
            if (qEnvironmentVariableIsSet("QY_ATLAS_LOOK"))
                box->window()->grab().save(qEnvironmentVariable("QY_ATLAS_LOOK"));
            return FakeHost::messageBox(text, title, buttons, icon);
        }
    };
    MakeTestModule({{QStringLiteral("T01"), QStringLiteral("算")}});
    AddFormula(QStringLiteral("Tst01"), QStringLiteral("T01"), QStringLiteral("正割"), [](FormulaRecord& r) {
        r.program = QStringLiteral("SEC(X)");
        r.angle = 1;
        r.precision = 1;
    });
    Open();
    Probe probe;
    probe.box = w->TxtSc;
    SetHost(&probe);
    const QString computing = QStringLiteral("......正在计算......");

    w->TxtBL[1]->setText(QStringLiteral("60"));
    w->TxtBL[2]->setText(QStringLiteral("0"));
    w->dcBut计算->click();
    EXPECT_TRUE(probe.seen.isEmpty());
    EXPECT_TRUE(w->TxtSc->text().contains(QStringLiteral(" 2."))) << qPrintable(w->TxtSc->text());

    w->TxtBL[1]->setText(QStringLiteral("90")); // a pole: the run says so in a message
    w->dcBut计算->click();
    ASSERT_EQ(probe.messages.size(), 1);
    EXPECT_TRUE(probe.messages[0].text.startsWith(QStringLiteral("sec(x)为无穷大")));
    EXPECT_EQ(probe.seen, QStringList{computing});
    EXPECT_NE(w->TxtSc->text(), computing); // the result replaces it
    EXPECT_EQ(&Host(), &probe);             // the window's own host is back
    SetHost(&host.host);
}

TEST_F(AtlasWindowTest, ArrayRowsCleanWhatIsTyped)
{
    MakeTestModule({{QStringLiteral("T01"), QStringLiteral("数组")}});
    AddFormula(QStringLiteral("Tst01"), QStringLiteral("T01"), QStringLiteral("和"), [](FormulaRecord& r) {
        r.parameters = 5;
        r.parameterNames[20] = QStringLiteral("u");
        r.parameterNames[21] = QStringLiteral("v");
        r.program = QStringLiteral("UH;");
    });
    Open();
    QLineEdit* u = w->TxtBL[21];
    QTest::keyClicks(u, QStringLiteral("1,"));
    EXPECT_EQ(u->text(), QStringLiteral("1,"));
    QTest::keyClicks(u, QStringLiteral("2"));
    EXPECT_EQ(u->text(), QStringLiteral("1, 2"));
    EXPECT_EQ(u->cursorPosition(), 4);
    QTest::keyClicks(u, QStringLiteral("a,3")); // a letter: the text stays as typed
    EXPECT_EQ(u->text(), QStringLiteral("1, 2a,3"));
    w->dcBut计算->click();
    EXPECT_EQ(w->TxtSc->text(), QStringLiteral("  参数 u（U）的第 2 个数“2a”不是一个数！"));
    ASSERT_EQ(host->messages.size(), 1);
    EXPECT_EQ(host->messages[0].text, QStringLiteral("出错了，全部错误信息：\r\n  参数 u（U）的第 2 个数“2a”不是一个数！\r\n"
                                                     "  参数 v（V）没有输入数值！\r\n"));
    EXPECT_EQ(u->text(), QStringLiteral("1, 2a,3"));
    u->setCursorPosition(5);
    QTest::keyClick(u, Qt::Key_Backspace); // the letter goes: the list is cleaned again
    EXPECT_EQ(u->text(), QStringLiteral("1, 2, 3"));
    QTest::keyClicks(w->TxtBL[22], QStringLiteral("4"));
    w->dcBut计算->click();
    EXPECT_EQ(ArrayUText, QStringLiteral("1, 2, 3,"));
    EXPECT_EQ(w->TxtSc->text(), Blanks(29) + QStringLiteral("6.") + QString(8, QLatin1Char('_')));
}

// A row that does not read as a number, or is empty, is named by its caption
// and letter before the run: nothing is computed and every box keeps what was
// typed. Lists that a formula pairs must be as long as each other.
TEST_F(AtlasWindowTest, ARowThatIsNoNumberIsNamedAndNothingIsComputed)
{
    Select(QStringLiteral("E220P100"));
    BuildShipped(ModuleDbFile);
    ModuleFormulaId = QStringLiteral("DiZhi0500002"); // pumping test: Q s r R M
    Open();
    ASSERT_EQ(w->Lab编号->text(), QStringLiteral("DiZhi0500002"));
    for (int row = 1; row <= 5; ++row) // a related page keeps what was typed before
        w->TxtBL[size_t(row)]->clear();
    const std::pair<int, const char*> typed[] = {{1, "abc"}, {2, "3.2"}, {3, "0.127"}, {4, "150"}};
    for (const auto& [row, text] : typed)
        QTest::keyClicks(w->TxtBL[size_t(row)], QString::fromUtf8(text));
    EXPECT_EQ(w->TxtBL[1]->text(), QStringLiteral("abc"));
    w->dcBut计算->click();
    EXPECT_EQ(w->TxtSc->text(), QStringLiteral("  参数 Q（X）的输入“abc”不是一个数！"));
    ASSERT_EQ(host->messages.size(), 1);
    EXPECT_EQ(host->messages[0].text, QStringLiteral("出错了，全部错误信息：\r\n  参数 Q（X）的输入“abc”不是一个数！\r\n"
                                                     "  参数 M（N）没有输入数值！\r\n"));
    for (const auto& [row, text] : typed)
        EXPECT_EQ(w->TxtBL[size_t(row)]->text(), QString::fromUtf8(text));
    EXPECT_EQ(w->TxtBL[5]->text(), QString());

    // A number beyond the range is named as such; the box keeps it.
    w->TxtBL[1]->clear();
    QTest::keyClicks(w->TxtBL[1], QStringLiteral("1E400"));
    QTest::keyClicks(w->TxtBL[5], QStringLiteral("18"));
    w->dcBut计算->click();
    EXPECT_EQ(w->TxtSc->text(), QStringLiteral("  参数 Q（X）的输入“1E400”超出计算范围！"));
    EXPECT_EQ(w->TxtBL[1]->text(), QStringLiteral("1E400"));
    EXPECT_EQ(host->messages.size(), 2);
    w->TxtBL[5]->clear();

    // A number half typed is no number either.
    w->TxtBL[1]->clear();
    QTest::keyClicks(w->TxtBL[1], QStringLiteral("-"));
    QTest::keyClicks(w->TxtBL[5], QStringLiteral("18"));
    w->dcBut计算->click();
    EXPECT_EQ(w->TxtSc->text(), QStringLiteral("  参数 Q（X）的输入“-”不是一个数！"));

    QTest::keyClicks(w->TxtBL[1], QStringLiteral("520"));
    EXPECT_EQ(w->TxtBL[1]->text(), QStringLiteral("-520"));
    QTest::keyClick(w->TxtBL[1], Qt::Key_Home);
    QTest::keyClick(w->TxtBL[1], Qt::Key_Delete);
    w->dcBut计算->click();
    EXPECT_EQ(w->TxtSc->text(), QStringLiteral("KC = 10.16432493"));
    EXPECT_EQ(host->messages.size(), 3);

    // Grid levelling: 12 heights against 11 counts.
    Select(QStringLiteral("B120P100"));
    BuildShipped(ModuleDbFile);
    ModuleFormulaId = QStringLiteral("JiHe0200005");
    Open();
    ASSERT_EQ(w->Lab编号->text(), QStringLiteral("JiHe0200005"));
    QTest::keyClicks(w->TxtBL[1], QStringLiteral("10"));
    QTest::keyClicks(w->TxtBL[21], QStringLiteral("1.2,0.9,0.6,0.4,0.8,0.5,0.3,0.1,0.5,0.2,-0.1,0.3"));
    QTest::keyClicks(w->TxtBL[22], QStringLiteral("1,2,2,1,2,4,3,1,1,2,1"));
    w->dcBut计算->click();
    EXPECT_EQ(w->TxtSc->text(), QStringLiteral("  参数 h（U）有 12 个数，参数 n（V）有 11 个数，两组数应一样多！"));
    ASSERT_EQ(host->messages.size(), 4);
    EXPECT_FALSE(host->messages[3].text.contains(QStringLiteral("除数为0")));
    w->TxtBL[21]->selectAll();
    QTest::keyClicks(w->TxtBL[21], QStringLiteral("1.2,0.9,0.6,0.4,0.8,0.5,0.3,0.1,0.5,0.2,-0.1"));
    w->dcBut计算->click();
    EXPECT_EQ(w->TxtSc->text(), QStringLiteral("V = 250; N = 5; H = 0.5"));
}

// Numbers beyond the range and a list of numbers separated by blanks, typed
// and pasted into the core-recovery page: each is named, nothing is computed,
// and every box keeps what was typed (1E309 became 0 and "12 8 30.5" 12830.5,
// RQD 4276.8 %, before).
TEST_F(AtlasWindowTest, NumbersBeyondTheRangeAndBlankSeparatedListsAreNamed)
{
    Select(QStringLiteral("E220P100"));
    BuildShipped(ModuleDbFile);
    ModuleFormulaId = QStringLiteral("DiZhi0500001"); // RQD: L, l and the pieces
    Open();
    ASSERT_EQ(w->Lab编号->text(), QStringLiteral("DiZhi0500001"));
    QTest::keyClicks(w->TxtBL[1], QStringLiteral("1E309"));
    QTest::keyClicks(w->TxtBL[2], QStringLiteral("2.76"));
    QGuiApplication::clipboard()->setText(QStringLiteral("12 8 30.5"));
    w->TxtBL[21]->setFocus();
    QTest::keyClick(w->TxtBL[21], Qt::Key_V, Qt::ControlModifier);
    ASSERT_EQ(w->TxtBL[21]->text(), QStringLiteral("12 8 30.5"));
    w->dcBut计算->click();
    EXPECT_EQ(w->TxtSc->text(), QStringLiteral("  参数 L（X）的输入“1E309”超出计算范围！"));
    ASSERT_EQ(host->messages.size(), 1);
    EXPECT_EQ(host->messages[0].text,
              QStringLiteral("出错了，全部错误信息：\r\n  参数 L（X）的输入“1E309”超出计算范围！\r\n"
                             "  参数 li（U）的第 1 个数“12 8 30.5”中间有空格，不是一个数：几个数请用逗号分隔！\r\n"));
    EXPECT_EQ(w->TxtBL[1]->text(), QStringLiteral("1E309"));
    EXPECT_EQ(w->TxtBL[2]->text(), QStringLiteral("2.76"));
    EXPECT_EQ(w->TxtBL[21]->text(), QStringLiteral("12 8 30.5"));

    // Typed key by key, a blank does not join two numbers either; an item
    // beyond the range is named by its place.
    w->TxtBL[1]->selectAll();
    QTest::keyClicks(w->TxtBL[1], QStringLiteral("3"));
    w->TxtBL[21]->selectAll();
    QTest::keyClick(w->TxtBL[21], Qt::Key_Delete);
    QTest::keyClicks(w->TxtBL[21], QStringLiteral("12 8,1e999"));
    EXPECT_EQ(w->TxtBL[21]->text(), QStringLiteral("12 8,1e999"));
    w->dcBut计算->click();
    EXPECT_EQ(w->TxtSc->text(),
              QStringLiteral("  参数 li（U）的第 1 个数“12 8”中间有空格，不是一个数：几个数请用逗号分隔！"));
    ASSERT_EQ(host->messages.size(), 2);
    EXPECT_TRUE(host->messages[1].text.endsWith(QStringLiteral("  参数 li（U）的第 2 个数“1e999”超出计算范围！\r\n")))
        << qPrintable(host->messages[1].text);
    EXPECT_EQ(w->TxtBL[21]->text(), QStringLiteral("12 8,1e999"));

    // Separated by commas, the pieces count.
    w->TxtBL[21]->selectAll();
    QTest::keyClick(w->TxtBL[21], Qt::Key_Delete);
    QTest::keyClicks(w->TxtBL[21], QStringLiteral("12,8,30.5"));
    w->dcBut计算->click();
    EXPECT_EQ(w->TxtSc->text(), QStringLiteral("TCR = 92; RQD = 14.16666667"));
    EXPECT_EQ(w->TxtBL[21]->text(), QStringLiteral("12, 8, 30.5"));
    EXPECT_EQ(host->messages.size(), 2);
}

// Every module of the menu opens on its start, and its first formula gives its
// check values through the window.
TEST_F(AtlasWindowTest, EveryShippedModuleComputesItsFirstFormula)
{
    DbOperation op(MenuDbConnection, DbAccess::ReadOnly);
    ASSERT_TRUE(op.select({QStringLiteral("表总表"), {QStringLiteral("类别ID"), QStringLiteral("Acs库名")}}));
    ASSERT_GE(op.rowCount(), 9);
    for (int row = 0; row < op.rowCount(); ++row) {
        const QString key = op.value(row, 0).toString(), dbFile = op.value(row, 1).toString();
        BuildShipped(dbFile);
        Select(key);
        Open();
        const QString id = w->Lab编号->text();
        ASSERT_FALSE(id.isEmpty()) << qPrintable(key);
        EXPECT_TRUE(w->dcBut当前->isEnabled()) << qPrintable(key);

        QStringList errors;
        QFile f(qy::test::AtlasDataDir() + QLatin1Char('/') + QFileInfo(dbFile).completeBaseName() + QStringLiteral(".txt"));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const auto sources = ParseFormulaText(QString::fromUtf8(f.readAll()), f.fileName(), errors);
        const auto source = std::find_if(sources.begin(), sources.end(), [&](const FormulaSource& s) { return s.id == id; });
        ASSERT_NE(source, sources.end()) << qPrintable(id);
        ASSERT_FALSE(source->checks.isEmpty()) << qPrintable(id);
        const FormulaCheck& check = source->checks.first();
        for (int r = 1; r <= kRowCount; ++r)
            w->TxtBL[size_t(r)]->setText(check.rows[size_t(r - 1)]);
        Choose(w->Combo小数, check.decimals);
        w->dcBut计算->click();
        QString shown = w->TxtSc->text().trimmed();
        shown.remove(QLatin1Char('_'));
        QString why;
        EXPECT_TRUE(qy::test::OutputMatches(shown, check.expected, check.decimals, &why))
            << qPrintable(id) << ": " << qPrintable(why) << "\n  shown: " << qPrintable(w->TxtSc->text());
        EXPECT_TRUE(host->messages.isEmpty()) << qPrintable(id) << " " << qPrintable(host->lastMessage());
    }
}

// Beds typed into the stratigraphic-throw page: a dip beyond 90° is refused
// in the page's words, in the result box and the message; a vertical bed
// shows the throw and the horizontal throw, and names the vertical throw that
// it has not, without a message.
TEST_F(AtlasWindowTest, AShippedPageRefusesAnInputInItsOwnWords)
{
    Select(QStringLiteral("E220P100"));
    BuildShipped(ModuleDbFile);
    ModuleFormulaId = QStringLiteral("DiZhi0200003");
    Open();
    ASSERT_EQ(w->Lab编号->text(), QStringLiteral("DiZhi0200003"));
    const char* const typed[] = {"0", "0", "100", "50", "30", "60", "90", "91"};
    for (int row = 1; row <= 8; ++row)
        QTest::keyClicks(w->TxtBL[size_t(row)], QString::fromLatin1(typed[row - 1]));
    w->dcBut计算->click();
    const QString refusal = QStringLiteral("输入的“岩层倾角 δ”超出本页范围：0° ≤ δ ≤ 90°。请修改输入数据。");
    EXPECT_EQ(w->TxtSc->text(), refusal);
    ASSERT_EQ(host->messages.size(), 1);
    EXPECT_EQ(host->messages[0].text, QStringLiteral("出错了，全部错误信息：\r\n") + refusal + QStringLiteral("\r\n"));
    // A vertical bed: the throw is the difference of the eastings.
    w->TxtBL[8]->selectAll();
    QTest::keyClicks(w->TxtBL[8], QStringLiteral("90"));
    w->dcBut计算->click();
    EXPECT_EQ(w->TxtSc->text(), QStringLiteral("H = 30; HV = 无值：岩层直立时没有铅直地层断距; HS = 30"));
    EXPECT_EQ(host->messages.size(), 1);
    EXPECT_EQ(w->TxtBL[8]->text(), QStringLiteral("90"));
}
