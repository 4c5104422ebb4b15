#include <gtest/gtest.h>

#include "tests/support/printers.h"

#include <cmath>
#include <random>

#include "core/engine.h"
#include "core/numbers.h"
#include "core/typedreading.h"
#include "tests/support/commalocale.h"

using namespace qy;
using namespace Qt::StringLiterals;

namespace {

// "" in `plain` stands for a text that does not read.
struct NumberLine {
    QString typed;
    TypedFault fault;
    QString plain;
    double value;
};

} // namespace

TEST(TypedReading, NumbersReadOneWay)
{
    using F = TypedFault;
    const NumberLine cases[] = {
        {u"656256.123"_s, F::None, u"656256.123"_s, 656256.123},
        {u" -４０１６５２２。３４５ "_s, F::None, u"-4016522.345"_s, -4016522.345},
        {u"　1e3\t"_s, F::None, u"1e3"_s, 1000},
        {u"\u00A04391819.316\u00A0"_s, F::None, u"4391819.316"_s, 4391819.316}, // no-break spaces from a web page
        {u"5e5"_s, F::None, u"5e5"_s, 500000},
        {u"+500000"_s, F::None, u"500000"_s, 500000},
        {u"＋７ｅ２"_s, F::None, u"7e2"_s, 700},
        {u"−12.5"_s, F::None, u"-12.5"_s, -12.5},
        {u".5"_s, F::None, u".5"_s, 0.5},
        {u"5."_s, F::None, u"5."_s, 5},
        {u"0656256.123"_s, F::None, u"0656256.123"_s, 656256.123},
        {u"1E-400"_s, F::None, u"1e-400"_s, 0},
        {u"1.5E+3"_s, F::None, u"1.5e+3"_s, 1500},
        {u""_s, F::Empty, u""_s, 0},
        {u" \u3000 "_s, F::Empty, u""_s, 0},
        {u"656 256.123"_s, F::BlankInside, u""_s, 0},
        {u"4 391 819.316"_s, F::BlankInside, u""_s, 0},
        {u"12 8 30.5"_s, F::BlankInside, u""_s, 0},
        {u"1,000"_s, F::CommaInside, u""_s, 0},
        {u"1，0"_s, F::CommaInside, u""_s, 0},
        {u"439177O.000"_s, F::NotNumber, u""_s, 0},
        {u"23.44l"_s, F::NotNumber, u""_s, 0},
        {u"43918l9.316"_s, F::NotNumber, u""_s, 0},
        {u"5620OO"_s, F::NotNumber, u""_s, 0},
        {u"1OOOOO"_s, F::NotNumber, u""_s, 0},
        {u"l17.05"_s, F::NotNumber, u""_s, 0},
        {u"1.2.3"_s, F::NotNumber, u""_s, 0},
        {u"-"_s, F::NotNumber, u""_s, 0},
        {u"."_s, F::NotNumber, u""_s, 0},
        {u"--5"_s, F::NotNumber, u""_s, 0},
        {u"5-"_s, F::NotNumber, u""_s, 0},
        {u"1e"_s, F::NotNumber, u""_s, 0},
        {u"1e+"_s, F::NotNumber, u""_s, 0},
        {u"±5"_s, F::NotNumber, u""_s, 0},
        {u"5%"_s, F::NotNumber, u""_s, 0},
        {u"1 a"_s, F::NotNumber, u""_s, 0},
        {u"&H10"_s, F::NotNumber, u""_s, 0},
        {u"1D3"_s, F::NotNumber, u""_s, 0},
        {u"1E309"_s, F::BeyondRange, u""_s, 0},
        {u"1e999"_s, F::BeyondRange, u""_s, 0},
        {u"-1E400"_s, F::BeyondRange, u""_s, 0},
        {u"1.5E309"_s, F::BeyondRange, u""_s, 0},
        {u"2.5e-400"_s, F::None, u"2.5e-400"_s, 0},
        {u"0.000001e-318"_s, F::None, u"0.000001e-318"_s, 0},
        {u"1.8e308"_s, F::BeyondRange, u""_s, 0},
        {u"4.9406564584124654e-324"_s, F::None, u"4.9406564584124654e-324"_s, 4.9406564584124654e-324},
        {u"123456789012345678901234"_s, F::None, u"123456789012345678901234"_s, 123456789012345678901234.0},
        // CR and LF around a number are blanks; so are the thin and narrow
        // no-break spaces, which inside a number are blanks inside.
        {u"\r\n12.5\r\n"_s, F::None, u"12.5"_s, 12.5},
        {u"\u2009 12\u202F"_s, F::None, u"12"_s, 12},
        {u"1\r\n2"_s, F::BlankInside, u""_s, 0},
        {u"656\u2009256.123"_s, F::BlankInside, u""_s, 0},
        {u"1\u202F000"_s, F::BlankInside, u""_s, 0},
        // A blank between the sign and the digits.
        {u"- 5"_s, F::NotNumber, u""_s, 0},
        {u"+\u30005"_s, F::NotNumber, u""_s, 0},
        {u"1000,"_s, F::NotNumber, u""_s, 0},
        {u"1, 000"_s, F::CommaInside, u""_s, 0},
    };
    for (const NumberLine& c : cases) {
        const NumberReading r = ReadNumber(c.typed);
        EXPECT_EQ(r.fault, c.fault) << c.typed.toStdString();
        EXPECT_EQ(r.plain(), c.plain) << c.typed.toStdString();
        EXPECT_EQ(r.value, c.value) << c.typed.toStdString();
    }
}

