// Every field of a formula record through the editor: a record opened and
// saved unchanged stays as it was, a record saved whole under a new ID opens
// and saves again to the same record, and a change of one field writes that
// field and no other.
#include <QComboBox>
#include <QLineEdit>
#include <QTextDocument>
#include <functional>

#include "atlas/ui/atlaspage.h"
#include "platform/ui/cascade.h"
#include "platform/ui/rtf.h"
#include "tests/atlas/editor_fixture.h"

using namespace qy;
using qy::test::Choose;
using qy::test::RunSql;

namespace {

class EditorRoundTripTest : public qy::test::EditorTest {
protected:
    void SetUp() override
    {
        EditorTest::SetUp();
        MakeTestModule({{QStringLiteral("T01"), QStringLiteral("一")}, {QStringLiteral("T02"), QStringLiteral("二")}});
        // Every field differs from what a new page shows.
        AddFormula(QStringLiteral("Tst01"), QStringLiteral("T01"), QStringLiteral("全部字段"), [](FormulaRecord& r) {
            r.user = QStringLiteral("测量组");
            r.credibility = 7;
            r.relation = QStringLiteral("组甲");
            r.description = QStringLiteral("每一栏都有值");
            r.precision = 1;
            r.format = 3;
            r.angle = 2;
            r.parameters = 30;
            r.uCoins = 5;
            r.formula1Height = 275;
            r.formula1Rtf = QStringLiteral("{b:粗}体 {i:x}{sup:2}");
            r.formula2Rtf = QStringLiteral("说明{sub:1}");
            r.program = QStringLiteral("→S = X + Y;");
            r.resultUnitRtf = QStringLiteral("m");
            for (int i = 0; i < kParameterRowCount; ++i) {
                r.parameterNames[size_t(i)] = QStringLiteral("n%1").arg(i + 1);
                r.parameterUnits[size_t(i)] = QStringLiteral("u%1").arg(i + 1);
            }
        });
        RunSql(testDb, QStringLiteral("UPDATE \"公式库\" SET \"式1图\" = x'0102030405060708090a', \"式2图\" = x'0a09'"));
    }
    FormulaRecord StoredRecord(const QString& id)
    {
        FormulaRecord r;
        EXPECT_EQ(ReadFormula(id, r), FormulaRead::Found) << qPrintable(id);
        return r;
    }
    // The columns of two records that differ, by name.
    static QStringList Differences(const FormulaRecord& a, const FormulaRecord& b)
    {
        QStringList out;
        for (int c = 0; c < kFormulaColumnCount; ++c)
            if (FormulaColumnValue(a, c) != FormulaColumnValue(b, c))
                out << FormulaColumnNames()[c];
        return out;
    }
    static QString PlainText(const QString& rtf)
    {
        QTextDocument d;
        return ReadRtf(rtf.toLatin1(), &d) ? d.toPlainText() : QStringLiteral("(no RTF)");
    }
};

} // namespace

TEST_F(EditorRoundTripTest, EveryFieldComesBackAsItWasStored)
{
    const FormulaRecord stored = StoredRecord(QStringLiteral("Tst01"));
    ASSERT_TRUE(stored.complete());
    ModuleFormulaId = QStringLiteral("Tst01");
    Open();
    EXPECT_TRUE(host->messages.isEmpty()) << qPrintable(host->lastMessage());

    // Saved unchanged: only the day of the save changes.
    Save();
    EXPECT_EQ(host->lastMessage(), QStringLiteral("是否修改当前公式记录---保存到数据库中？"));
    EXPECT_EQ(Differences(stored, StoredRecord(QStringLiteral("Tst01"))), QStringList{QStringLiteral("修改日期")});

    // Saved whole under a new ID: every field as the editor shows it.
    SetBoxText(w->TxtID, QStringLiteral("Tst02"));
    Save();
    EXPECT_EQ(host->lastMessage(), QStringLiteral("是否将此公式记录---新添加到数据库中？"));
    const FormulaRecord copy = StoredRecord(QStringLiteral("Tst02"));
    ASSERT_TRUE(copy.complete());
    QStringList rtf{QStringLiteral("式1文"), QStringLiteral("式2文"), QStringLiteral("算式DW")};
    for (int i = 1; i <= kParameterRowCount; ++i)
        rtf << QStringLiteral("CS%1MC").arg(i, 2, 10, QLatin1Char('0')) << QStringLiteral("CS%1DW").arg(i, 2, 10, QLatin1Char('0'));
    // The editor writes its own RTF of the same texts; every other field is
    // the stored one, but for the ID, the day and the pictures a save does not write.
    QStringList differences = Differences(stored, copy);
    differences.removeIf([&rtf](const QString& column) { return rtf.contains(column); });
    EXPECT_EQ(differences, (QStringList{QStringLiteral("修改日期"), QStringLiteral("ID号"), QStringLiteral("式1图"),
                                        QStringLiteral("式2图")}));
    for (const QString& column : rtf) {
        const int c = int(FormulaColumnNames().indexOf(column));
        EXPECT_EQ(PlainText(FormulaColumnValue(copy, c).toString()), PlainText(FormulaColumnValue(stored, c).toString()))
            << qPrintable(column);
    }
    EXPECT_EQ(PlainText(copy.formula1Rtf), QStringLiteral("粗体 x2"));

    // That record opened and saved whole once more is the same record.
    w->LoadFormulaIntoEditor(QStringLiteral("Tst02"));
    SetBoxText(w->TxtID, QStringLiteral("Tst03"));
    Save();
    EXPECT_EQ(Differences(copy, StoredRecord(QStringLiteral("Tst03"))), QStringList{QStringLiteral("ID号")});
}

