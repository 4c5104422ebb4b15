#include <gtest/gtest.h>

#include "tests/support/printers.h"

#include "core/inputclean.h"
#include "core/typedreading.h"

using namespace qy;
using namespace Qt::StringLiterals;

namespace {

struct Line { QString input, expected; };

const QString kSigned = u"-0.123456789"_s;

} // namespace

TEST(InputCleaners, CleanNumberInput)
{
    const Line cases[] = {
        {u" １２．５ "_s, u"12.5"_s},
        {u"--5"_s, u"-5"_s},
        {u"5-3"_s, u"53"_s},
        {u"1.2.3"_s, u"1.23"_s},
        // Forms still being typed stay as typed.
        {u"-"_s, u"-"_s},
        {u"-."_s, u"-."_s},
        {u"-0.000"_s, u"-0.000"_s},
        {u"000"_s, u"000"_s},
        {u"0."_s, u"0."_s},
        {u"."_s, u"."_s},
        {u"0"_s, u"0"_s},
        {u"0.50"_s, u"0.50"_s},
        {u"5."_s, u"5."_s},
        {u"007"_s, u"7"_s},
        {u".5"_s, u"0.5"_s},
        {u"-.5"_s, u"-0.5"_s},
        {u"＿３"_s, u"-3"_s},
        {u"1２ab3"_s, u"123"_s},
        {u"123456789012345678901234567890"_s, u""_s}, // beyond the decimal
        {u"  "_s, u""_s},
        {u"abc"_s, u""_s},
    };
    for (const Line& c : cases)
        EXPECT_EQ(CleanNumberInput(c.input, kSigned), c.expected) << c.input.toStdString();
    EXPECT_EQ(CleanNumberInput(u"-1.5"_s, u"0123456789"_s), u"15"_s);
    EXPECT_EQ(CleanNumberInput(u"-1.5"_s, u"-0123456789"_s), u"-15"_s);
}

TEST(InputCleaners, CleanedTextsAreStable)
{
    for (const QString& t : {u"-0.5"_s, u"1.0"_s, u"5."_s, u"12.5"_s, u"-"_s, u"0."_s})
        EXPECT_EQ(CleanNumberInput(t, kSigned), t) << t.toStdString();
    for (const QString& t : {u"1, 2"_s, u"1.23, -45"_s, u"1,"_s})
        EXPECT_EQ(CleanNumberListInput(t, u"-0.123456789,"_s), t) << t.toStdString();
    for (const QString& t : {u"-5.000"_s, u"12.345"_s, u"0.000"_s, u"-0.000"_s, u"0439180.000"_s, u"12.3456"_s})
        EXPECT_EQ(MaskNumberInput(t, u"-0.000"_s, 8), t) << t.toStdString();
}

TEST(InputCleaners, CleanScientificInput)
{
    const QString allowed = u"-0.123456789E"_s;
    const Line cases[] = {
        {u"1ｅ5"_s, u"100000"_s},
        {u"1.5E"_s, u"1.5E"_s},
        {u"2E2E"_s, u"200"_s},
        {u"1e-5"_s, u"1E-05"_s},
        {u"-1E-"_s, u"-1E-"_s}, // an exponent sign still being typed stays
        {u"-0."_s, u"-0."_s},
        {u"1.20"_s, u"1.20"_s},
        {u"2.5"_s, u"2.5"_s},
        {u"1E999"_s, u""_s}, // beyond the double
    };
    for (const Line& c : cases)
        EXPECT_EQ(CleanScientificInput(c.input, allowed), c.expected) << c.input.toStdString();
    // Without "E" among the allowed characters the exponent is dropped.
    EXPECT_EQ(CleanScientificInput(u"1e5"_s, kSigned), u"15"_s);
}

TEST(InputCleaners, CleanNumberListInput)
{
    const QString allowed = u"-0.123456789,"_s;
    const Line cases[] = {
        {u"1，2,,3"_s, u"1, 2, 3"_s},
        {u"1.2.3,-4-5"_s, u"1.23, -45"_s},
        {u"a-5"_s, u"5"_s},
        {u"-1,-2"_s, u"-1, -2"_s},
        {u"1,,,,2"_s, u"1, 2"_s},   // up to four commas become one
        {u"1,,,,,2"_s, u"1, , 2"_s},
        {u" "_s, u""_s},
    };
    for (const Line& c : cases)
        EXPECT_EQ(CleanNumberListInput(c.input, allowed), c.expected) << c.input.toStdString();
    // The comma passes even when the caller's characters lack it.
    EXPECT_EQ(CleanNumberListInput(u"1,2"_s, u"0123456789"_s), u"1, 2"_s);
}

