// What kind a field of a point-list line is before it is read.
#include <gtest/gtest.h>

#include "geodesy/linefields.h"
#include "tests/support/printers.h"

using namespace qy;
using namespace Qt::StringLiterals;

// Each row gives the expected BeginsLikeNumber, BeginsWithSlip, SlipLooksLikeCoordinate and
// LooksLikeMoreNumber. Full-width digits and a full-width minus count as a number start. A slip is
// a character standing where a digit belongs before digits, such as O, l, =, ？, or a Cyrillic or
// full-width O. Alone, or before another such letter, it is no number. A slip looks like a
// coordinate only before a decimal or an angle, not a bare integer such as O1. Text after the
// digits, as in 1号点, stops a field reading as more number.
TEST(LineFields, AFieldBeginsLikeANumberThroughADigitOrASlip)
{
    const struct {
        QString field;
        bool number, slip, coordinate, moreNumber;
    } cases[] = {
        {u"23.441"_s, true, false, false, true},
        {u" .5"_s, true, false, false, true},
        {u"－12"_s, true, false, false, true},   // a full-width minus, as the reader takes it
        {u"１２"_s, true, false, false, true},
        {u"O.538"_s, true, true, true, true},
        {u"l0.838"_s, true, true, true, true},
        {u"=10.838"_s, true, true, true, true},
        {u"？23.441"_s, true, true, true, true},
        {u"\u041E.538"_s, true, true, true, true}, // a Cyrillic O
        {u"Ｏ1"_s, true, true, false, true},
        {u"O1"_s, true, true, false, true},
        {u"l17°48′18″"_s, true, true, true, true},
        {u"1号点"_s, true, false, false, false},
        {u"O"_s, false, false, false, false},
        {u"Ol"_s, false, false, false, false},
        {u"?纬度X>90"_s, false, false, false, false},
        {u"R≈ 12.3 Km"_s, false, false, false, false},
        {u"P1"_s, false, false, false, false},
        {u"跨带"_s, false, false, false, false},
        {u""_s, false, false, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.field.toStdString());
        EXPECT_EQ(BeginsLikeNumber(c.field), c.number);
        EXPECT_EQ(BeginsWithSlip(c.field), c.slip);
        EXPECT_EQ(SlipLooksLikeCoordinate(c.field), c.coordinate);
        EXPECT_EQ(LooksLikeMoreNumber(c.field), c.moreNumber);
    }
}

// True where the line holds several fields separated by blanks, ideographic spaces or 、, including
// a blank splitting one number. False for a single field, a label split as P 1, and header or
// prose lines.
TEST(LineFields, FieldsRunTogetherWithoutASeparator)
{
    const struct {
        QString line;
        bool together;
    } cases[] = {
        {u"P1 117°45′14.1234″ 39°39′20.0000″ 23.441"_s, true},
        {u"4391819.316 564702.598"_s, true},
        {u"A1、4391819.316、564702.598、23.441"_s, true},
        {u"点1　4391819.316　564702.598"_s, true}, // ideographic spaces
        {u"656 256.123"_s, true}, // a blank inside a number looks like two numbers
        {u"P 1"_s, false},
        {u"4391819.316"_s, false},
        {u"序号   Y经度(东)     X纬度(北)     Z高程(H)"_s, false},
        {u"提示五：度分秒数据的输入方法：117 [F5]    45 [F6]    14.7890 [F7]"_s, false},
        {u"┈┈ 留意：部分数据 Y 小于180 ！！！"_s, false},
        {u"---- 可复制到 Excel 软件的网格中进行编辑处理。"_s, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(RunsFieldsTogether(c.line), c.together) << c.line.toStdString();
}
