// The shared point arrays: angle texts, form conversions and helpers.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "tests/support/printers.h"

#include "grid/text/gridtext.h"
#include "platform/doubles.h"

using namespace qy;

namespace {

const QString Q = QStringLiteral("\"");

// Fills the text arrays with rows of (id, x, y, h, remark); element 0 holds headers.
void SetRows(const std::vector<std::array<QString, 5>>& rows)
{
    const size_t n = rows.size() + 1;
    for (auto* a : {&GridIds, &GridXTexts, &GridYTexts, &GridHTexts, &GridRemarks})
        a->assign(n, QString());
    GridIds[0] = QStringLiteral("Id");
    GridXTexts[0] = QStringLiteral("X");
    GridYTexts[0] = QStringLiteral("Y");
    GridHTexts[0] = QStringLiteral("H");
    GridRemarks[0] = QStringLiteral("LX=0");
    for (size_t i = 0; i < rows.size(); ++i) {
        GridIds[i + 1] = rows[i][0];
        GridXTexts[i + 1] = rows[i][1];
        GridYTexts[i + 1] = rows[i][2];
        GridHTexts[i + 1] = rows[i][3];
        GridRemarks[i + 1] = rows[i][4];
    }
    GridRowCount = int(rows.size());
    GridDataForm = {0, 1};
}

class GridTextTest : public ::testing::Test {
protected:
    void SetUp() override { SetGridFormats(); }
};

} // namespace

TEST_F(GridTextTest, ConvertAngleTextExamples)
{
    struct Case { const char16_t* text; short from, to; QString expected; double degrees; };
    const Case cases[] = {
        {u"39°59′59.9", 0, 4, QStringLiteral("39.999972222"), 39.0 + (59.0 + 59.9 / 60.0) / 60.0},
        {u"39:59:59.9", 1, 1, QStringLiteral("39°59′59.90000") + Q, 39.0 + (59.0 + 59.9 / 60.0) / 60.0},
        {u"-117.4515857", 3, 1, QStringLiteral("-117°45′15.85700") + Q, -(117.0 + (45.0 + 15.857 / 60.0) / 60.0)},
        {u"117°45.5", 1, 2, QStringLiteral("117:45:30.00000"), 117.0 + 45.5 / 60.0},
        {u"0°45′30", 1, 4, QStringLiteral("00.758333333"), (45.0 + 30.0 / 60.0) / 60.0},
        {u"10:59:59.999999", 2, 2, QStringLiteral("10:59:59.999999"), 10.0 + (59.0 + 59.999999 / 60.0) / 60.0},
        // More decimals of seconds than a double holds: no rewriting rounds them away.
        {u"10:59:59.99999999999999", 2, 2, QStringLiteral("10:59:59.99999999999999"), 11.0},
        {u"abc", 3, 1, QStringLiteral("00°00′00.00000") + Q, 0.0},
        {u"39.595990000", 3, 2, QStringLiteral("39:59:59.90000"), 39.0 + (59.0 + 59.9 / 60.0) / 60.0},
        {u"39.999972222", 4, 3, QStringLiteral("39.595990000"), 39.0 + (59.0 + 59.9 / 60.0) / 60.0},
        {u"-0.5", 4, 1, QStringLiteral("-00°30′00.00000") + Q, -0.5},
        {u"12:30.5", 2, 2, QStringLiteral("12:30:30.00000"), 12.5 + 0.5 / 60.0},
        {u"12:30", 2, 3, QStringLiteral("12.300000000"), 12.5},
        {u"39°59′59.9", 1, 0, QString(), 39.0 + (59.0 + 59.9 / 60.0) / 60.0},
        {u"  ", 1, 1, QString(), 0.0},
        // No angle, or no marks and no angle form to read them in: the fallbacks.
        {u"39.5", 0, 4, QStringLiteral("00.000000000"), 0.0},
        {u"39.5", 0, 0, QStringLiteral("39.5"), 0.0},
        {u"39.5abc", 0, 0, QString(), 0.0},
        {u"45′30", 1, 4, QStringLiteral("00.000000000"), 0.0},
        {u"117°4514″", 1, 1, QStringLiteral("00°00′00.00000") + Q, 0.0},
        {u"12.5:0:0", 2, 2, QStringLiteral("00:00:00.00000"), 0.0},
    };
    for (const Case& c : cases) {
        const QString text = QString::fromUtf16(c.text);
        EXPECT_EQ(ConvertAngleText(text, c.from, c.to), c.expected) << text.toStdString();
        EXPECT_NEAR(ConvertedAngleDegrees, c.degrees, 1e-9) << text.toStdString();
    }
}