TEST(InputCleaners, MaskNumberInput)
{
    struct Case { QString input, pattern; int budget; QString expected; };
    const Case cases[] = {
        {u"12"_s, u"-0.000"_s, 8, u"12.000"_s},
        {u"-5"_s, u"-0.000"_s, 8, u"-5.000"_s},
        {u"5"_s, u"-0.000"_s, 8, u"5"_s},
        {u"-"_s, u"-0.000"_s, 8, u"-"_s},
        {u"-."_s, u"-0.000"_s, 8, u"-."_s}, // still no number: never made -0
        {u"."_s, u"0.000"_s, 6, u"."_s},
        {u"0."_s, u"0.000"_s, 6, u"0.000"_s},
        {u"12.3"_s, u"0.000"_s, 6, u"12.300"_s},
        {u"500000.000"_s, u"0.000"_s, 6, u"500000.000"_s},
        {u""_s, u"-0.000"_s, 8, u""_s},
        {u"114"_s, u"-0.0000"_s, 3, u"114.0000"_s},
        {u"59"_s, u"0"_s, 2, u"59"_s},
        // Zeros in front stay: the number is padded, never rewritten.
        {u"04"_s, u"0.000"_s, 6, u"04.000"_s},
        {u"0439180"_s, u"0.000"_s, 6, u"0439180.000"_s},
        {u"-00"_s, u"-0.000"_s, 4, u"-00.000"_s},
        {u"-00.5"_s, u"-0.000"_s, 4, u"-00.500"_s},
        {u"0114"_s, u"-0.0000"_s, 3, u"0114.0000"_s},
        {u"0656256.123"_s, u"0.000"_s, 6, u"0656256.123"_s},
        {u"0000000.000"_s, u"-0.000"_s, 7, u"0000000.000"_s},
        {u"05"_s, u"-0"_s, 2, u"05"_s},
        // Decimals beyond the pattern's stay.
        {u"12.3456"_s, u"-0.000"_s, 8, u"12.3456"_s},
        {u"4391819.3165"_s, u"-0.000"_s, 7, u"4391819.3165"_s},
        // A full-width number is padded in its own width.
        {u"４４１２３４５。６７８９"_s, u"-0.000"_s, 7, u"４４１２３４５。６７８９"_s},
        {u"１２"_s, u"-0.000"_s, 7, u"１２．０００"_s},
        {u"－１２．５"_s, u"-0.000"_s, 7, u"－１２．５００"_s},
        {u"−12"_s, u"-0.000"_s, 7, u"−12.000"_s},
        // Anything the mask does not take stays as typed: never another number.
        {u"439..000"_s, u"-0.000"_s, 7, u"439..000"_s},       // not 439.000
        {u"65..000"_s, u"0.000"_s, 6, u"65..000"_s},
        {u"123456789"_s, u"-0.000"_s, 8, u"123456789"_s},     // not 12345678.000
        {u"-123456789"_s, u"-0.000"_s, 8, u"-123456789"_s},
        {u"-5"_s, u"0.000"_s, 6, u"-5"_s},                    // not 5
        {u"12.3"_s, u" 0 "_s, 6, u"12.3"_s},                  // not 123
        {u"12-3"_s, u"-0"_s, 2, u"12-3"_s},
        {u"439177O.000"_s, u"-0.000"_s, 7, u"439177O.000"_s}, // not 439177.000
        {u"43918l9.316"_s, u"-0.000"_s, 7, u"43918l9.316"_s},
        {u"4 391 819.316"_s, u"-0.000"_s, 7, u"4 391 819.316"_s},
        {u"5620OO"_s, u"-0.000"_s, 4, u"5620OO"_s},
        {u"1..5"_s, u"-0.000"_s, 7, u"1..5"_s},
        {u"--5"_s, u"-0.000"_s, 7, u"--5"_s},
        {u"_5"_s, u"-0.000"_s, 7, u"_5"_s},
        {u"+5"_s, u"-0.000"_s, 7, u"+5"_s},
        {u"5e5"_s, u"-0.000"_s, 7, u"5e5"_s},
        {u"l17.05"_s, u"-0.0000"_s, 3, u"l17.05"_s},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MaskNumberInput(c.input, c.pattern, c.budget), c.expected)
            << c.input.toStdString() << " " << c.pattern.toStdString();
}

