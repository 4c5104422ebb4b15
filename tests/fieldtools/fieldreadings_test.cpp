// What each box and cell of the field windows does with one typed text: the
// same list of texts through every reading, each giving the same verdict, or
// the narrower box's own words for a number it does not take.
#include <gtest/gtest.h>

#include <cmath>

#include "fieldtools/bearings.h"
#include "fieldtools/fieldpoints.h"
#include "fieldtools/listbearings.h"
#include "fieldtools/pointlist.h"
#include "fieldtools/sheetentry.h"
#include "tests/support/core_fixtures.h"
#include "tests/support/fakehost.h"
#include "tests/support/printers.h"
#include "tools/columnarrays.h"

using namespace qy;

namespace {

// A verdict: the words that follow the quoted text, or nullptr and the value read.
struct Verdict {
    const char* words;
    double value = 0;
};
Verdict Reads(double v) { return {nullptr, v}; }
Verdict No(const char* words) { return {words}; }

struct Line {
    const char* typed;
    Verdict number;  // a grid cell, a base point box, a point-list field
    Verdict seconds; // a seconds box of the sheet window (0 to below 60)
    Verdict code;    // a code box of the sheet window (a whole number, not negative; empty allowed)
    bool inList = true; // false: the list splits the text at its comma
};

const char* const kNotNumber = "不是一个数";
const char* const kBlank = "中间有空格，不是一个数";
const char* const kComma = "中间有逗号，不是一个数";
const char* const kBeyond = "超出了数值范围";
const char* const kExponent = "不能写成指数形式";
const char* const kEmpty = "没有输入数值";

// A code box takes whole numbers: its digits are judged as written, so it
// takes no exponent.
const Line kLines[] = {
    {"656256.123", Reads(656256.123), No("应小于 60"), No("不能有小数")},
    {" -４０１６５２２。３４５ ", Reads(-4016522.345), No("不能为负数"), No("不能为负数")},
    {"5e5", Reads(5e5), No("应小于 60"), No("不能写成指数形式")},
    {"+500000", Reads(500000), No("应小于 60"), Reads(500000)},
    {"＋７ｅ１", Reads(70), No("应小于 60"), No("不能写成指数形式")},
    {".5", Reads(0.5), Reads(0.5), No("不能有小数")},
    {"5.", Reads(5), Reads(5), Reads(5)},
    {"0012", Reads(12), Reads(12), Reads(12)},
    {"59.99", Reads(59.99), Reads(59.99), No("不能有小数")},
    {"60", Reads(60), No("应小于 60"), Reads(60)},
    {"-3", Reads(-3), No("不能为负数"), No("不能为负数")},
    {"1E-400", Reads(0), Reads(0), No("不能写成指数形式")},
    // An empty seconds box is no seconds: 0.
    {"", No(kEmpty), Reads(0), Reads(0)},
    {" 　 ", No(kEmpty), Reads(0), Reads(0)},
    {"656 256.123", No(kBlank), No(kBlank), No(kBlank)},
    {"4 391 819.316", No(kBlank), No(kBlank), No(kBlank)},
    {"12 8 30.5", No(kBlank), No(kBlank), No(kBlank)},
    {"1,000", No(kComma), No(kComma), No(kComma), false},
    {"1，0", No(kComma), No(kComma), No(kComma), false},
    {"439177O.000", No(kNotNumber), No(kNotNumber), No(kNotNumber)},
    {"23.44l", No(kNotNumber), No(kNotNumber), No(kNotNumber)},
    {"43918l9.316", No(kNotNumber), No(kNotNumber), No(kNotNumber)},
    {"5620OO", No(kNotNumber), No(kNotNumber), No(kNotNumber)},
    {"1OOOOO", No(kNotNumber), No(kNotNumber), No(kNotNumber)},
    {"l17.05", No(kNotNumber), No(kNotNumber), No(kNotNumber)},
    {"1.2.3", No(kNotNumber), No(kNotNumber), No(kNotNumber)},
    {"-", No(kNotNumber), No(kNotNumber), No(kNotNumber)},
    {".", No(kNotNumber), No(kNotNumber), No(kNotNumber)},
    {"--5", No(kNotNumber), No(kNotNumber), No(kNotNumber)},
    {"5-", No(kNotNumber), No(kNotNumber), No(kNotNumber)},
    {"1e", No(kNotNumber), No(kNotNumber), No(kNotNumber)},
    {"±5", No(kNotNumber), No(kNotNumber), No(kNotNumber)},
    {"5%", No(kNotNumber), No(kNotNumber), No(kNotNumber)},
    {"1 a", No(kNotNumber), No(kNotNumber), No(kNotNumber)},
    {"&H10", No(kNotNumber), No(kNotNumber), No(kNotNumber)},
    {"1D3", No(kNotNumber), No(kNotNumber), No(kNotNumber)},
    {"117°45′14″", No(kNotNumber), No(kNotNumber), No(kNotNumber)},
    {"39:59", No(kNotNumber), No(kNotNumber), No(kNotNumber)},
    {"4391780.085米", No(kNotNumber), No(kNotNumber), No(kNotNumber)},
    // A code box takes no exponent, and says so of a number beyond the range too.
    {"1E309", No(kBeyond), No(kBeyond), No(kExponent)},
    {"1e999", No(kBeyond), No(kBeyond), No(kExponent)},
    {"-1E400", No(kBeyond), No(kBeyond), No(kExponent)},
};

QString U(const char* text) { return QString::fromUtf8(text); }

// The words of a refusal in a message: “typed” and the words, or the words
// alone for an empty text.
QString Quoted(const QString& typed, const char* words)
{
    if (QString::fromUtf8(words) == U(kEmpty))
        return U(kEmpty);
    return QStringLiteral("“") + typed + QStringLiteral("”") + U(words);
}

} // namespace