TEST(TypedReading, ALongNumberKeepsItsDigits)
{
    const QString digits = u"1234567890123456789012345678901234567890123456789012345678901234567890.5"_s;
    const NumberReading r = ReadNumber(digits);
    ASSERT_TRUE(r.reads());
    EXPECT_EQ(r.plain(), digits);
    EXPECT_DOUBLE_EQ(r.value, 1.2345678901234568e69);
    EXPECT_EQ(ReadNumber(digits + u"x"_s).fault, TypedFault::NotNumber);
}

TEST(TypedReading, TableCellsReadThousandsInGroupsOfThree)
{
    using F = TypedFault;
    const NumberLine cases[] = {
        {u"1,000"_s, F::None, u"1000"_s, 1000},
        {u"12,500.5"_s, F::None, u"12500.5"_s, 12500.5},
        {u"-1,234,567"_s, F::None, u"-1234567"_s, -1234567},
        {u" 2,500 "_s, F::None, u"2500"_s, 2500},
        {u"1,0"_s, F::CommaInside, u""_s, 0},
        {u"1000,000"_s, F::CommaInside, u""_s, 0},
        {u",100"_s, F::NotNumber, u""_s, 0},
        {u"1,000.5.2"_s, F::NotNumber, u""_s, 0},
        {u"ab"_s, F::NotNumber, u""_s, 0},
        {u"7"_s, F::None, u"7"_s, 7},
        // A first group never starts with 0: a decimal comma.
        {u"0,500"_s, F::CommaInside, u""_s, 0},
        {u"-0,001"_s, F::CommaInside, u""_s, 0},
        {u"012,500"_s, F::CommaInside, u""_s, 0},
        {u"1，000"_s, F::None, u"1000"_s, 1000},
        {u"1﹐000"_s, F::None, u"1000"_s, 1000},
    };
    for (const NumberLine& c : cases) {
        const NumberReading r = ReadTableCell(c.typed);
        EXPECT_EQ(r.fault, c.fault) << c.typed.toStdString();
        EXPECT_EQ(r.plain(), c.plain) << c.typed.toStdString();
        EXPECT_EQ(r.value, c.value) << c.typed.toStdString();
    }
}

