// The entry rules of the sheet numbering window's boxes, without the window.
#include <gtest/gtest.h>

#include "fieldtools/sheetentry.h"
#include "tests/support/printers.h"

using namespace qy;

namespace {

QString U(const char* text) { return QString::fromUtf8(text); }

} // namespace

// A code field keeps the digits typed: a number beyond the box's limit is not
// made the limit ("61" was shown as 60 and converted as sheet 60), a 0 is not
// made 01, and a text the filter would have to cut ("5O" was made 5) is left
// as typed. The conversion names each. (The position boxes have no filter:
// they keep what was typed, and the conversion names it.)
TEST(SheetEntry, CodeFieldsKeepWhatWasTyped)
{
    struct CodeRow {
        const char *typed, *shown;
    };
    const CodeRow codes[] = {{"61", "61"}, {"05", "05"}, {"0", "0"}, {"６１", "61"}, {"", ""},
                             {"5O", "5O"}, {"1.5", "1.5"}, {"-5", "-5"}, {"5 ", "5 "}};
    for (const CodeRow& c : codes)
        EXPECT_EQ(FilterCodeFieldText(U(c.typed)), U(c.shown)) << c.typed;
    // A blank inside is refused as a key: it would take the place of the next
    // digit. Blanks around a paste go ("50 " copied from a spreadsheet's cell
    // was refused whole, without a word), and zeros in front take no place of
    // a digit ("０５０" kept "05" and converted J05).
    struct EditRow {
        const char *typed, *shown;
        int length;
        const char* kept; // nullptr: refused
    };
    const EditRow edits[] = {
        {"5 0", "5", 2, nullptr}, {"5 ", "5", 2, "5"},    {" 5", "5", 2, "5"},        {"5　", "5", 2, "5"},
        {"5\t", "5", 2, "5"},     {"50 ", "", 2, "50"},   {" 50", "", 2, "50"},       {"50\r\n", "", 2, "50"},
        {"050", "05", 2, "050"},  {"０５０", "０５", 2, "０５０"}, {"123", "12", 2, nullptr}, {"12345", "", 4, nullptr},
        {"", "5", 2, ""},         {"5O", "5", 2, "5O"},   {"-5", "-", 2, "-5"},       {"1234", "12345", 4, "1234"},
    };
    for (const EditRow& e : edits) {
        const std::optional<QString> kept = CodeFieldEdit(U(e.typed), U(e.shown), e.length);
        EXPECT_EQ(kept.has_value(), e.kept != nullptr) << e.typed;
        if (kept && e.kept) {
            EXPECT_EQ(*kept, U(e.kept)) << e.typed;
        }
    }
    struct PadRow {
        const char* typed;
        int limit;
        const char *pattern, *shown;
    };
    const PadRow pads[] = {{"5", 60, "00", "05"},         {"60", 60, "00", "60"},    {"61", 60, "00", "61"},
                           {" 0 ", 192, "000", " 0 "},    {"5O", 60, "00", "5O"},    {"15e-1", 192, "000", "15e-1"},
                           {"0192", 192, "000", "192"},   {"193", 192, "000", "193"}};
    for (const PadRow& p : pads)
        EXPECT_EQ(CompletedCodeFieldText(U(p.typed), p.limit, U(p.pattern)), U(p.shown)) << p.typed;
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
        {P::Seconds, "经度的秒", "", ""},
        {P::LongitudeDegrees, "经度的度", "", "经度的度没有输入数值，请修改后再转换。"},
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
        // An exponent is named first, also in a number beyond the range.
        {" ", "J", "50", "1E400", "", "所在行的数字编码“1E400”不能写成指数形式，请修改后再转换。"},
        {" ", "J", "1e999", "", "", "经度的数字编码“1e999”不能写成指数形式，请修改后再转换。"},
        // Beyond the box's range: named, never taken as the nearest sheet.
        {" ", "J", "61", "", "", "经度的数字编码“61”应在 1 到 60 之间，请修改后再转换。"},
        {" ", "Q", "31", "", "", "经度的数字编码“31”应在 1 到 30 之间，请修改后再转换。"},
        {" ", "T", "16", "", "", "经度的数字编码“16”应在 1 到 15 之间，请修改后再转换。"},
        {" ", "J", "0", "", "", "经度的数字编码“0”应在 1 到 60 之间，请修改后再转换。"},
        {" ", "J", "50", "013", "", "所在行的数字编码“013”应在 1 到 12 之间，请修改后再转换。"},
        {" ", "J", "50", "12", "000", "所在列的数字编码“000”应在 1 到 12 之间，请修改后再转换。"},
        {" ", "J", "50", "12", "12", ""},
    };
    for (const CodeRow& c : codes)
        EXPECT_EQ(TypedCodeRefusal(U(c.hemisphere), U(c.letter), U(c.column), U(c.row), U(c.col), 12, 12), U(c.refusal))
            << c.letter << c.column << " " << c.row << " " << c.col;
}
