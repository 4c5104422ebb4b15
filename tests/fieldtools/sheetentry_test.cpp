// The entry rules of the sheet numbering window's boxes, without the window.
#include <gtest/gtest.h>

#include "fieldtools/sheetentry.h"
#include "tests/support/printers.h"

using namespace qy;

namespace {

QString U(const char* text) { return QString::fromUtf8(text); }

} // namespace

// A code field holds its number to the box's limit while it is typed; a text
// the filter would have to cut ("5O" was made 5) is left as typed for the
// conversion to name. (The position boxes have no filter: they keep what was
// typed, and the conversion names it.)
TEST(SheetEntry, CodeFieldsHoldNumbersAndLeaveTyposAsTyped)
{
    struct CodeRow {
        const char *typed, *shown;
    };
    const CodeRow codes[] = {{"61", "60"}, {"05", "05"}, {"0", "0"}, {"６１", "60"}, {"", ""},
                             {"5O", "5O"}, {"1.5", "1.5"}, {"-5", "-5"}, {"5 ", "5 "}};
    for (const CodeRow& c : codes)
        EXPECT_EQ(FilterCodeFieldText(U(c.typed), 60), U(c.shown)) << c.typed;
    EXPECT_EQ(CompletedCodeFieldText(U("5"), 60, QStringLiteral("00")), QStringLiteral("05"));
    EXPECT_EQ(CompletedCodeFieldText(U(" 0 "), 192, QStringLiteral("000")), QStringLiteral("001"));
    EXPECT_EQ(CompletedCodeFieldText(U("5O"), 60, QStringLiteral("00")), QStringLiteral("5O"));
    EXPECT_EQ(CompletedCodeFieldText(U("15e-1"), 192, QStringLiteral("000")), QStringLiteral("15e-1"));
}

TEST(SheetEntry, TheConversionNamesWhatItCannotRead)
{
    using P = PositionPart;
    struct Row {
        P part;
        const char *where, *typed, *refusal;
    };
    const Row rows[] = {
        {P::Minutes, "纬度的分", "3O", "纬度的分“3O”不是一个数，请修改后再转换。"},
        {P::LatitudeDegrees, "纬度的度", "39 58", "纬度的度“39 58”中间有空格，不是一个数，请修改后再转换。"},
        {P::LatitudeDegrees, "纬度的度", "39.5", "纬度的度“39.5”不能有小数，请修改后再转换。"},
        {P::LatitudeDegrees, "纬度的度", "88", "纬度的度“88”应在 -87 到 87 之间，请修改后再转换。"},
        {P::LongitudeDegrees, "经度的度", "-180", "经度的度“-180”应在 -179 到 179 之间，请修改后再转换。"},
        {P::Minutes, "经度的分", "60", "经度的分“60”应在 0 到 59 之间，请修改后再转换。"},
        {P::Seconds, "经度的秒", "1E309", "经度的秒“1E309”超出了数值范围，请修改后再转换。"},
        {P::Seconds, "经度的秒", "", "经度的秒没有输入数值，请修改后再转换。"},
        {P::Seconds, "经度的秒", "60", "经度的秒“60”应小于 60，请修改后再转换。"},
        {P::Minutes, "经度的分", "-", "经度的分“-”不是一个数，请修改后再转换。"},
        // Whole numbers are judged by their digits as written: no exponent.
        {P::Minutes, "纬度的分", "25e-1", "纬度的分“25e-1”不能写成指数形式，请修改后再转换。"},
        {P::Minutes, "纬度的分", "3.9e1", "纬度的分“3.9e1”不能写成指数形式，请修改后再转换。"},
        {P::LatitudeDegrees, "纬度的度", "3.9E1", "纬度的度“3.9E1”不能写成指数形式，请修改后再转换。"},
    };
    for (const Row& r : rows)
        EXPECT_EQ(PositionRefusal(U(r.where), U(r.typed), ReadPositionBox(r.part, U(r.typed))), U(r.refusal)) << r.typed;

    // What reads, and the packed degrees of it ("-0" keeps the sign).
    CalcValue packed;
    ASSERT_TRUE(PackedFromPosition(ReadPositionBox(P::LatitudeDegrees, U("-")), ReadPositionBox(P::Minutes, U("30")),
                                   ReadPositionBox(P::Seconds, U("0")), packed));
    EXPECT_EQ(packed.toDouble(), -0.3);
    EXPECT_EQ(ReadPositionBox(P::LatitudeDegrees, U("-")).text(), QStringLiteral("-0"));
    ASSERT_TRUE(PackedFromPosition(ReadPositionBox(P::LatitudeDegrees, U("３９")), ReadPositionBox(P::Minutes, U("58")),
                                   ReadPositionBox(P::Seconds, U("45.5")), packed));
    EXPECT_EQ(packed.toDouble(), 39.58455);

    struct CodeRow {
        const char *hemisphere, *letter, *column, *row, *col, *refusal;
    };
    const CodeRow codes[] = {
        {" ", " ", "", "", "", ""},
        {"S", "j", "50", "", "", ""},
        {"N", "J", "50", "001", "002", ""},
        {" ", "J", "5O", "", "", "经度的数字编码“5O”不是一个数，请修改后再转换。"},
        {" ", "J", "", "", "", "经度的数字编码没有输入数值，请修改后再转换。"},
        {" ", " ", "50", "", "", "纬度带号没有输入字母，请修改后再转换。"},
        {" ", "JJ", "50", "", "", "纬度带号“JJ”应是 A 到 V 中的一个字母，请修改后再转换。"},
        {" ", "W", "5", "", "", "纬度带号“W”应是 A 到 V 中的一个字母，请修改后再转换。"},
        {"X", "J", "50", "", "", "南北半球的标志“X”只能是空白（北半球）或 S（南半球），请修改后再转换。"},
        {" ", "J", "50", "1.5", "", "所在行的数字编码“1.5”不能有小数，请修改后再转换。"},
        {" ", "J", "50", "1", "-2", "所在列的数字编码“-2”不能为负数，请修改后再转换。"},
        {" ", "J", "50", "1", "2 3", "所在列的数字编码“2 3”中间有空格，不是一个数，请修改后再转换。"},
        {" ", "J", "50", "15e-1", "", "所在行的数字编码“15e-1”不能写成指数形式，请修改后再转换。"},
    };
    for (const CodeRow& c : codes)
        EXPECT_EQ(TypedCodeRefusal(U(c.hemisphere), U(c.letter), U(c.column), U(c.row), U(c.col)), U(c.refusal))
            << c.letter << c.column << " " << c.row << " " << c.col;
}
