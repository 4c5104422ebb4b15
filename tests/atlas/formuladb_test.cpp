// The statements on 公式库: lists by category prefix and relation key, look-ups by
// trimmed ID, the whole record, saving, pictures and deletion.
#include <QFile>
#include <memory>
#include <gtest/gtest.h>

#include "atlastestdb.h"

using namespace qy;
using qy::test::ReadValue;
using qy::test::RunSql;

namespace {

class FormulaDbTest : public qy::test::ModuleFolder {
protected:
    void SetUp() override
    {
        ModuleFolder::SetUp();
        Add(QStringLiteral("DiZhi0700001"), QStringLiteral("E220P10002"), QStringLiteral("夹角与厚度"), QStringLiteral("k1"));
        Add(QStringLiteral("DiZhi0100001"), QStringLiteral("E220P10001"), QStringLiteral("视倾角"), QStringLiteral("k1"));
        Add(QStringLiteral("DiZhi0100002"), QStringLiteral("E220P100011"), QStringLiteral("真倾角"), QStringLiteral("0"));
        Add(QStringLiteral("Di'Zhi%"), QStringLiteral("E220P1%9"), QStringLiteral("引号"), QStringLiteral("0"));
        Add(QStringLiteral("ShuXue01"), QStringLiteral("A110P10001"), QStringLiteral("别的模块"), QStringLiteral("k1"));
    }
    QVariant Column(const char* column, const char* id = "DiZhi0700001")
    {
        return ReadValue(moduleDb, QStringLiteral("SELECT %1 FROM 公式库 WHERE ID号 = '%2'")
                                       .arg(QString::fromUtf8(column), QString::fromUtf8(id)));
    }
};

FormulaRecord FullRecord()
{
    FormulaRecord r;
    r.user = QStringLiteral("地质组");
    r.credibility = 3;
    r.changeDate = QDate(2024, 2, 29);
    r.category = QStringLiteral("E220P10003");
    r.id = QStringLiteral("  DiZhi0300001 ");
    r.relation = QStringLiteral("储量");
    r.name = QStringLiteral("块段储量");
    r.description = QStringLiteral("体积乘体重与品位");
    r.precision = 1;
    r.format = 3;
    r.angle = 2;
    r.parameters = 31;
    r.uCoins = 9;
    r.formula1Height = 175;
    r.formula1Rtf = QStringLiteral("{\\rtf1 式1}");
    r.formula2Rtf = QStringLiteral("{\\rtf1 式2}");
    r.program = QStringLiteral("→Q = X * Y;  ");
    r.resultUnitRtf = QStringLiteral("{\\rtf1 t}");
    for (int i = 0; i < kParameterRowCount; ++i) {
        r.parameterNames[i] = QStringLiteral("{\\rtf1 n%1}").arg(i + 1);
        r.parameterUnits[i] = QStringLiteral("{\\rtf1 u%1}").arg(i + 1);
    }
    r.formula1Picture = "not written by a save";
    return r;
}

} // namespace

TEST(FormulaTable, ColumnsInTheirFixedOrder)
{
    const QStringList& c = FormulaColumnNames();
    ASSERT_EQ(c.size(), kFormulaColumnCount);
    EXPECT_EQ(c.mid(0, 5), (QStringList{"用户号", "信誉度", "修改日期", "类别", "ID号"}));
    EXPECT_EQ(c[FcFormula1Picture], QStringLiteral("式1图"));
    EXPECT_EQ(c[FcResultUnit], QStringLiteral("算式DW"));
    EXPECT_EQ(c[FcParameterName1], QStringLiteral("CS01MC"));
    EXPECT_EQ(c[FcParameterUnit1 - 1], QStringLiteral("CS22MC"));
    EXPECT_EQ(c[FcParameterUnit1], QStringLiteral("CS01DW"));
    EXPECT_EQ(c.last(), QStringLiteral("CS22DW"));
}