TEST(TypedReading, FaultAndBoxWords)
{
    EXPECT_EQ(TypedFaultWords(ReadNumber(u"5620OO"_s).fault), u"不是一个数"_s);
    EXPECT_EQ(TypedFaultWords(ReadNumber(u"656 256.123"_s).fault), u"中间有空格，不是一个数"_s);
    EXPECT_EQ(TypedFaultWords(ReadNumber(u"1,000"_s).fault), u"中间有逗号，不是一个数"_s);
    EXPECT_EQ(TypedFaultWords(ReadNumber(u""_s).fault), u"没有输入数值"_s);
    EXPECT_EQ(TypedFaultWords(ReadNumber(u"1E309"_s).fault), u"超出了数值范围"_s);

    const NumberBox plainBox{false, false, 6};
    EXPECT_EQ(NumberBoxRefusal(ReadNumber(u"656256.123"_s), plainBox), u""_s);
    EXPECT_EQ(NumberBoxRefusal(ReadNumber(u"+656256.123"_s), plainBox), u""_s);
    EXPECT_EQ(NumberBoxRefusal(ReadNumber(u"-5"_s), plainBox), u"不能为负数"_s);
    EXPECT_EQ(NumberBoxRefusal(ReadNumber(u"5e5"_s), plainBox), u"不能写成指数形式"_s);
    EXPECT_EQ(NumberBoxRefusal(ReadNumber(u"38656256.123"_s), plainBox), u"整数部分最多 6 位"_s);
    EXPECT_EQ(NumberBoxRefusal(ReadNumber(u"abc"_s), plainBox), u"不是一个数"_s);
    EXPECT_EQ(NumberBoxRefusal(ReadNumber(u"5e5"_s), NumberBox{}), u""_s);

    EXPECT_EQ(BoxRefusal(u"北X"_s, u"439177O.000"_s, u"不是一个数"_s), u"北X“439177O.000”不是一个数"_s);
    EXPECT_EQ(BoxRefusal(u"N"_s, u" 　"_s, u"没有输入数值"_s), u"N没有输入数值"_s);
    // Zeros in front are no digits of the number.
    EXPECT_EQ(NumberBoxRefusal(ReadNumber(u"0656256.123"_s), plainBox), u""_s);
    EXPECT_EQ(NumberBoxRefusal(ReadNumber(u"00000000.5"_s), plainBox), u""_s);
    EXPECT_EQ(NumberBoxRefusal(ReadNumber(u"-0001234567"_s), NumberBox{true, false, 6}), u"整数部分最多 6 位"_s);
    // Boxes of whole numbers and of a fixed number of decimals.
    const NumberBox wholeBox{true, false, 2, 0};
    EXPECT_EQ(NumberBoxRefusal(ReadNumber(u"-39"_s), wholeBox), u""_s);
    EXPECT_EQ(NumberBoxRefusal(ReadNumber(u"39."_s), wholeBox), u""_s);
    EXPECT_EQ(NumberBoxRefusal(ReadNumber(u"39.5"_s), wholeBox), u"不能有小数"_s);
    EXPECT_EQ(NumberBoxRefusal(ReadNumber(u"26.1234"_s), NumberBox{false, false, 2, 3}), u"小数部分最多 3 位"_s);
    EXPECT_EQ(NumberBoxRefusal(ReadNumber(u"26.123"_s), NumberBox{false, false, 2, 3}), u""_s);
    // A box that limits its digits or takes whole numbers takes no exponent,
    // even where it takes one otherwise: the digits as written decide.
    const struct {
        QString typed;
        NumberBox box;
    } exponents[] = {
        {u"25e-1"_s, NumberBox{true, true, -1, 0}},  // 2.5: no whole number
        {u"3.9e1"_s, NumberBox{true, true, -1, 0}},  // 39: a whole number, written with a fraction
        {u"15e-1"_s, NumberBox{false, true, -1, 0}},
        {u"1e10"_s, NumberBox{true, true, 6, -1}},   // one integer digit written, eleven meant
        {u"1e-1"_s, NumberBox{true, true, -1, 3}},
    };
    for (const auto& e : exponents)
        EXPECT_EQ(NumberBoxRefusal(ReadNumber(e.typed), e.box), u"不能写成指数形式"_s) << e.typed.toStdString();
    EXPECT_EQ(NumberBoxRefusal(ReadNumber(u"1e10"_s), NumberBox{}), u""_s);
}

TEST(TypedReading, ListsSplitAtCommasAndTablesAtTabs)
{
    EXPECT_EQ(SplitListItems(u"1, 2，3﹐ 4"_s), (QStringList{u"1"_s, u" 2"_s, u"3"_s, u" 4"_s}));
    EXPECT_EQ(SplitListItems(u"12 8 30.5"_s), (QStringList{u"12 8 30.5"_s}));
    EXPECT_EQ(SplitListItems(u"5,"_s), (QStringList{u"5"_s, u""_s}));
    EXPECT_EQ(SplitListItems(u""_s), (QStringList{u""_s}));
    EXPECT_EQ(SplitTableCells(u"1,000\t2\t"_s), (QStringList{u"1,000"_s, u"2"_s, u""_s}));
    EXPECT_EQ(SplitTableCells(u"1 2,3"_s), (QStringList{u"1 2,3"_s}));
}

namespace {

struct AngleLine {
    QString typed;
    AngleNotation plain;
    AngleFault fault;
    double degrees, minutes, seconds;
    bool negative;
};

} // namespace