TEST_F(EditorRoundTripTest, AChangedFieldIsWrittenAndNoOther)
{
    AddFormula(QStringLiteral("Tst09"), QStringLiteral("T02"), QStringLiteral("另一类")); // T02 lists it
    ModuleFormulaId = QStringLiteral("Tst01");
    Open();
    Save(); // the day of the save, once
    struct Edit {
        QString column;
        std::function<void()> edit;
    };
    QList<Edit> edits{
        {QStringLiteral("用户号"), [&] { Choose(w->Combo用户, w->Combo用户->findText(QStringLiteral("地质组"))); }},
        {QStringLiteral("信誉度"), [&] { Choose(w->Combo信誉度, 3); }},
        {QStringLiteral("类别"), [&] { Choose(w->Combo类别, 1); }},
        {QStringLiteral("关联"), [&] { w->Txt关联->setText(QStringLiteral("组乙")); }},
        {QStringLiteral("名称"), [&] { w->Txt名称->setText(QStringLiteral("新名称")); }},
        {QStringLiteral("简介"), [&] { w->Txt简介->setText(QStringLiteral("新简介")); }},
        {QStringLiteral("精度"), [&] { Choose(w->Combo精度, 0); }},
        {QStringLiteral("格式"), [&] { Choose(w->Combo格式, 0); }},
        {QStringLiteral("角度"), [&] { Choose(w->Combo角度, 1); }},
        {QStringLiteral("参数"), [&] { Choose(w->Combo参数, 5); }},
        {QStringLiteral("U币"), [&] { Choose(w->ComboU币, 2); }},
        {QStringLiteral("式1高"), [&] { Choose(w->Combo式1高, 0); }},
        {QStringLiteral("式1文"), [&] { w->RichText1->setText(QStringLiteral("新式一")); }},
        {QStringLiteral("式2文"), [&] { w->RichText2->setText(QStringLiteral("新式二")); }},
        {QStringLiteral("算式"), [&] { w->Txt算式->setText(QStringLiteral("→S=X-Y")); }},
        {QStringLiteral("算式DW"), [&] { w->RtxtDW[0]->setText(QStringLiteral("km")); }},
    };
    for (int i = 1; i <= kParameterRowCount; ++i) {
        edits.append({QStringLiteral("CS%1MC").arg(i, 2, 10, QLatin1Char('0')),
                      [this, i] { w->RtxtBL[size_t(i)]->setText(QStringLiteral("q")); }});
        edits.append({QStringLiteral("CS%1DW").arg(i, 2, 10, QLatin1Char('0')),
                      [this, i] { w->RtxtDW[size_t(i)]->setText(QStringLiteral("v")); }});
    }
    for (const Edit& e : edits) {
        const FormulaRecord before = StoredRecord(QStringLiteral("Tst01"));
        e.edit();
        Save();
        EXPECT_EQ(Differences(before, StoredRecord(QStringLiteral("Tst01"))), QStringList{e.column});
    }
    const FormulaRecord last = StoredRecord(QStringLiteral("Tst01"));
    EXPECT_EQ(last.category, QStringLiteral("T02"));
    EXPECT_EQ(last.formula1Height, 100.0);
    EXPECT_EQ(last.program, QStringLiteral("→S = X - Y;"));
    EXPECT_EQ(last.uCoins, 2);
}