TEST_F(FormulaDbTest, ListsByCategoryPrefixAndRelationKey)
{
    QStringList ids, names;
    // A category lists every formula whose 类别 begins with its 编号; "%" is an
    // ordinary character.
    ASSERT_EQ(LoadCategoryFormulas(QStringLiteral(" E220P10001 "), ids, names), 2);
    EXPECT_EQ(ids, (QStringList{QString(), "DiZhi0100001", "DiZhi0100002"}));
    EXPECT_EQ(names[2], QStringLiteral("真倾角"));
    ASSERT_EQ(LoadCategoryFormulas(QStringLiteral("E220P1000"), ids, names), 3);
    ASSERT_EQ(LoadCategoryFormulas(QStringLiteral("E220P1%"), ids, names), 1);
    EXPECT_EQ(ids[1], QStringLiteral("Di'Zhi%"));
    EXPECT_EQ(LoadCategoryFormulas(QStringLiteral("无"), ids, names), 0);
    EXPECT_EQ(ids, QStringList{QString()});

    // Related formulas: same key within the module only.
    ASSERT_EQ(LoadRelatedFormulas(QStringLiteral("k1"), ids, names), 2);
    EXPECT_EQ(ids, (QStringList{QString(), "DiZhi0100001", "DiZhi0700001"}));
    const struct { const char* key; bool group; } keys[] = {
        {"k1", true}, {"1", true}, {"0", false}, {"-1", false}, {"", false}, {"   ", false}, {" k1", false}, {"00", true}};
    for (const auto& k : keys)
        EXPECT_EQ(IsRelationKey(QString::fromUtf8(k.key)), k.group) << k.key;

    // A failing statement: -1, lists untouched.
    QFile::remove(moduleDb);
    ids = QStringList{QStringLiteral("keep")};
    EXPECT_EQ(LoadCategoryFormulas(QStringLiteral("E220P1"), ids, names), -1);
    EXPECT_EQ(ids, QStringList{QStringLiteral("keep")});
    EXPECT_FALSE(QFile::exists(moduleDb));
}

TEST_F(FormulaDbTest, LooksUpFormulasByTrimmedId)
{
    EXPECT_EQ(FindFormulaCategory(QStringLiteral("  DiZhi0700001 ")), QStringLiteral("E220P10002"));
    EXPECT_EQ(FindFormulaCategory(QStringLiteral("无")), QString());
    EXPECT_EQ(FindFormulaCategory(QStringLiteral("Di'Zhi%")), QStringLiteral("E220P1%9"));
    RunSql(moduleDb, QStringLiteral("UPDATE 公式库 SET 类别 = NULL WHERE ID号 = 'DiZhi0100002'"));
    EXPECT_EQ(FindFormulaCategory(QStringLiteral("DiZhi0100002")), QString());
    EXPECT_TRUE(FormulaExists(QStringLiteral(" DiZhi0100001")));
    EXPECT_FALSE(FormulaExists(QStringLiteral("DiZhi01")));
    EXPECT_FALSE(FormulaExists(QStringLiteral("Di%")));

    // The whole record compares the ID unchanged.
    FormulaRecord r;
    EXPECT_EQ(ReadFormula(QStringLiteral(" DiZhi0700001"), r), FormulaRead::Missing);
    EXPECT_EQ(ReadFormula(QStringLiteral("DiZhi0700001"), r), FormulaRead::Found);
    EXPECT_TRUE(r.complete());
    EXPECT_EQ(r.name, QStringLiteral("夹角与厚度"));
}