TEST(TypedReading, AnglesReadInTheGridsForms)
{
    using A = AngleFault;
    constexpr AngleNotation P = AngleNotation::Packed, D = AngleNotation::Decimal;
    const AngleLine cases[] = {
        {u"117°45′14.1234″"_s, P, A::None, 117, 45, 14.1234, false},
        {u"117°45'14.1234\""_s, P, A::None, 117, 45, 14.1234, false},
        {u"39°59′59.90000\""_s, P, A::None, 39, 59, 59.9, false},
        {u"39°59'59.9''"_s, P, A::None, 39, 59, 59.9, false},
        {u"-39°39′20″"_s, P, A::None, 39, 39, 20, true},
        {u"117° 45′ 14″"_s, P, A::None, 117, 45, 14, false},
        {u"117°45′14"_s, P, A::None, 117, 45, 14, false},
        {u"117°45"_s, P, A::None, 117, 45, 0, false},
        {u"117.5°"_s, P, A::None, 117.5, 0, 0, false},
        {u"117°45.5′"_s, P, A::None, 117, 45.5, 0, false},
        {u"１１７°４５′"_s, P, A::None, 117, 45, 0, false},
        {u"39:59:59.9"_s, D, A::None, 39, 59, 59.9, false},
        {u"-39：59"_s, D, A::None, 39, 59, 0, true},
        {u"117.4515857"_s, P, A::None, 117, 45, 15.857, false},
        {u"39.5"_s, P, A::None, 39, 50, 0, false},
        {u"-0.0030"_s, P, A::None, 0, 0, 30, true},
        {u"117.4515857"_s, D, A::None, 117.4515857, 0, 0, false},
        {u"-45.5"_s, D, A::None, 45.5, 0, 0, true},
        // The written marks: 度分秒 (the usual Chinese writing) and d, m, s
        // were refused while °′″ and their look-alikes read.
        {u"117度45分14.1234秒"_s, P, A::None, 117, 45, 14.1234, false},
        {u"-39度39分"_s, D, A::None, 39, 39, 0, true},
        {u"117度45分14"_s, P, A::None, 117, 45, 14, false},
        {u"117d45m14.1234s"_s, P, A::None, 117, 45, 14.1234, false},
        {u"117D45M14.1234S"_s, D, A::None, 117, 45, 14.1234, false},
        {u"117d 45m"_s, P, A::None, 117, 45, 0, false},
        {u"117d"_s, P, A::None, 117, 0, 0, false},
        {u"117°45m"_s, P, A::None, 117, 45, 0, false},
        {u"117分45度"_s, P, A::MarkOrder, 0, 0, 0, false},
        {u"117度4514秒"_s, P, A::MarkOrder, 0, 0, 0, false},
        // Elsewhere d, m and s are letters: no angle.
        {u"45m"_s, P, A::NotAngle, 0, 0, 0, false},
        {u"12.5m"_s, D, A::NotAngle, 0, 0, 0, false},
        {u"P12d"_s, P, A::NotAngle, 0, 0, 0, false},
        {u"117d45x"_s, P, A::NotAngle, 0, 0, 0, false},
        {u"d45m"_s, P, A::NotAngle, 0, 0, 0, false},
        // Typos: never another angle.
        {u"39°39′2O.0000″"_s, P, A::PieceNotNumber, 0, 0, 0, false},
        {u"117°5959.999999″"_s, P, A::MarkOrder, 0, 0, 0, false},
        {u"117°4514″"_s, P, A::MarkOrder, 0, 0, 0, false},
        {u"39°3926″"_s, P, A::MarkOrder, 0, 0, 0, false},
        {u"117°45′14.1.2″"_s, P, A::PieceNotNumber, 0, 0, 0, false},
        {u"1°2°3°"_s, P, A::MarkOrder, 0, 0, 0, false},
        {u"--117°45′"_s, P, A::PieceNotNumber, 0, 0, 0, false},
        {u"45′14″"_s, P, A::MarkOrder, 0, 0, 0, false},
        {u"117°75′"_s, P, A::PieceOver60, 0, 0, 0, false},
        {u"117°45′60″"_s, P, A::PieceOver60, 0, 0, 0, false},
        {u"117°4514"_s, P, A::PieceOver60, 0, 0, 0, false},
        {u"117.5°30′"_s, P, A::FractionNotLast, 0, 0, 0, false},
        {u"117°45′14″5"_s, P, A::MarkOrder, 0, 0, 0, false},
        {u"°′"_s, P, A::NotAngle, 0, 0, 0, false},
        {u"1 17°"_s, P, A::PieceNotNumber, 0, 0, 0, false},
        {u"117°4 5′"_s, P, A::PieceNotNumber, 0, 0, 0, false},
        {u"39:59:59:1"_s, P, A::NotAngle, 0, 0, 0, false},
        {u"39:75"_s, P, A::PieceOver60, 0, 0, 0, false},
        {u"39::5"_s, P, A::PieceNotNumber, 0, 0, 0, false},
        {u"39°59:00"_s, P, A::NotAngle, 0, 0, 0, false},
        {u"117.7500"_s, P, A::PieceOver60, 0, 0, 0, false},
        {u"117.4575"_s, P, A::PieceOver60, 0, 0, 0, false},
        {u"1E2"_s, P, A::NotAngle, 0, 0, 0, false},
        {u"117.45 15"_s, P, A::NotAngle, 0, 0, 0, false},
        // Below 60 as written, though the nearest double is 60.
        {u"0°0′59.99999999999999999″"_s, P, A::None, 0, 0, 60, false},
        {u"39:59.99999999999999999"_s, P, A::None, 39, 60, 0, false},
        {u"117.455999999999999999999999"_s, P, A::None, 117, 45, 60, false},
        {u"0°0′60.00000000000000001″"_s, P, A::PieceOver60, 0, 0, 0, false},
        // A piece without a digit.
        {u"117°.′"_s, P, A::PieceNotNumber, 0, 0, 0, false},
        {u"117°45′.″"_s, P, A::PieceNotNumber, 0, 0, 0, false},
        // A blank between the sign and the degrees, as in a number.
        {u"- 117°45′"_s, P, A::PieceNotNumber, 0, 0, 0, false},
        {u"-\u300039:59"_s, P, A::PieceNotNumber, 0, 0, 0, false},
        {u"- 117.45"_s, P, A::NotAngle, 0, 0, 0, false},
        {u"- 45.5"_s, D, A::NotAngle, 0, 0, 0, false},
        {u"\r\n-117°45′\r\n"_s, P, A::None, 117, 45, 0, true},
        {u"5620OO"_s, D, A::NotAngle, 0, 0, 0, false},
        {u"1E309"_s, D, A::BeyondRange, 0, 0, 0, false},
        {u""_s, P, A::Empty, 0, 0, 0, false},
    };
    for (const AngleLine& c : cases) {
        const AngleReading a = ReadAngle(c.typed, c.plain);
        EXPECT_EQ(a.fault, c.fault) << c.typed.toStdString();
        EXPECT_DOUBLE_EQ(a.degrees, c.degrees) << c.typed.toStdString();
        EXPECT_DOUBLE_EQ(a.minutes, c.minutes) << c.typed.toStdString();
        EXPECT_NEAR(a.seconds, c.seconds, 1e-9) << c.typed.toStdString();
        EXPECT_EQ(a.negative, c.negative) << c.typed.toStdString();
    }
    EXPECT_DOUBLE_EQ(ReadAngle(u"-39°30′"_s, AngleNotation::Packed).value(), -39.5);
    for (const char16_t* marked : {u"39°", u"39度30分", u"39d30m", u"39:30", u"39°30′15″ "})
        EXPECT_TRUE(HoldsAngleMarks(QStringView(marked))) << QString::fromUtf16(marked).toStdString();
    for (const char16_t* plain : {u"39.3", u"12m", u"P12d", u"5e3", u"K1+200 左"})
        EXPECT_FALSE(HoldsAngleMarks(QStringView(plain))) << QString::fromUtf16(plain).toStdString();
    for (const char16_t* ends : {u"45°", u"45度30分", u"45d30m ", u"45°30′15″"})
        EXPECT_TRUE(EndsWithAngleMark(QStringView(ends))) << QString::fromUtf16(ends).toStdString();
    for (const char16_t* open : {u"45°3", u"45", u"12m", u""})
        EXPECT_FALSE(EndsWithAngleMark(QStringView(open))) << QString::fromUtf16(open).toStdString();
    EXPECT_EQ(AngleFaultWords(ReadAngle(u"117°4514″"_s, AngleNotation::Packed).fault),
              u"的度、分、秒符号缺少或次序不对（应为 度°分′秒″）"_s);
    EXPECT_EQ(AngleFaultWords(ReadAngle(u"117°75′"_s, AngleNotation::Packed).fault), u"的分或秒不小于 60"_s);
}

