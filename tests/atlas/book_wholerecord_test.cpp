// The formula book on a stored record it cannot show whole, as another program
// or an older version may have written it: every other field shows, the ones it
// cannot show stay empty and are named in one message, nothing of the formula
// shown before stays on the page, and a formula without what computing needs
// is not computed. A formula that vanished or cannot be read is never computed
// with the program of the formula shown before it.
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <memory>

#include "atlas/ui/atlaspage.h"
#include "atlas/ui/formgs.h"
#include "platform/ui/dcbutton.h"
#include "platform/ui/richtextbox.h"
#include "tests/atlas/atlaswindow_fixture.h"

using namespace qy;
using qy::test::Choose;
using qy::test::ExclusiveLock;
using qy::test::RunSql;

namespace {

const QString kMissing = QStringLiteral(" ----- 当前记录不存在，无法读取公式数据？");
const QString kCannotCompute = QStringLiteral("公式没有完整读出，不能计算。");

class BookRecordTest : public qy::test::AtlasFolder {
protected:
    void SetUp() override
    {
        AtlasFolder::SetUp();
        MakeTestModule({{QStringLiteral("T01"), QStringLiteral("甲")}});
        // The good formula differs from the other in every field the book shows.
        AddFormula(QStringLiteral("Tst01"), QStringLiteral("T01"), QStringLiteral("好的"), [](FormulaRecord& r) {
            r.user = QStringLiteral("甲组");
            r.credibility = 2;
            r.relation = QStringLiteral("组一");
            r.description = QStringLiteral("第一");
            r.precision = 0;
            r.format = 0;
            r.angle = 1;
            r.parameters = 1;
            r.uCoins = 3;
            r.formula1Height = 150;
            r.formula1Rtf = QStringLiteral("式一");
            r.formula2Rtf = QStringLiteral("说明一");
            r.program = QStringLiteral("→S=X+Y");
            r.resultUnitRtf = QStringLiteral("m");
            r.parameterNames = {};
            r.parameterNames[0] = QStringLiteral("a1");
            r.parameterNames[1] = QStringLiteral("a2");
            r.parameterUnits[0] = QStringLiteral("m1");
            r.parameterUnits[1] = QStringLiteral("m2");
        });
        AddOther();
    }
    // The other formula, whose fields a case spoils.
    void AddOther()
    {
        AddFormula(QStringLiteral("Tst02"), QStringLiteral("T01"), QStringLiteral("另一个"), [](FormulaRecord& r) {
            r.user = QStringLiteral("乙组");
            r.credibility = 7;
            r.relation = QStringLiteral("组二");
            r.description = QStringLiteral("第二");
            r.precision = 1;
            r.format = 3;
            r.angle = 2;
            r.parameters = 6; // "12 行"
            r.uCoins = 5;
            r.formula1Height = 250;
            r.formula1Rtf = QStringLiteral("式二");
            r.formula2Rtf = QStringLiteral("说明二");
            r.program = QStringLiteral("→P=X*Y*A");
            r.resultUnitRtf = QStringLiteral("km");
            r.parameterNames = {};
            r.parameterNames[0] = QStringLiteral("x");
            r.parameterNames[1] = QStringLiteral("y");
            r.parameterNames[5] = QStringLiteral("z");
            r.parameterUnits[0] = QStringLiteral("cm");
        });
    }
    void Open(const QString& start = {})
    {
        w.reset();
        ModuleFormulaId = start;
        w = std::make_unique<FormGS>();
        w->show();
    }
    // Everything the book shows of a formula, a line per box.
    QStringList Shown() const
    {
        const auto vis = [this](const QWidget* box) {
            return box->isVisibleTo(w.get()) ? QStringLiteral("shown") : QStringLiteral("hidden");
        };
        QStringList out{
            QStringLiteral("类别 ") + w->Combo类别->currentText(),
            QStringLiteral("名称 ") + w->Combo名称->currentText(),
            QStringLiteral("编号 ") + w->Lab编号->text(),
            QStringLiteral("用户 ") + w->Lab用户->text(),
            QStringLiteral("简介 ") + w->Lab简介->text(),
            QStringLiteral("信誉度 ") + w->Txt信誉度->text(),
            QStringLiteral("修改日期 ") + w->Txt修改日期->text(),
            QStringLiteral("关联 ") + w->Txt关联->text() + QLatin1Char(' ') + w->dcBut关联->caption(),
            QStringLiteral("式1高 ") + w->Txt式1高->text() + QLatin1Char(' ') + QString::number(w->Formula1Height),
            QStringLiteral("式1区 %1").arg(w->Page->Frame2->height()),
            QStringLiteral("精度 %1").arg(w->Combo精度->currentIndex()),
            QStringLiteral("格式 %1").arg(w->Combo格式->currentIndex()),
            QStringLiteral("角度 %1 ").arg(w->Combo角度->currentIndex()) + vis(w->Combo角度),
            QStringLiteral("U币 ") + w->TxtU币->text(),
            QStringLiteral("式1文 ") + w->RichText1->text() + QLatin1Char(' ') + vis(w->RichText1),
            QStringLiteral("式1图 ") + vis(w->Image1),
            QStringLiteral("式2文 ") + w->RichText2->text() + QLatin1Char(' ') + vis(w->RichText2),
            QStringLiteral("式2图 ") + vis(w->Image2),
            QStringLiteral("算式 ") + w->Txt算式->text(),
            QStringLiteral("算式DW ") + w->RtxtDW[0]->text(),
            QStringLiteral("参数 %1").arg(w->Combo参数->currentIndex()),
            QStringLiteral("参数区 ") + vis(w->Page->Frame3),
            QStringLiteral("计算区 ") + vis(w->Page->Frame4),
            QStringLiteral("结果 ") + w->TxtSc->text(),
        };
        for (int i = 1; i <= kRowCount; ++i)
            out << QStringLiteral("行%1 ").arg(i) + w->RtxtBL[size_t(i)]->text() + QLatin1Char(' ')
                       + w->RtxtDW[size_t(i)]->text() + QLatin1Char(' ') + vis(w->TxtBL[size_t(i)]);
        return out;
    }
    // The lines of `shown` whose box begins with one of `boxes`, replaced.
    static QStringList With(QStringList shown, const QStringList& lines)
    {
        for (const QString& line : lines) {
            const QString box = line.section(QLatin1Char(' '), 0, 0) + QLatin1Char(' ');
            for (QString& s : shown)
                if (s.startsWith(box))
                    s = line;
        }
        return shown;
    }
    void Type(int row, const QString& text)
    {
        w->TxtBL[size_t(row)]->clear();
        QTest::keyClicks(w->TxtBL[size_t(row)], text);
    }

