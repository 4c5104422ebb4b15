#pragma once
// The 28-digit scaled decimal: sign, 96-bit unsigned magnitude, scale 0..28,
// value = magnitude / 10^scale. Every result that does not fit is rounded half to
// even to the largest scale at which its magnitude fits in 96 bits; a non-zero
// result smaller than half of 1E-28 becomes 0; overflow and division by zero throw
// NumberError.
#include <QString>
#include <QStringView>
#include <compare>
#include <cstdint>

#include "platform/numbererror.h"

namespace qy {

class Decimal {
public:
    constexpr Decimal() = default;
    static Decimal fromInt(std::int64_t v);
    // Strict reading of a whole text (blanks around, sign, digits with one ".",
    // optional exponent "E"); anything else throws InvalidText. Extra digits are rounded.
    static Decimal fromText(QStringView text);
    // Through the double's 15-significant-digit text; throws Overflow beyond range.
    static Decimal fromDouble(double v);
    // The same when that text fits the decimal without rounding (in range, no
    // digit beyond the 28th decimal); false otherwise, `out` then untouched.
    static bool fromDoubleExactly(double v, Decimal& out);
    // Raw parts, for tests and serialisation.
    static Decimal fromParts(std::uint32_t lo, std::uint32_t mid, std::uint32_t hi, int scale, bool negative);

    // Plain text: "-", integer digits ("0" when none), "." and the fraction digits
    // without trailing zeros; zero is "0"; never an exponent.
    QString toText() const;
    // The same text written to `out` (at most 32 characters); returns its length.
    int writeText(char16_t out[64]) const;
    // The magnitude's decimal digits without leading zeros ("0" for zero), at
    // most 29, written to `out`; returns their count. value = digits / 10^scale.
    int magnitudeDigits(char out[40]) const;
    double toDouble() const;
    // Half-to-even rounding to an integer; throws Overflow beyond the type.
    std::int16_t toInt16() const;
    std::int32_t toInt32() const;
    std::int64_t toInt64() const;

    bool isZero() const { return lo_ == 0 && mid_ == 0 && hi_ == 0; }
    bool isNegative() const { return negative_ && !isZero(); }
    int scale() const { return scale_; }
    std::uint32_t lo() const { return lo_; }
    std::uint32_t mid() const { return mid_; }
    std::uint32_t hi() const { return hi_; }

    Decimal operator-() const;
    friend Decimal operator+(const Decimal& a, const Decimal& b);
    friend Decimal operator-(const Decimal& a, const Decimal& b);
    friend Decimal operator*(const Decimal& a, const Decimal& b);
    friend Decimal operator/(const Decimal& a, const Decimal& b);
    // The product and the quotient as the operators give them; `rounded` tells
    // whether rounding changed the exact result.
    static Decimal multiply(const Decimal& a, const Decimal& b, bool& rounded);
    static Decimal divide(const Decimal& a, const Decimal& b, bool& rounded);
    friend std::strong_ordering operator<=>(const Decimal& a, const Decimal& b);
    friend bool operator==(const Decimal& a, const Decimal& b);

    Decimal abs() const;
    Decimal truncated() const;              // toward zero (Fix)
    Decimal floored() const;                // toward minus infinity (Int)
    Decimal roundedEven(int places) const;  // half to even at `places` decimals (Round)
    Decimal roundedAway(int places) const;  // half away from zero (pattern formats)

    static Decimal maxValue(); // 79228162514264337593543950335

private:
    friend struct DecimalAccess; // the arithmetic in decimal.cpp
    std::uint32_t lo_ = 0, mid_ = 0, hi_ = 0;
    std::uint8_t scale_ = 0;
    bool negative_ = false;
};

} // namespace qy