TEST_F(FormulaDbTest, SaveWritesEveryColumnButIdAndPicturesAndReadsBack)
{
    FormulaRecord in = FullRecord();
    bool asked = true;
    EXPECT_EQ(SaveFormula(in, [&](bool exists) { asked = exists; return false; }), FormulaSave::AddDeclined);
    EXPECT_FALSE(asked);
    EXPECT_FALSE(FormulaExists(in.id));
    ASSERT_EQ(SaveFormula(in, [](bool) { return true; }), FormulaSave::Added);
    EXPECT_TRUE(Column("式1图", "DiZhi0300001").isNull()); // a save writes no picture

    FormulaRecord out;
    ASSERT_EQ(ReadFormula(QStringLiteral("DiZhi0300001"), out), FormulaRead::Found);
    EXPECT_TRUE(out.complete());
    EXPECT_EQ(out.id, QStringLiteral("DiZhi0300001"));
    EXPECT_EQ(out.user, in.user);
    EXPECT_EQ(out.credibility, 3);
    EXPECT_EQ(out.changeDate, QDate(2024, 2, 29));
    EXPECT_EQ(Column("修改日期", "DiZhi0300001").toString(), QStringLiteral("2024-02-29"));
    EXPECT_EQ(out.category, in.category);
    EXPECT_EQ(out.relation, in.relation);
    EXPECT_EQ(out.description, in.description);
    EXPECT_EQ((std::array<short, 6>{out.precision, out.format, out.angle, out.parameters, out.uCoins, out.credibility}),
              (std::array<short, 6>{1, 3, 2, 31, 9, 3}));
    EXPECT_EQ(out.formula1Height, 175.0);
    EXPECT_EQ(out.formula1Rtf, in.formula1Rtf);
    EXPECT_EQ(out.formula2Rtf, in.formula2Rtf);
    EXPECT_EQ(out.program, in.program);
    EXPECT_EQ(out.resultUnitRtf, in.resultUnitRtf);
    EXPECT_EQ(out.parameterNames, in.parameterNames);
    EXPECT_EQ(out.parameterUnits, in.parameterUnits);
    EXPECT_TRUE(out.formula1Picture.isEmpty());

    // A changed record keeps its ID and its pictures.
    RunSql(moduleDb, QStringLiteral("UPDATE 公式库 SET 式2图 = x'474946' WHERE ID号 = 'DiZhi0300001'"));
    in.name = QStringLiteral("新名称");
    in.id = QStringLiteral("DiZhi0300001");
    EXPECT_EQ(SaveFormula(in, [](bool exists) { return !exists; }), FormulaSave::ChangeDeclined);
    ASSERT_EQ(SaveFormula(in, [](bool exists) { return exists; }), FormulaSave::Changed);
    ASSERT_EQ(ReadFormula(QStringLiteral("DiZhi0300001"), out), FormulaRead::Found);
    EXPECT_EQ(out.name, QStringLiteral("新名称"));
    EXPECT_EQ(out.formula2Picture, QByteArray("GIF"));
    EXPECT_EQ(ReadValue(moduleDb, QStringLiteral("SELECT count(*) FROM 公式库")).toInt(), 6);
    // A stored row takes only the columns to change; a new row takes them all.
    in.description = QStringLiteral("不写的简介");
    in.program = QStringLiteral("→R = X;");
    ASSERT_EQ(SaveFormula(in, [](bool) { return true; }, nullptr, FormulaColumns().set(FcProgram)), FormulaSave::Changed);
    ASSERT_EQ(ReadFormula(QStringLiteral("DiZhi0300001"), out), FormulaRead::Found);
    EXPECT_EQ(out.program, in.program);
    EXPECT_EQ(out.description, QStringLiteral("体积乘体重与品位"));
    in.id = QStringLiteral("DiZhi0300009");
    ASSERT_EQ(SaveFormula(in, [](bool) { return true; }, nullptr, FormulaColumns().set(FcProgram)), FormulaSave::Added);
    ASSERT_EQ(ReadFormula(in.id, out), FormulaRead::Found);
    EXPECT_EQ(out.description, in.description);
    RunSql(moduleDb, QStringLiteral("DELETE FROM 公式库 WHERE ID号 = 'DiZhi0300009'"));

    // Refused before anything opens: an ID beyond 20 characters, no date. An
    // ID of exactly 20 is stored, blanks around it not counted.
    in.id = QStringLiteral("DiZhi0300001234567890");
    EXPECT_EQ(SaveFormula(in, [](bool) { ADD_FAILURE(); return true; }), FormulaSave::IdTooLong);
    in.id = QStringLiteral("  DiZhi030000123456789 ");
    EXPECT_EQ(SaveFormula(in, [](bool) { return true; }), FormulaSave::Added);
    EXPECT_TRUE(FormulaExists(QStringLiteral("DiZhi030000123456789")));
    in.id = QStringLiteral("DiZhi0300002");
    in.changeDate = QDate();
    EXPECT_EQ(SaveFormula(in, [](bool) { return true; }), FormulaSave::Failed);
    EXPECT_FALSE(FormulaExists(in.id));
}

// A change whose last step fails says why as well as one refused at its first.
TEST_F(FormulaDbTest, ChangesThatFailAtTheirCommitOrLookUpSayTheFileIsInUse)
{
    using qy::test::ExclusiveLock;
    using qy::test::LockKind;
    qy::test::ScopedBusyTimeout wait(200);
    std::unique_ptr<ExclusiveLock> reader;
    DbFault fault = DbFault::None;
    // Another program begins to read while the user is asked.
    EXPECT_EQ(SaveFormula(FullRecord(),
                          [&](bool) {
                              reader = std::make_unique<ExclusiveLock>(moduleDb, QStringLiteral("reader"), LockKind::Read);
                              return reader->held();
                          },
                          &fault),
              FormulaSave::Failed);
    EXPECT_EQ(int(fault), int(DbFault::InUse));
    fault = DbFault::None;
    EXPECT_FALSE(DeleteFormula(QStringLiteral("DiZhi0700001"), &fault));
    EXPECT_EQ(int(fault), int(DbFault::InUse));
    fault = DbFault::None;
    EXPECT_FALSE(ClearFormulaPicture(QStringLiteral("DiZhi0700001"), 1, &fault));
    EXPECT_EQ(int(fault), int(DbFault::InUse));
    reader.reset();
    EXPECT_FALSE(FormulaExists(QStringLiteral("DiZhi0300001")));
    EXPECT_TRUE(FormulaExists(QStringLiteral("DiZhi0700001")));

    // A holder that keeps readers out too fails the look-up itself.
    {
        ExclusiveLock holder(moduleDb, QStringLiteral("holder"), LockKind::Exclusive);
        ASSERT_TRUE(holder.held());
        fault = DbFault::None;
        EXPECT_FALSE(FormulaExists(QStringLiteral("DiZhi0700001"), &fault));
        EXPECT_EQ(int(fault), int(DbFault::InUse));
    }
    EXPECT_TRUE(FormulaExists(QStringLiteral("DiZhi0700001")));
}