TEST(FieldReadings, EveryBoxAndCellGivesTheSameVerdict)
{
    test::ScopedFakeHost host;
    test::ScopedHighPrecision hp;
    const GridRow header{QStringLiteral(" Id "), QStringLiteral("X"), QStringLiteral("Y"), QStringLiteral("H(M)"),
                         QString()};
    for (const Line& line : kLines) {
        const QString typed = U(line.typed);
        SCOPED_TRACE(line.typed);

        // A grid cell (Y of the bearings and area or attitude window).
        const PointRowsReading cell =
            ReadPointRows(header, {GridRow{QStringLiteral("P1"), QStringLiteral("4391780.085"), typed, QStringLiteral("0"), QString()}},
                          true);
        // A base point box of the bearings and area window.
        const BasePointReading base = ReadBasePoint({typed, QStringLiteral("0"), QStringLiteral("0")});
        if (line.number.words) {
            EXPECT_EQ(cell.refusal, QStringLiteral("第 1 行（P1）的 Y 值") + Quoted(typed, line.number.words)
                                        + QStringLiteral("，请修改后再计算。"));
            EXPECT_EQ(cell.points.count(), 0);
            EXPECT_EQ(base.refusal, QStringLiteral("基准点 X ") + Quoted(typed, line.number.words)
                                        + QStringLiteral("，请修改后再计算。"));
        } else {
            EXPECT_EQ(cell.refusal, QString());
            ASSERT_EQ(cell.points.count(), 1);
            EXPECT_DOUBLE_EQ(cell.points.y[0], line.number.value);
            EXPECT_EQ(base.refusal, QString());
            EXPECT_DOUBLE_EQ(base.value[0], line.number.value);
        }

        // A field of the distance window's point list.
        if (line.inList) {
            host->messages.clear();
            TidyPointList(QStringLiteral("A,") + typed + QStringLiteral(",500000,0\r\n"), 1);
            const PointListTable table = BuildPointListTable(QStringLiteral("0"));
            if (line.number.words) {
                ASSERT_EQ(host->messages.size(), 1);
                EXPECT_EQ(host->lastMessage(), QStringLiteral("坐标数据存在错误，请修改后计算。\r\n\r\n第 1 行（A）的 X 值")
                                                   + Quoted(typed.trimmed(), line.number.words) + QStringLiteral("。"));
                EXPECT_EQ(table.text, QStringLiteral(" "));
            } else {
                EXPECT_TRUE(host->messages.isEmpty());
                EXPECT_DOUBLE_EQ(ColumnValues[1][1].toDouble(), line.number.value);
            }
        }

        // A seconds box of the sheet window, at the conversion.
        const PositionReading seconds = ReadPositionBox(PositionPart::Seconds, typed);
        if (line.seconds.words)
            EXPECT_EQ(PositionRefusal(QStringLiteral("纬度的秒"), typed, seconds),
                      QStringLiteral("纬度的秒") + Quoted(typed, line.seconds.words) + QStringLiteral("，请修改后再转换。"));
        else
            EXPECT_TRUE(seconds.refusal.isEmpty() && seconds.value == line.seconds.value) << seconds.refusal.toStdString();

        // A code box of the sheet window.
        const CodeFieldReading code = ReadCodeField(typed);
        if (line.code.words)
            EXPECT_EQ(code.refusal, U(line.code.words));
        else
            EXPECT_TRUE(code.refusal.isEmpty() && code.number == line.code.value) << code.refusal.toStdString();
    }
}