TEST_F(GridTextTest, FormatAngleValueInEachForm)
{
    const double deg = 39.0 + (59.0 + 59.9 / 60.0) / 60.0;
    EXPECT_EQ(FormatAngleValue(deg, 1), QStringLiteral("39°59′59.90000") + Q);
    EXPECT_EQ(FormatAngleValue(deg, 2), QStringLiteral("39:59:59.90000"));
    EXPECT_EQ(FormatAngleValue(deg, 3), QStringLiteral("39.595990000"));
    EXPECT_EQ(FormatAngleValue(deg, 4), QStringLiteral("39.999972222"));
    EXPECT_EQ(FormatAngleValue(-0.5, 1), QStringLiteral("-00°30′00.00000") + Q);
    EXPECT_EQ(FormatAngleValue(-0.5, 4), QStringLiteral("-00.500000000"));
    EXPECT_DOUBLE_EQ(ConvertedAngleDegrees, -0.5);
    EXPECT_EQ(FormatAngleValue(12.0, 0), QStringLiteral("00.000"));
    EXPECT_EQ(ConvertedAngleDegrees, 0.0);
    // 59.999999 seconds round to 60 and carry.
    EXPECT_EQ(FormatAngleValue(10.0 + 59.0 / 60.0 + 59.9999999 / 3600.0, 2), QStringLiteral("11:00:00.00000"));
}