    std::unique_ptr<FormGS> w;
};

} // namespace

TEST_F(BookRecordTest, AFieldTheBookCannotShowIsNamedAndNoOtherFormulasValueStandsInItsPlace)
{
    struct Case {
        QString column, value; // the stored value, as SQL
        QString named;         // the field as the message names it
        QStringList shown;     // the boxes that show otherwise than for the whole record
        bool computes;
    };
    const QString none = QStringLiteral("数据库中的值为空或无法读取");
    // Formula 1 at the page's design height.
    const QString heightEmpty = QStringLiteral("式1高  2250");
    const QString heightArea = QStringLiteral("式1区 %1").arg(TwipsToPixels(2250 + 135));
    const QList<Case> cases{
        {QStringLiteral("式1高"), QStringLiteral("0"),
         QStringLiteral("公式高度（式1高）：值为 0，不是可选的高度（100 至 300 点，每 25 点一档）"),
         {heightEmpty, heightArea}, true},
        {QStringLiteral("式1高"), QStringLiteral("137"),
         QStringLiteral("公式高度（式1高）：值为 137，不是可选的高度（100 至 300 点，每 25 点一档）"),
         {heightEmpty, heightArea}, true},
        {QStringLiteral("式1高"), QStringLiteral("NULL"), QStringLiteral("公式高度（式1高）：") + none,
         {heightEmpty, heightArea}, true},
        {QStringLiteral("用户号"), QStringLiteral("NULL"), QStringLiteral("用户（用户号）：") + none,
         {QStringLiteral("用户 ")}, true},
        {QStringLiteral("信誉度"), QStringLiteral("NULL"), QStringLiteral("信度（信誉度）：") + none,
         {QStringLiteral("信誉度 ")}, true},
        {QStringLiteral("修改日期"), QStringLiteral("'昨天'"), QStringLiteral("修改日期（修改日期）：") + none,
         {QStringLiteral("修改日期 ")}, true},
        {QStringLiteral("关联"), QStringLiteral("NULL"), QStringLiteral("相近关联（关联）：") + none,
         {QStringLiteral("关联  关联计算")}, true},
        {QStringLiteral("简介"), QStringLiteral("NULL"), QStringLiteral("公式简介（简介）：") + none,
         {QStringLiteral("简介 ")}, true},
        {QStringLiteral("U币"), QStringLiteral("99"), QStringLiteral("U币（U币）：值为 99，不在可选的 0 至 9 之内"),
         {QStringLiteral("U币 ")}, true},
        {QStringLiteral("格式"), QStringLiteral("9"), QStringLiteral("图文格式（格式）：值为 9，不在可选的 0 至 3 之内"),
         {QStringLiteral("格式 -1"), QStringLiteral("式2文 说明二 shown"), QStringLiteral("式2图 hidden")}, true},
        {QStringLiteral("式1文"), QStringLiteral("NULL"), QStringLiteral("式 1 的文字（式1文）：") + none,
         {QStringLiteral("式1文  shown")}, true},
        {QStringLiteral("算式DW"), QStringLiteral("NULL"), QStringLiteral("公式输出单位（算式DW）：") + none,
         {QStringLiteral("算式DW ")}, true},
        // What computing reads.
        {QStringLiteral("算式"), QStringLiteral("NULL"), QStringLiteral("后台运算表达式（算式）：") + none,
         {QStringLiteral("算式 ")}, false},
        {QStringLiteral("精度"), QStringLiteral("NULL"), QStringLiteral("精度（精度）：") + none,
         {QStringLiteral("精度 -1")}, false},
        {QStringLiteral("角度"), QStringLiteral("7"), QStringLiteral("角度格式（角度）：值为 7，不在可选的 0 至 3 之内"),
         {QStringLiteral("角度 -1 shown")}, false},
        {QStringLiteral("参数"), QStringLiteral("40"), QStringLiteral("参数个数（参数）：值为 40，不在可选的 0 至 31 之内"),
         {QStringLiteral("参数 -1"), QStringLiteral("参数区 hidden"), QStringLiteral("计算区 hidden"),
          QStringLiteral("行1 x cm hidden"), QStringLiteral("行2 y  hidden"), QStringLiteral("行6 z  hidden")},
         false},
        {QStringLiteral("CS02MC"), QStringLiteral("NULL"), QStringLiteral("第 2 行参数名称（CS02MC）：") + none,
         {QStringLiteral("行2   hidden")}, false},
    };
    // The other formula as the book shows it whole, after the good one.
    Open();
    w->dcBut下一个->click();
    const QStringList whole = Shown();
    ASSERT_TRUE(whole.contains(QStringLiteral("算式 →P=X*Y*A"))) << qPrintable(whole.join(QLatin1Char('\n')));
    ASSERT_TRUE(host->messages.isEmpty());

    for (const Case& c : cases) {
        SCOPED_TRACE(qPrintable(c.column + QLatin1Char('=') + c.value));
        RunSql(testDb, QStringLiteral("UPDATE \"公式库\" SET \"%1\" = %2 WHERE \"ID号\" = 'Tst02'").arg(c.column, c.value));
        const QStringList expected = With(whole, c.shown);
        for (const bool fromGood : {true, false}) {
            SCOPED_TRACE(fromGood ? "switched from the good formula" : "opened on it");
            host->messages.clear();
            Open(fromGood ? QString() : QStringLiteral("Tst02"));
            if (fromGood) {
                ASSERT_EQ(w->Lab编号->text(), QStringLiteral("Tst01"));
                w->dcBut下一个->click();
            }
            EXPECT_EQ(Shown(), expected);
            EXPECT_EQ(host->messages.size(), 1);
            const QString text = host->messages.isEmpty() ? QString() : host->messages[0].text;
            EXPECT_EQ(host->messages.isEmpty() ? QString() : host->messages[0].title, QStringLiteral("公式没有完整显示："));
            EXPECT_EQ(text, QStringLiteral("公式 Tst02 的以下内容无法在图册中显示：\r\n    ") + c.named
                                + QStringLiteral("\r\n这些栏没有显示数据库中的内容，也没有沿用上一个公式的内容。")
                                + (c.computes ? QString() : QStringLiteral("其中有计算所需的内容，此公式不能计算。"))
                                + QStringLiteral("请用“编辑算式”修改此公式。"));

            // 计算 computes this formula, or none.
            host->messages.clear();
            Type(1, QStringLiteral("2"));
            Type(2, QStringLiteral("3"));
            Type(6, QStringLiteral("4"));
            w->dcBut计算->click();
            if (c.computes) {
                EXPECT_EQ(w->TxtSc->text(), QStringLiteral("P = 24"));
                EXPECT_TRUE(host->messages.isEmpty()) << qPrintable(host->lastMessage());
            } else {
                EXPECT_EQ(w->TxtSc->text(), kCannotCompute);
                EXPECT_EQ(host->lastMessage(), QStringLiteral("公式 Tst02 的以下计算所需内容没有读出，不能计算：\r\n    ")
                                                      + c.named + QStringLiteral("\r\n请用“编辑算式”修改此公式。"));
            }
            // Back to the good formula: shown whole, and computed as itself.
            Choose(w->Combo名称, 0);
            EXPECT_EQ(w->Txt算式->text(), QStringLiteral("→S=X+Y"));
            w->dcBut计算->click();
            EXPECT_EQ(w->TxtSc->text(), QStringLiteral("S = 5"));
        }
        // The record whole again for the next case.
        RunSql(testDb, QStringLiteral("DELETE FROM \"公式库\" WHERE \"ID号\" = 'Tst02'"));
        AddOther();
    }
}