// Fields a load cannot show are named in one message, left empty, and kept as
// stored by a save of other changes; saved under a new ID the record is whole.
TEST_F(EditorRoundTripTest, FieldsItCannotShowAreNamedAndKeptAsStored)
{
    RunSql(testDb, QStringLiteral("UPDATE \"公式库\" SET \"关联\" = NULL, \"用户号\" = '外人', \"角度\" = 7, "
                                  "\"CS05MC\" = NULL"));
    const FormulaRecord stored = StoredRecord(QStringLiteral("Tst01"));
    ModuleFormulaId = QStringLiteral("Tst01");
    Open();
    ASSERT_EQ(host->messages.size(), 1);
    EXPECT_EQ(host->lastMessage(),
              QStringLiteral("公式 Tst01 的以下内容无法在编辑窗口中显示：\r\n"
                             "    用户（用户号）：“外人”不在用户列表中\r\n"
                             "    相近关联（关联）：数据库中的值为空或无法读取\r\n"
                             "    角度格式（角度）：值为 7，不在可选的 0 至 3 之内\r\n"
                             "    第 5 行参数名称（CS05MC）：数据库中的值为空或无法读取\r\n"
                             "这些栏没有显示数据库中的内容。保存时它们在数据库中保持原样，除非你在这些栏中重新选择或填写。"));
    EXPECT_EQ(w->Combo用户->currentIndex(), -1);
    EXPECT_EQ(w->Txt关联->text(), QString());
    EXPECT_EQ(w->Combo角度->currentIndex(), -1);
    EXPECT_EQ(w->RtxtBL[5]->text(), QString());
    EXPECT_EQ(w->RtxtBL[6]->text(), QStringLiteral("n6"));
    EXPECT_TRUE(w->Command删除->isEnabled());

    w->Txt名称->setText(QStringLiteral("改了名称"));
    Save();
    EXPECT_EQ(Differences(stored, StoredRecord(QStringLiteral("Tst01"))),
              (QStringList{QStringLiteral("修改日期"), QStringLiteral("名称")}));
    EXPECT_EQ(host->messages.size(), 3) << "the question, and the load after the save names them again";

    // Under a new ID every field holds a value a load shows: the lists
    // without a choice take the entries of a new page.
    SetBoxText(w->TxtID, QStringLiteral("Tst05"));
    Save();
    const FormulaRecord copy = StoredRecord(QStringLiteral("Tst05"));
    EXPECT_TRUE(copy.complete());
    EXPECT_EQ(copy.angle, 0);
    EXPECT_EQ(copy.user, QString());
    host->messages.clear();
    w->LoadFormulaIntoEditor(QStringLiteral("Tst05"));
    EXPECT_TRUE(host->messages.isEmpty()) << qPrintable(host->lastMessage());
}

// Saved under the ID of another stored formula, the shown record goes there
// whole (but for the fields the editor could not show).
TEST_F(EditorRoundTripTest, SavedOverAnotherFormulaTheShownRecordGoesThereWhole)
{
    AddFormula(QStringLiteral("Tst09"), QStringLiteral("T02"), QStringLiteral("另一个"));
    RunSql(testDb, QStringLiteral("UPDATE \"公式库\" SET \"CS05MC\" = NULL WHERE \"ID号\" = 'Tst01'"));
    const FormulaRecord other = StoredRecord(QStringLiteral("Tst09"));
    ModuleFormulaId = QStringLiteral("Tst01");
    Open();
    const FormulaRecord shown = StoredRecord(QStringLiteral("Tst01"));
    SetBoxText(w->TxtID, QStringLiteral("Tst09"));
    Save();
    EXPECT_EQ(host->lastMessage(), QStringLiteral("是否修改当前公式记录---保存到数据库中？"));
    const FormulaRecord now = StoredRecord(QStringLiteral("Tst09"));
    EXPECT_EQ(now.name, shown.name);
    EXPECT_EQ(now.category, QStringLiteral("T01"));
    EXPECT_EQ(now.program, shown.program);
    EXPECT_EQ(now.parameterNames[4], other.parameterNames[4]) << "not shown, not written";
    EXPECT_EQ(PlainText(now.parameterNames[5]), QStringLiteral("n6"));
}