TEST_F(GridTextTest, GridTextToNumbersCompactsAndNamesRows)
{
    SetRows({
        {QString(), QStringLiteral("4429727.1236"), QStringLiteral("20542697.738"), QStringLiteral("56"), QStringLiteral(" a ")},
        {QStringLiteral("X9"), QString(), QStringLiteral("20542697.738"), QString(), QStringLiteral("kept")},
        {QStringLiteral("P2"), QStringLiteral("abc"), QStringLiteral("1"), QString(), QString()},
        {QStringLiteral("ID"), QString(), QString(), QString(), QString()},
        {QString(), QStringLiteral("765.4"), QStringLiteral("-5.5"), QStringLiteral("0.0004"), QString()},
        {QString(), QString(), QString(), QString(), QStringLiteral("note")},
        {QStringLiteral("P5"), QString(), QString(), QStringLiteral("12m"), QString()},
        {QStringLiteral("P6"), QString(), QString(), QStringLiteral("7"), QString()},
        {QStringLiteral("P7"), QStringLiteral("4429727.1236"), QString(), QString(), QString()},
    });
    GridTextToNumbers(0);
    ASSERT_EQ(GridRowCount, 7);
    EXPECT_EQ(GridIds[1], QStringLiteral("D001"));
    EXPECT_EQ(GridIds[2], QStringLiteral("X9"));
    EXPECT_EQ(GridIds[3], QStringLiteral("P2"));
    EXPECT_EQ(GridIds[4], QStringLiteral("D004"));
    EXPECT_EQ(GridXTexts[1], QStringLiteral("4429727.1236")) << "no typed decimal rounded away";
    EXPECT_EQ(GridNumX[1], 4429727.1236) << "the value of the text written";
    EXPECT_EQ(GridYTexts[1], QStringLiteral("20542697.738"));
    EXPECT_EQ(GridHTexts[1], QStringLiteral("56.000"));
    EXPECT_EQ(GridNumRemarks[1], QStringLiteral("a"));
    // A text that does not read stays as it is, with 0, and its row says so.
    EXPECT_EQ(GridXTexts[3], QStringLiteral("abc"));
    EXPECT_EQ(GridNumX[3], 0.0);
    EXPECT_EQ(GridYTexts[3], QStringLiteral("00000001.000"));
    EXPECT_EQ(GridHTexts[3], QStringLiteral("0.000"));
    ASSERT_EQ(GridNumReadings.size(), 8u);
    EXPECT_TRUE(GridNumReadings[1].cells.reads());
    EXPECT_EQ(GridNumReadings[3].cells.x.verdict, CellVerdict::NotNumber);
    EXPECT_EQ(GridXTexts[4], QStringLiteral("0000765.400"));
    EXPECT_EQ(GridYTexts[4], QStringLiteral("-00000005.500"));
    // A row with one coordinate, or only a height, stays to be noted: the
    // coordinate it lacks is missing.
    EXPECT_EQ(GridXTexts[2], QString());
    EXPECT_EQ(GridYTexts[2], QStringLiteral("20542697.738"));
    EXPECT_EQ(GridNumRemarks[2], QStringLiteral("kept"));
    EXPECT_EQ(GridNumReadings[2].cells.x.verdict, CellVerdict::Missing);
    EXPECT_TRUE(GridNumReadings[2].cells.y.reads());
    EXPECT_EQ(GridIds[5], QStringLiteral("P5"));
    EXPECT_EQ(GridHTexts[5], QStringLiteral("12m"));
    EXPECT_EQ(GridNumReadings[5].cells.h.verdict, CellVerdict::NotNumber);
    EXPECT_EQ(GridIds[6], QStringLiteral("P6"));
    EXPECT_EQ(GridHTexts[6], QStringLiteral("7.000"));
    EXPECT_EQ(GridNumReadings[6].cells.x.verdict, CellVerdict::Missing);
    EXPECT_EQ(GridNumReadings[6].cells.y.verdict, CellVerdict::Missing);
    EXPECT_EQ(GridIds[7], QStringLiteral("P7"));
    EXPECT_EQ(GridNumReadings[7].cells.y.verdict, CellVerdict::Missing);
    EXPECT_EQ(GridNumX[7], 4429727.1236);
    // A row with only an ID or only a note is passed over.
    EXPECT_EQ(GridNumIds.size(), 8u);
    EXPECT_EQ(GridXTexts[0], QStringLiteral("X")); // headers stay
}

TEST_F(GridTextTest, GridTextToNumbersReadsMarkedAnglesWhateverTheDeclaredForm)
{
    SetRows({
        {QStringLiteral("A"), QStringLiteral("39°59′59.9"), QStringLiteral("116°20′00"), QString(), QString()},
        {QStringLiteral("B"), QStringLiteral("40°00′00"), QStringLiteral("116°21′00"), QString(), QString()},
    });
    GridDataForm = {0, 1};
    GridTextToNumbers(4);
    EXPECT_EQ(GridXTexts[1], QStringLiteral("39.999972222"));
    EXPECT_EQ(GridYTexts[2], QStringLiteral("116.350000000"));
    EXPECT_EQ(GridYTexts[1], QStringLiteral("116.333333333"));
    EXPECT_EQ(GridNumY[1], 116.333333333) << "the value of the text written";
    EXPECT_EQ(GridDataForm[0], 0); // not changed by the conversion
}

TEST_F(GridTextTest, GridTextToNumbersKeepsAtMost999Rows)
{
    std::vector<std::array<QString, 5>> rows(1200, {QString(), QStringLiteral("1"), QStringLiteral("2"), QString(), QString()});
    SetRows(rows);
    GridTextToNumbers(0);
    EXPECT_EQ(GridRowCount, 999);
    EXPECT_EQ(GridIds[999], QStringLiteral("D999"));
    EXPECT_EQ(GridNumX.size(), 1000u);
}

