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