// A formula that vanished since the list was read: the header names it, and
// nothing of the formula shown before stays to be computed under its name.
TEST_F(BookRecordTest, AVanishedFormulaIsNotComputedWithThePreviousProgram)
{
    Open();
    Type(1, QStringLiteral("2"));
    Type(2, QStringLiteral("3"));
    w->dcBut计算->click();
    ASSERT_EQ(w->TxtSc->text(), QStringLiteral("S = 5"));
    RunSql(testDb, QStringLiteral("DELETE FROM \"公式库\" WHERE \"ID号\" = 'Tst02'"));
    w->dcBut下一个->click();
    EXPECT_EQ(w->Lab编号->text(), QStringLiteral("Tst02"));
    EXPECT_EQ(w->TxtSc->text(), kMissing);
    EXPECT_EQ(w->Txt算式->text(), QString());
    for (int i = 1; i <= kRowCount; ++i) {
        EXPECT_EQ(w->RtxtBL[size_t(i)]->text(), QString()) << i;
        EXPECT_EQ(w->RtxtDW[size_t(i)]->text(), QString()) << i;
        EXPECT_FALSE(w->TxtBL[size_t(i)]->isVisibleTo(w.get())) << i;
    }
    for (const QLineEdit* box : {w->Txt式1高, w->Txt修改日期, w->Txt信誉度, w->TxtU币, w->Txt关联})
        EXPECT_EQ(box->text(), QString()) << qPrintable(box->objectName());
    EXPECT_FALSE(w->Combo角度->isVisibleTo(w.get()));
    EXPECT_EQ(w->TxtBL[1]->text(), QStringLiteral("2")); // what the user typed stays
    w->dcBut计算->click();
    EXPECT_EQ(w->TxtSc->text(), kMissing);
    EXPECT_TRUE(host->messages.isEmpty()) << qPrintable(host->lastMessage());
}

// A formula that cannot be read while another program holds the file: said,
// and the page shows the formula it showed, whole.
TEST_F(BookRecordTest, AFormulaThatCannotBeReadIsSaidAndThePageStaysAsItWas)
{
    Open();
    const QStringList before = Shown();
    DbBusyTimeoutMs = 200;
    {
        ExclusiveLock lock(testDb, QStringLiteral("other-program"));
        ASSERT_TRUE(lock.held());
        w->dcBut下一个->click();
    }
    ASSERT_EQ(host->messages.size(), 1);
    EXPECT_EQ(host->messages[0].title, QStringLiteral("读取失败："));
    EXPECT_EQ(host->messages[0].text, DbFaultText(DbFault::InUse, testDb)
                                          + QStringLiteral("\r\n公式 Tst02 没有读出，图册仍显示原来的公式。"));
    EXPECT_EQ(Shown(), before);
    EXPECT_EQ(w->ReadyFlag, -1);
    w->dcBut当前->click(); // once the file is free
    EXPECT_EQ(w->Lab编号->text(), QStringLiteral("Tst02"));
}