TEST_F(GridTextTest, GridTextToNumbersWithoutRowsLeavesArrays)
{
    SetRows({{QStringLiteral("P"), QString(), QString(), QString(), QStringLiteral("note")}});
    GridTextToNumbers(0);
    EXPECT_EQ(GridRowCount, 0);
    EXPECT_EQ(GridIds[0], QStringLiteral("Id"));
    GridRowCount = 0;
    EXPECT_EQ(GridTextToNumbers(0), QString());
}

TEST_F(GridTextTest, GridRowCountBeyondTheArraysDoesNotOverrun)
{
    SetRows({{QStringLiteral("P"), QStringLiteral("1"), QStringLiteral("2"), QString(), QString()}});
    GridRowCount = 5; // arrays hold one point only
    GridTextToNumbers(0);
    EXPECT_EQ(GridRowCount, 1);
}

TEST_F(GridTextTest, NumbersToGridTextWritesEachForm)
{
    GridRowCount = 2;
    GridNumIds = {QString(), QStringLiteral(" P1 "), QStringLiteral("P2")};
    GridNumX = {0, 39.0 + (59.0 + 59.9 / 60.0) / 60.0, 4429727.1236};
    GridNumY = {0, -116.5, 20542697.738};
    GridNumH = {0, 0.0, 0.0004};
    GridNumRemarks = {QString(), QStringLiteral(" ?纬度X>90 "), QString()};
    SetRows({{}, {}});
    NumbersToGridText(1);
    EXPECT_EQ(GridDataForm[0], 1);
    EXPECT_EQ(GridIds[1], QStringLiteral("P1"));
    EXPECT_EQ(GridXTexts[1], QStringLiteral("39°59′59.90000") + Q);
    EXPECT_EQ(GridYTexts[1], QStringLiteral("-116°30′00.00000") + Q);
    EXPECT_EQ(GridHTexts[1], QString());
    EXPECT_EQ(GridHTexts[2], QStringLiteral("0.000"));
    EXPECT_EQ(GridRemarks[1], QStringLiteral("?纬度X>90"));
    NumbersToGridText(9); // outside 0..4: plane coordinates
    EXPECT_EQ(GridDataForm[0], 0);
    EXPECT_EQ(GridXTexts[2], QStringLiteral("4429727.124"));
    EXPECT_EQ(GridYTexts[2], QStringLiteral("20542697.738"));
    EXPECT_EQ(GridXTexts[0], QStringLiteral("X"));
}

TEST_F(GridTextTest, NormaliseGridChars)
{
    const std::pair<const char16_t*, const char16_t*> cases[] = {
        {u"３９° ５９′", u"39°59′"},
        {u"　 ", u""},
        {u"12’30”", u"12′30\""},
        {u"＋１．５，－２：３″", u"+1.5,-2:3\""},
        {u"（北京５４）　H", u"(北京54)H"},
        {u"a'b＇c", u"a′b′c"},
        // The core's reader takes no "╋" for a plus: nor is it mapped to one.
        {u"╋23.441", u"╋23.441"},
    };
    for (const auto& [in, out] : cases)
        EXPECT_EQ(NormaliseGridChars(QString::fromUtf16(in)), QString::fromUtf16(out));
}

TEST_F(GridTextTest, ReadGridTextFileEndsEveryLineWithCrLf)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("a.txt"));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("a\r\nb\rc");
    f.close();
    bool ok = false;
    EXPECT_EQ(ReadGridTextFile(path, &ok), QStringLiteral("a\r\nb\r\nc\r\n"));
    EXPECT_TRUE(ok);
    EXPECT_EQ(ReadGridTextFile(dir.filePath(QStringLiteral("missing.txt")), &ok), QString());
    EXPECT_FALSE(ok);
}
