#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "geodesy/workarea.h"
#include "platform/database.h"
#include "tests/support/sqlfixtures.h"
#include "tests/support/workareadb.h"

using namespace qy;

namespace {

using test::RunSql;

// A record with a value in every field, to see what a failed load leaves.
WorkAreaRecord Marked()
{
    WorkAreaRecord w;
    w.WorkAreaUser = QStringLiteral("u");
    w.WorkAreaName = QStringLiteral("先前");
    w.WorkAreaNote = QStringLiteral("n");
    w.WorkAreaId = QStringLiteral("2025-05-05");
    w.DatumPairIndex = 7;
    w.WorkAreaPointCount = 2;
    w.WorkAreaFixed = 1;
    for (int i = 0; i < WorkAreaParameterCount; ++i)
        w.WorkAreaParameters[i] = i + 0.5;
    return w;
}

bool Same(const WorkAreaRecord& a, const WorkAreaRecord& b)
{
    return a.WorkAreaUser == b.WorkAreaUser && a.WorkAreaName == b.WorkAreaName && a.WorkAreaNote == b.WorkAreaNote
        && a.WorkAreaId == b.WorkAreaId && a.DatumPairIndex == b.DatumPairIndex
        && a.WorkAreaPointCount == b.WorkAreaPointCount && a.WorkAreaFixed == b.WorkAreaFixed
        && a.WorkAreaParameters == b.WorkAreaParameters;
}

class WorkAreaTest : public test::WorkAreaDbTest {
protected:
    void SetUp() override
    {
        WorkAreaDbTest::SetUp();
        CurrentWorkArea = Marked();
    }
};

} // namespace

TEST_F(WorkAreaTest, LoadsAStoredRowByItsTrimmedName)
{
    ASSERT_TRUE(LoadWorkArea(QStringLiteral("  示例-三点仿射  ")));
    const WorkAreaRecord& w = CurrentWorkArea;
    EXPECT_EQ(w.WorkAreaUser, QStringLiteral("Guest"));
    EXPECT_EQ(w.WorkAreaName, QStringLiteral("示例-三点仿射"));
    EXPECT_EQ(w.WorkAreaId, QStringLiteral("2026-01-02"));
    EXPECT_TRUE(w.WorkAreaNote.startsWith(QStringLiteral("示例工作区：三点仿射变换")));
    EXPECT_EQ(w.DatumPairIndex, 5);
    EXPECT_EQ(w.WorkAreaPointCount, 3);
    EXPECT_EQ(w.WorkAreaFixed, 0);
    const auto& p = w.WorkAreaParameters;
    const struct { WorkAreaParameter at; double value; } expected[] = {
        // Parameters other than 精度 read through their 15-digit text.
        {WpPrecision, 74.574}, {WpA1, -1.06603849645928}, {WpB1, 0.575331425773045}, {WpZZ, 0.153},
        {WpA2, 3.10363869493256e-07}, {WpA3, -1.25510734061148e-07}, {WpB2, 1.21454137185041e-07},
        {WpB3, 2.57218703909792e-07}, {WpMeridian, 114}, {WpCentreY, 114.2058498692}, {WpCentreX, 30.333002013},
        {WpX1A, 3381204.512}, {WpY1A, 528761.305}, {WpH1A, 31.204}, {WpX3A, 3378433.906}, {WpH3A, 26.515},
        {WpX1B, 3381204.429}, {WpY2B, 534013.784}, {WpH3B, 26.668}};
    for (const auto& e : expected)
        EXPECT_EQ(p[e.at], e.value) << "parameter " << e.at;

    ASSERT_TRUE(LoadWorkArea(QStringLiteral("示例-江城测区")));
    EXPECT_EQ(CurrentWorkArea.WorkAreaFixed, 2);
    EXPECT_EQ(CurrentWorkArea.WorkAreaPointCount, 1);
    EXPECT_EQ(CurrentWorkArea.WorkAreaParameters[WpPrecision], 80);
}

TEST_F(WorkAreaTest, AFailedLoadResetsTheRecordAndTakesNothingOfTheRow)
{
    // The failing rows carry their own pair and point count, which must not leak in.
    AddRow(QStringLiteral("说明为空"), QStringLiteral("\"类型\", \"点数\", \"说明\""), QStringLiteral("3, 3, NULL"));
    AddRow(QStringLiteral("精度非数"), QStringLiteral("\"类型\", \"精度\""), QStringLiteral("3, 'abc'"));
    AddRow(QStringLiteral("类型过大"), QStringLiteral("\"类型\""), QStringLiteral("70000"));
    AddRow(QStringLiteral("指数溢出"), QStringLiteral("\"A1\""), QStringLiteral("'1E999米'"));
    AddRow(QStringLiteral("无穷大"), QStringLiteral("\"B1\""), QStringLiteral("1E999"));
    WorkAreaRecord reset;
    reset.DatumPairIndex = Marked().DatumPairIndex;
    reset.WorkAreaPointCount = Marked().WorkAreaPointCount;
    const QString names[] = {QStringLiteral("无此工作区"), QStringLiteral("说明为空"), QStringLiteral("精度非数"),
                             QStringLiteral("类型过大"), QStringLiteral("指数溢出"), QStringLiteral("无穷大"), QString()};
    for (const QString& name : names) {
        CurrentWorkArea = Marked();
        EXPECT_FALSE(LoadWorkArea(name)) << qPrintable(name);
        EXPECT_TRUE(Same(CurrentWorkArea, reset)) << qPrintable(name);
    }
    // A missing database: false, the record reset, no file created.
    const QString missing = dir.filePath(QStringLiteral("无.db"));
    CoordDbConnection = QStringLiteral("Dbq=") + missing + QStringLiteral(";");
    CurrentWorkArea = Marked();
    EXPECT_FALSE(LoadWorkArea(QStringLiteral("示例-三点仿射")));
    EXPECT_TRUE(Same(CurrentWorkArea, reset));
    EXPECT_FALSE(QFile::exists(missing));
}