TEST(TypedReading, PackedDegreesKeepTheDigitsAsWritten)
{
    constexpr AngleNotation P = AngleNotation::Packed, D = AngleNotation::Decimal;
    const struct {
        QString typed;
        AngleNotation plain;
        double packed;
    } cases[] = {
        {u"117°45′14.1234″"_s, P, 117.45141234},
        {u"117.4515857"_s, P, 117.4515857},
        {u"117.5959999999"_s, P, 117.5959999999},
        {u"-39°30′"_s, P, -39.30},
        {u"117.5°"_s, P, 117.30},
        {u"117°45.5′"_s, P, 117.4530},
        {u"39:59:59.99999999999999"_s, P, 40.0}, // 15 digits make the seconds 60: carried
        {u"117.4515857"_s, D, 117.270570852},
        {u"117°4514″"_s, P, 0.0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PackedDegrees(ReadAngle(c.typed, c.plain)), c.packed) << c.typed.toStdString();

    for (const QString& marked : {u"117°"_s, u"39:59"_s, u"117'45"_s, u"45″"_s, u"°"_s})
        EXPECT_TRUE(HoldsAngleMarks(marked)) << marked.toStdString();
    for (const QString& plain : {u"117.45"_s, u"-1e3"_s, u"abc"_s, u""_s})
        EXPECT_FALSE(HoldsAngleMarks(plain)) << plain.toStdString();
}

// The value never depends on the process locale: under a decimal comma a
// number beyond the double range is still beyond it, never its first digits.
TEST(TypedReading, NumbersReadAlikeUnderADecimalComma)
{
    const test::CommaDecimalLocale comma;
    if (!test::CommaDecimalLocale::HasDecimalComma())
        GTEST_SKIP() << "no locale with a decimal comma could be installed or made";
    const struct {
        QString typed;
        TypedFault fault;
        double value;
    } cases[] = {
        {u"1.5E309"_s, TypedFault::BeyondRange, 0},
        {u"9.9e999"_s, TypedFault::BeyondRange, 0},
        {u"-1.5e309"_s, TypedFault::BeyondRange, 0},
        {u"2.5e-400"_s, TypedFault::None, 0},
        {u"123456789012345678901234.5"_s, TypedFault::None, 123456789012345678901234.5},
        {u"0.1234567890123456789012"_s, TypedFault::None, 0.1234567890123456789012},
        {u"4391819.316"_s, TypedFault::None, 4391819.316},
    };
    for (const auto& c : cases) {
        const NumberReading r = ReadNumber(c.typed);
        EXPECT_EQ(r.fault, c.fault) << c.typed.toStdString();
        EXPECT_EQ(r.value, c.value) << c.typed.toStdString();
        EXPECT_EQ(ReadTableCell(c.typed).fault, c.fault) << c.typed.toStdString();
    }
    EXPECT_EQ(ReadAngle(u"117°45′1.5e309″"_s, AngleNotation::Packed).fault, AngleFault::PieceNotNumber);
    EXPECT_EQ(ReadAngle(u"1.5E309"_s, AngleNotation::Decimal).fault, AngleFault::BeyondRange);
    EXPECT_EQ(ReadAngle(u"117°45′14.12345678901234567890123″"_s, AngleNotation::Packed).seconds, 14.12345678901234567890123);
}

// The reading carries the calculation number from its own digits: the 28-digit
// decimal where it keeps the digits, else the double, as the core's
// ToCalcNumber takes the text in the high-precision setting.
TEST(TypedReading, TheReadingCarriesTheCalculationNumber)
{
    const struct {
        QString typed;
        const char* decimal; // nullptr: no decimal holds it
        bool isDecimal;      // number() is the decimal (else the double)
    } cases[] = {
        {u"4391819.316000000003"_s, "4391819.316000000003", true},
        {u" －１２.５０ "_s, "-12.5", true},
        {u"1.5E3"_s, "1500", true},
        {u"2e-5"_s, "0.00002", true},
        {u"-0"_s, "0", true},
        {u"0.0000000000000000000000000001"_s, "0.0000000000000000000000000001", true},
        {u"0.00000000000000000000000012345678"_s, "0.0000000000000000000000001235", false},
        {u"1.000000000000000000000000000000"_s, "1", true},
        {u"79228162514264337593543950335"_s, "79228162514264337593543950335", false},
        {u"79228162514264337593543950336"_s, nullptr, false},
        {u"1e-40"_s, "0", false},
        {u"1e300"_s, nullptr, false},
        {u"12345678901234567890123.456789"_s, "12345678901234567890123.456789", true},
    };
    for (const auto& c : cases) {
        const NumberReading r = ReadNumber(c.typed);
        ASSERT_TRUE(r.reads()) << c.typed.toStdString();
        const std::optional<Decimal> d = r.decimal();
        EXPECT_EQ(d.has_value(), c.decimal != nullptr) << c.typed.toStdString();
        if (d && c.decimal) {
            EXPECT_EQ(d->toText(), QString::fromLatin1(c.decimal)) << c.typed.toStdString();
        }
        const CalcValue n = r.number();
        EXPECT_EQ(n.isDecimal(), c.isDecimal) << c.typed.toStdString();
        if (!c.isDecimal) {
            EXPECT_EQ(n.dbl(), r.value) << c.typed.toStdString();
        }
    }
    // Texts that are their decimal's own text, and some that are not.
    for (const QString& own : {u"-12.5"_s, u"0.25"_s, u"30"_s, u"0"_s, u"-0.5"_s})
        EXPECT_TRUE(ReadNumber(own).isDecimalText()) << own.toStdString();
    for (const QString& other : {u"12.50"_s, u"007"_s, u".5"_s, u"5."_s, u"-0"_s, u"+5"_s, u"1e3"_s, u" 5"_s, u"１２"_s,
                                 u"0.0"_s, u"1O"_s})
        EXPECT_FALSE(ReadNumber(other).isDecimalText()) << other.toStdString();
    EXPECT_FALSE(ReadTableCell(u"1,000"_s).isDecimalText());
    EXPECT_TRUE(ReadNumber(u"1O"_s).number().isEmpty());
    EXPECT_FALSE(ReadNumber(u"1O"_s).decimal().has_value());
}

// Over many plain number texts the reading's calculation number is what the
// core's ToCalcNumber makes of the text, in both settings: kind, value and the
// trust it leaves.
TEST(TypedReading, TheCalculationNumberIsToCalcNumbers)
{
    std::mt19937 random(5406);
    auto pick = [&random](int n) { return int(random() % unsigned(n)); };
    const short savedPrecision = HighPrecision;
    for (int i = 0; i < 20000; ++i) {
        QString t;
        if (pick(4) == 0)
            t += u'-';
        const int whole = pick(5) == 0 ? 0 : 1 + pick(pick(4) == 0 ? 32 : 12);
        for (int k = 0; k < whole; ++k)
            t += QChar(u'0' + (k == 0 && pick(3) != 0 ? 1 + pick(9) : pick(10)));
        if (whole == 0 || pick(2) == 0) {
            t += u'.';
            const int decimals = (whole == 0 ? 1 : 0) + pick(pick(4) == 0 ? 34 : 10);
            for (int k = 0; k < decimals; ++k)
                t += QChar(u'0' + pick(10));
        }
        if (pick(4) == 0)
            t += u'E' + QString::number(pick(90) - 45);
        HighPrecision = pick(5) == 0 ? 0 : -1;
        const NumberReading r = ReadNumber(t);
        ASSERT_TRUE(r.reads()) << t.toStdString();
        ResetCalcState();
        const CalcValue expected = ToCalcNumber(CalcValue(t));
        const int trustExpected = ResultSignificantDigits;
        ResetCalcState();
        const CalcValue got = CalcNumberOfReading(r);
        EXPECT_EQ(ResultSignificantDigits, trustExpected) << t.toStdString();
        ASSERT_EQ(got.kind(), expected.kind()) << t.toStdString();
        if (r.isDecimalText()) {
            EXPECT_EQ(r.decimal()->toText(), t) << t.toStdString();
        }
        if (got.isDecimal()) {
            EXPECT_EQ(got.decimal().toText(), expected.decimal().toText()) << t.toStdString();
            EXPECT_EQ(got.decimal().scale(), expected.decimal().scale()) << t.toStdString();
        } else {
            EXPECT_EQ(got.dbl(), expected.dbl()) << t.toStdString();
        }
    }
    HighPrecision = savedPrecision;
    ResetCalcState();
}