// The mask's one property, over every text of up to four characters from
// digits, points, minus signs, a blank and a letter, and over typed numbers:
// the result is the text itself, or the text followed by the padding, and
// then it reads as the same number; masking again changes nothing.
TEST(InputCleaners, MaskKeepsTheTextOrPadsItToTheSameNumber)
{
    const QString alphabet = u"0159５.-－ O"_s;
    QStringList texts{u"0439180"_s, u"-00.5"_s, u"0114"_s, u"0656256.123"_s, u"12.3456"_s, u"4391819.3165"_s,
                      u"439..000"_s, u"６５６２５６．１"_s, u"38656256.123"_s, u"117.4515"_s};
    QStringList level{QString()};
    for (int length = 1; length <= 4; ++length) {
        QStringList next;
        for (const QString& t : level)
            for (const QChar c : alphabet)
                next << t + c;
        texts << next;
        level = next;
    }
    const struct {
        const char16_t* pattern;
        int budget;
    } boxes[] = {{u"-0.000", 7}, {u"0.000", 6}, {u"-0.000", 4}, {u"-0.0000", 3}, {u"0", 2}, {u"-0", 3}};
    for (const auto& box : boxes) {
        const QString pattern = QString::fromUtf16(box.pattern);
        for (const QString& t : texts) {
            const QString m = MaskNumberInput(t, pattern, box.budget);
            const std::string where = t.toStdString() + " " + pattern.toStdString() + " → " + m.toStdString();
            EXPECT_EQ(MaskNumberInput(m, pattern, box.budget), m) << where;
            if (m == t)
                continue;
            ASSERT_TRUE(m.startsWith(t)) << where;
            const QString padding = m.mid(t.size());
            for (const QChar c : padding)
                EXPECT_TRUE(c == u'.' || c == u'0' || c == QChar(0xFF0E) || c == QChar(0xFF10)) << where;
            const NumberReading before = ReadNumber(t), after = ReadNumber(m);
            ASSERT_TRUE(before.reads()) << where;
            ASSERT_TRUE(after.reads()) << where;
            EXPECT_EQ(after.value, before.value) << where;
        }
    }
}

// The coordinate boxes keep a text the mask would cut down to another number.
TEST(InputCleaners, MaskTakesOnlyTextsItMerelyShapes)
{
    struct Case { QString input, pattern; bool takes; };
    const Case cases[] = {
        {u"656256.123"_s, u"0.000"_s, true},
        {u" 656256.123 "_s, u"0.000"_s, false},
        {u"656 "_s, u"0.000"_s, false},
        {u"６５６２５６。１"_s, u"0.000"_s, true},
        {u"65..000"_s, u"0.000"_s, false},    // a second point: the box names it
        {u"439..000"_s, u"-0.000"_s, false},
        {u"1234567890"_s, u"0.000"_s, true},  // the integer budget is the box's typing limit
        {u"-"_s, u"-0.000"_s, true},
        {u""_s, u"0.000"_s, true},
        {u"656 256.123"_s, u"0.000"_s, false},
        {u"656 .000"_s, u"0.000"_s, false},
        {u"656　256"_s, u"0.000"_s, false},
        {u"5620OO"_s, u"-0.000"_s, false},
        {u"1.2.3"_s, u"-0.000"_s, false},
        {u"5-3"_s, u"-0.000"_s, false},
        {u"-12"_s, u"0.000"_s, false},        // the box takes no minus: not 12
        {u"12.5"_s, u"0"_s, false},           // nor a point: not 125
        {u"1,000"_s, u"0.000"_s, false},
        {u"1..5"_s, u"0.000"_s, false},       // a second point that is no point typed over the mask's
        {u"65..005"_s, u"0.000"_s, false},
        {u"65.0.00"_s, u"0.000"_s, false},
        {u"--5"_s, u"-0.000"_s, false},
        {u"_5"_s, u"-0.000"_s, false},
        {u"+5"_s, u"-0.000"_s, false},
        {u"5e5"_s, u"-0.000"_s, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MaskTakesText(c.input, c.pattern), c.takes) << c.input.toStdString() << " " << c.pattern.toStdString();
}

TEST(InputCleaners, MaskTakesNoMoreDigitsThanItsBoxKeeps)
{
    // With the box's budget, digits the mask would cut leave the text as typed.
    struct Budget {
        QString input;
        QString pattern;
        int integerCharacters;
        bool takes;
    };
    const Budget cases[] = {
        {u"656256.123"_s, u"0.000"_s, 6, true},
        {u"38656256.123"_s, u"0.000"_s, 6, false}, // a pasted zone number: not 386562.123
        {u"6562561"_s, u"0.000"_s, 6, false},
        {u"656256.1234"_s, u"0.000"_s, 6, true},   // decimals beyond the box's stay as typed
        {u"-4399999.999"_s, u"-0.000"_s, 8, true},
        {u"-123456789"_s, u"-0.000"_s, 8, false},
        {u"59"_s, u"00"_s, 2, true},
        {u"159"_s, u"00"_s, 2, false},
        {u""_s, u"0.000"_s, 6, true},
        {u"0656256.123"_s, u"0.000"_s, 6, true},   // zeros in front are no digits of the number
        {u"-0000000.000"_s, u"-0.000"_s, 7, true},
        {u"06562561"_s, u"0.000"_s, 6, false},
    };
    for (const Budget& c : cases)
        EXPECT_EQ(MaskTakesText(c.input, c.pattern, c.integerCharacters), c.takes)
            << c.input.toStdString() << " " << c.pattern.toStdString();
}