TEST_F(FormulaDbTest, NullsAndUnfittingValuesMarkTheirColumns)
{
    RunSql(moduleDb, QStringLiteral("UPDATE 公式库 SET 关联 = NULL, 式1图 = NULL, 式2图 = x'', 参数 = 70000, "
                                    "CS22DW = NULL WHERE ID号 = 'DiZhi0700001'"));
    FormulaRecord r;
    ASSERT_EQ(ReadFormula(QStringLiteral("DiZhi0700001"), r), FormulaRead::Found);
    EXPECT_FALSE(r.readable(FcRelation));
    EXPECT_FALSE(r.readable(FcParameters)); // beyond 16 bits
    EXPECT_FALSE(r.readable(FcParameterUnit1 + 21));
    EXPECT_TRUE(r.readable(FcFormula1Picture)); // a Null picture is no picture
    EXPECT_TRUE(r.readable(FcFormula2Picture));
    EXPECT_TRUE(r.formula1Picture.isEmpty());
    EXPECT_TRUE(r.formula2Picture.isEmpty());
    EXPECT_EQ(r.unreadable.count(), 3u);
    EXPECT_EQ(r.name, QStringLiteral("夹角与厚度"));
}

TEST_F(FormulaDbTest, PicturesAreStoredClearedAndGoWithTheirRow)
{
    // Stored into the existing row after the caller's answer.
    EXPECT_EQ(SaveFormulaPicture(QStringLiteral("DiZhi0700001"), 1, [] { return std::nullopt; }),
              PictureSave::NotSupplied);
    EXPECT_TRUE(Column("式1图").isNull());
    ASSERT_EQ(SaveFormulaPicture(QStringLiteral("DiZhi0700001"), 2,
                                 [] { return std::optional<QByteArray>(QByteArray("\x47\x49\x46\x38\x00\x01", 6)); }),
              PictureSave::Stored);
    EXPECT_EQ(Column("式2图").toByteArray(), QByteArray("\x47\x49\x46\x38\x00\x01", 6));

    // The row vanished meanwhile: nothing is asked, no row of a picture alone is added.
    bool asked = false;
    EXPECT_EQ(SaveFormulaPicture(QStringLiteral("DiZhi0900001"), 1,
                                 [&] {
                                     asked = true;
                                     return std::optional<QByteArray>("JFIF");
                                 }),
              PictureSave::NoFormula);
    EXPECT_FALSE(asked);
    EXPECT_FALSE(FormulaExists(QStringLiteral("DiZhi0900001")));

    // Clearing writes an empty value, never Null; any number but 1 is picture 2.
    ASSERT_TRUE(ClearFormulaPicture(QStringLiteral(" DiZhi0700001 "), 7));
    EXPECT_FALSE(Column("式2图").isNull());
    EXPECT_TRUE(Column("式2图").toByteArray().isEmpty());
    EXPECT_FALSE(ClearFormulaPicture(QStringLiteral("无"), 1));

    EXPECT_FALSE(DeleteFormula(QStringLiteral("无")));
    EXPECT_TRUE(DeleteFormula(QStringLiteral("DiZhi0700001 ")));
    EXPECT_FALSE(FormulaExists(QStringLiteral("DiZhi0700001")));

    // The module database missing: failure values, no file made.
    QFile::remove(moduleDb);
    EXPECT_FALSE(FormulaExists(QStringLiteral("DiZhi0700001")));
    EXPECT_FALSE(DeleteFormula(QStringLiteral("DiZhi0700001")));
    EXPECT_FALSE(ClearFormulaPicture(QStringLiteral("DiZhi0700001"), 1));
    EXPECT_EQ(FindFormulaCategory(QStringLiteral("DiZhi0700001")), QString());
    FormulaRecord r;
    EXPECT_EQ(ReadFormula(QStringLiteral("DiZhi0700001"), r), FormulaRead::Failed);
    EXPECT_EQ(SaveFormula(FullRecord(), [](bool) { return true; }), FormulaSave::Failed);
    EXPECT_FALSE(QFile::exists(moduleDb));
}
