#include <gtest/gtest.h>

#include <random>

#include "core/engine.h"
#include "core/numbers.h"
#include "tests/support/core_fixtures.h"

using namespace qy;

namespace {

// The tag, the text and, for a decimal, its scale: two numbers that agree here
// behave alike in every later operation.
QString Exactly(const CalcValue& v)
{
    QString s = test::Show(v);
    if (v.isDecimal())
        s += QStringLiteral(" scale ") + QString::number(v.decimal().scale());
    return s;
}

// What reading the value's text back with ToCalcNumber gives, with the trust
// and the log that reading leaves.
QString ReadThroughText(const CalcValue& v)
{
    ResetCalcState();
    const CalcValue n = ToCalcNumber(CalcValue(ValueText(v)));
    return Exactly(n) + QStringLiteral(" trust ") + QString::number(ResultSignificantDigits) + CalcErrorLog;
}

QString ReadBack(const CalcValue& v)
{
    ResetCalcState();
    const CalcValue n = ToCalcNumberOfText(v);
    return Exactly(n) + QStringLiteral(" trust ") + QString::number(ResultSignificantDigits) + CalcErrorLog;
}

} // namespace

TEST(NumberTextReadBack, GivesWhatReadingTheTextGives)
{
    const CalcValue values[] = {
        Decimal::fromParts(70, 0, 0, 1, false),  // 7.0
        Decimal::fromParts(0, 0, 0, 3, true),    // a zero with a scale and a sign
        Decimal::fromText(u"-0.235"),
        Decimal::fromInt(1) / Decimal::fromInt(3), // 28 decimals
        Decimal::fromText(u"0.0000000000000000000000000001"),
        Decimal::fromText(u"-0.0000000000000000000000001234"),
        Decimal::fromText(u"79228162514263999999999999999"),  // the largest below the top
        Decimal::fromText(u"79228162514264000000000000000"),  // at the top: the text is read
        Decimal::maxValue(),
        Decimal::fromText(u"50000000000000000000000000000"),
        1e-30,
        0.1,
        QStringLiteral(" 12abc "),
        CalcValue(),
    };
    for (const short hp : {short(-1), short(0)}) {
        test::ScopedHighPrecision setting(hp);
        for (const CalcValue& v : values)
            EXPECT_EQ(ReadBack(v), ReadThroughText(v)) << Exactly(v).toStdString() << " setting " << hp;
    }

    // Decimals of every size and scale, trailing zeros included.
    test::ScopedHighPrecision setting(-1);
    std::mt19937 random(20240517);
    for (int i = 0; i < 3000; ++i) {
        const int width = static_cast<int>(random() % 4); // how many 32-bit parts are used
        const std::uint32_t lo = width > 0 ? random() : 0;
        const std::uint32_t mid = width > 1 ? random() : 0;
        const std::uint32_t hi = width > 2 ? random() : 0;
        Decimal d = Decimal::fromParts(lo, mid, hi, static_cast<int>(random() % 29), random() % 2 == 0);
        if (random() % 3 == 0) // scaled up by a power of ten, when that fits
            try {
                d = d * Decimal::fromParts(1000, 0, 0, 3, false);
            } catch (const NumberError&) {
            }
        EXPECT_EQ(ReadBack(d), ReadThroughText(d)) << Exactly(d).toStdString();
    }
}

// A text that IsOwnDecimalText accepts reads and writes back as itself, with
// nothing logged and the trust untouched; the near misses are refused.
TEST(NumberTextReadBack, OwnDecimalTextsReadBackAsThemselves)
{
    test::ScopedHighPrecision setting(-1);
    const auto readsBackAsItself = [](const QString& t) {
        ResetCalcState();
        const QString back = ValueText(ToCalcNumber(CalcValue(t)));
        return back == t && CalcErrorLog.isEmpty() && ResultSignificantDigits == 29;
    };
    const struct {
        const char16_t* text;
        bool own;
    } rows[] = {
        {u"0", true}, {u"30", true}, {u"-12.5", true}, {u"0.25", true}, {u"-0.0001", true},
        {u"1234567890123456789012345678", true},  // 28 digits
        {u"0.000000000000000000000000001", true}, // 28 digits with the leading 0
        {u"12345678901234567890123456789", false}, // 29 digits
        {u"-0", false}, {u"-0.0", false}, {u"0.0", false}, {u"1.50", false}, {u"007", false}, {u".5", false},
        {u"5.", false}, {u"+5", false}, {u"1E5", false}, {u" 5", false}, {u"5 ", false}, {u"", false},
        {u"-", false}, {u"1-2", false}, {u"1.2.3", false},
    };
    for (const auto& row : rows) {
        const QString t = QString::fromUtf16(row.text);
        EXPECT_EQ(IsOwnDecimalText(t), row.own) << t.toStdString();
        if (row.own) {
            EXPECT_TRUE(readsBackAsItself(t)) << t.toStdString();
        }
    }
    // Random literals: whatever is accepted reads back as itself.
    std::mt19937 random(20261215);
    int accepted = 0;
    for (int i = 0; i < 20000; ++i) {
        QString t;
        if (random() % 2)
            t += u'-';
        const int whole = 1 + int(random() % 15), fraction = int(random() % 16);
        for (int k = 0; k < whole; ++k)
            t += QChar(u'0' + char16_t(random() % (k == 0 && random() % 4 ? 2 : 10)));
        if (fraction > 0)
            t += u'.';
        for (int k = 0; k < fraction; ++k)
            t += QChar(u'0' + char16_t(random() % 10));
        if (IsOwnDecimalText(t)) {
            ++accepted;
            EXPECT_TRUE(readsBackAsItself(t)) << t.toStdString();
        }
    }
    EXPECT_GT(accepted, 5000);
    // Only the high-precision setting reads texts as decimals.
    test::ScopedHighPrecision doubles(0);
    EXPECT_FALSE(IsOwnDecimalText(u"30"));
}

// The view reading of a plain number gives ToCalcNumber's decimal, scale and
// all; other texts and the double setting are left to ToCalcNumber.
TEST(NumberTextReadBack, PlainTextsReadFromAViewAsToCalcNumberReadsThem)
{
    test::ScopedHighPrecision setting(-1);
    for (const char16_t* text : {u"0", u"-0", u"+12.50", u"007", u".5", u"5.", u"-0.000", u"1234567890123456789012345678",
                                 u"0.000000000000000000000000001", u"3456789.125"}) {
        const QString t = QString::fromUtf16(text);
        const std::optional<Decimal> d = PlainDecimalReading(t);
        ASSERT_TRUE(d.has_value()) << t.toStdString();
        const CalcValue n = ToCalcNumber(CalcValue(t));
        ASSERT_TRUE(n.isDecimal());
        EXPECT_EQ(d->toText(), n.decimal().toText()) << t.toStdString();
        EXPECT_EQ(d->scale(), n.decimal().scale()) << t.toStdString();
        EXPECT_EQ(d->isNegative(), n.decimal().isNegative()) << t.toStdString();
    }
    for (const char16_t* text : {u"", u"-", u".", u"1E5", u" 5", u"1,5", u"12345678901234567890123456789",
                                 u"0.0000000000000000000000000001", u"1.2.3"})
        EXPECT_FALSE(PlainDecimalReading(QString::fromUtf16(text)).has_value()) << QString::fromUtf16(text).toStdString();
    test::ScopedHighPrecision doubles(0);
    EXPECT_FALSE(PlainDecimalReading(u"5").has_value());
}