TEST_F(WorkAreaTest, NamesMatchWithoutRegardToTheCaseOfAsciiLetters)
{
    AddRow(QStringLiteral("Area-B7"), QStringLiteral("\"类型\""), QStringLiteral("4"));
    ASSERT_TRUE(LoadWorkArea(QStringLiteral(" area-b7 ")));
    EXPECT_EQ(CurrentWorkArea.WorkAreaName, QStringLiteral("Area-B7")) << "the stored spelling";
    EXPECT_EQ(CurrentWorkArea.DatumPairIndex, 4);
    // Only ASCII letters fold: full-width letters are other characters.
    EXPECT_FALSE(LoadWorkArea(QStringLiteral("ＡＲＥＡ-B7")));
    // One row per name: a name differing in case only is the same key.
    const QVariant before = test::ReadValue(path, QStringLiteral("SELECT count(*) FROM 区域表"));
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("dup"));
    {
        db.setDatabaseName(path);
        ASSERT_TRUE(db.open());
        QSqlQuery q(db);
        EXPECT_FALSE(q.exec(QStringLiteral("INSERT INTO 区域表 (区域) VALUES ('AREA-b7')")));
        db.close();
    }
    db = QSqlDatabase();
    QSqlDatabase::removeDatabase(QStringLiteral("dup"));
    EXPECT_EQ(test::ReadValue(path, QStringLiteral("SELECT count(*) FROM 区域表")), before);
}

TEST_F(WorkAreaTest, ReadsSmallNumbersIntoRangeAndParametersAsLeadingNumbers)
{
    AddRow(QStringLiteral("越界"), QStringLiteral("\"类型\", \"点数\", \"固化\""), QStringLiteral("12, 0, 7"));
    ASSERT_TRUE(LoadWorkArea(QStringLiteral("越界")));
    EXPECT_EQ(CurrentWorkArea.DatumPairIndex, 0);
    EXPECT_EQ(CurrentWorkArea.WorkAreaPointCount, 1);
    EXPECT_EQ(CurrentWorkArea.WorkAreaFixed, 0);

    // Fractions round half to even; 3.5 gives 4, outside the fixed levels.
    AddRow(QStringLiteral("小数"), QStringLiteral("\"类型\", \"点数\", \"固化\""), QStringLiteral("2.5, 2.5, 3.5"));
    ASSERT_TRUE(LoadWorkArea(QStringLiteral("小数")));
    EXPECT_EQ(CurrentWorkArea.DatumPairIndex, 2);
    EXPECT_EQ(CurrentWorkArea.WorkAreaPointCount, 2);
    EXPECT_EQ(CurrentWorkArea.WorkAreaFixed, 0);

    // Texts in number columns read by their leading number; numbers through
    // their 15-digit text; the meridian stays a packed number.
    AddRow(QStringLiteral("文本数"), QStringLiteral("\"X1A\", \"Y1A\", \"H1A\", \"ZZ\", \"子午线\", \"精度\", \"类型\", \"X2A\""),
           QStringLiteral("' 1 23.5abc', 'abc', '-2.5E2x', 0.1 + 0.2, 112.30, ' 99 ', '4', '&H1F'"));
    ASSERT_TRUE(LoadWorkArea(QStringLiteral("文本数")));
    const auto& p = CurrentWorkArea.WorkAreaParameters;
    EXPECT_EQ(p[WpX1A], 123.5);
    EXPECT_EQ(p[WpY1A], 0.0);
    EXPECT_EQ(p[WpH1A], -250.0);
    EXPECT_EQ(p[WpZZ], 0.3);
    EXPECT_EQ(p[WpMeridian], 112.3);
    EXPECT_EQ(p[WpPrecision], 99.0);
    EXPECT_EQ(CurrentWorkArea.DatumPairIndex, 4);
    EXPECT_EQ(p[WpX2A], 31.0);
}

TEST(WorkAreaReset, KeepsAValidPairAndPointCount)
{
    const struct { short pair, points, wantPair, wantPoints; } cases[] = {
        {4, 3, 4, 3}, {4, 0, 4, 1}, {12, 2, 0, 2}, {-1, 4, 0, 1}, {9, 1, 9, 1}};
    for (const auto& c : cases) {
        CurrentWorkArea = Marked();
        CurrentWorkArea.DatumPairIndex = c.pair;
        CurrentWorkArea.WorkAreaPointCount = c.points;
        ResetWorkArea();
        EXPECT_EQ(CurrentWorkArea.DatumPairIndex, c.wantPair);
        EXPECT_EQ(CurrentWorkArea.WorkAreaPointCount, c.wantPoints);
        EXPECT_EQ(CurrentWorkArea.WorkAreaFixed, 0);
        EXPECT_TRUE(CurrentWorkArea.WorkAreaUser.isEmpty() && CurrentWorkArea.WorkAreaName.isEmpty()
                    && CurrentWorkArea.WorkAreaNote.isEmpty() && CurrentWorkArea.WorkAreaId.isEmpty());
        for (double v : CurrentWorkArea.WorkAreaParameters)
            EXPECT_EQ(v, 0.0);
    }
    ASSERT_EQ(DatumPairNames().size(), 10);
    EXPECT_EQ(DatumPairNames()[0], QStringLiteral("北京54 -- 西安80"));
    EXPECT_EQ(DatumPairNames()[9], QStringLiteral("中国WGS84 -- 地方坐标"));
}
