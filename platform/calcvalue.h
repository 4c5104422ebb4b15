#pragma once
// The tagged value that the calculation routines pass around: empty, 16-bit or
// 32-bit integer, double, decimal or text, with the platform's mixing rules:
// a decimal with anything numeric gives a decimal (a double or text operand
// enters through the double's 15-digit text; beyond the decimal range that
// throws), a double with an integer a double; a text operand is read strictly as
// a double (blanks around allowed), two texts included; empty counts as the
// 16-bit 0. Two integers stay integers: 16-bit while both are 16-bit and the
// result fits, else 32-bit while it fits, else a double; "/" of two integers is a
// double.
#include <QString>
#include <cstdint>
#include <variant>

#include "platform/decimal.h"
#include "platform/doubles.h"

namespace qy {

class CalcValue {
public:
    enum class Kind { Empty, Int16, Int32, Double, Decimal, Text };

    CalcValue() = default;
    static CalcValue int16(std::int16_t v) { CalcValue c; c.v_ = v; return c; }
    CalcValue(std::int32_t v) : v_(v) {}
    CalcValue(double v) : v_(v) {}
    CalcValue(const Decimal& d) : v_(d) {}
    CalcValue(const QString& t) : v_(t) {}
    CalcValue(const char* t) : v_(QString::fromUtf8(t)) {}

    Kind kind() const { return static_cast<Kind>(v_.index()); }
    bool isEmpty() const { return kind() == Kind::Empty; }
    bool isDecimal() const { return kind() == Kind::Decimal; }
    bool isDouble() const { return kind() == Kind::Double; }
    bool isText() const { return kind() == Kind::Text; }
    bool isInteger() const { return kind() == Kind::Int16 || kind() == Kind::Int32; }

    // The text of the value, as the platform converts it: decimal text form,
    // double 15-digit form, integers plainly, "" for empty, texts as they are.
    QString toText() const;
    // Numeric readings; a text reads strictly as a number (throws InvalidText).
    double toDouble() const;
    Decimal toDecimal() const; // doubles through their 15-digit text, texts by the
                               // strict decimal reading; throws on range
    std::int32_t toInt32() const;

    const Decimal& decimal() const { return std::get<Decimal>(v_); }
    double dbl() const { return std::get<double>(v_); }
    const QString& text() const { return std::get<QString>(v_); }

    // Arithmetic by the mixing rules; errors throw NumberError.
    friend CalcValue operator+(const CalcValue& a, const CalcValue& b);
    friend CalcValue operator-(const CalcValue& a, const CalcValue& b);
    friend CalcValue operator*(const CalcValue& a, const CalcValue& b);
    friend CalcValue operator/(const CalcValue& a, const CalcValue& b);
    CalcValue operator-() const;
    // Compares values (a decimal with a double: the double by its 15-digit text when
    // the decimal holds that text exactly, else as doubles). Throws on a non-numeric text.
    friend int Compare(const CalcValue& a, const CalcValue& b);
    friend bool operator==(const CalcValue& a, const CalcValue& b) { return Compare(a, b) == 0; }
    friend bool operator<(const CalcValue& a, const CalcValue& b) { return Compare(a, b) < 0; }
    friend bool operator>(const CalcValue& a, const CalcValue& b) { return Compare(a, b) > 0; }
    friend bool operator<=(const CalcValue& a, const CalcValue& b) { return Compare(a, b) <= 0; }
    friend bool operator>=(const CalcValue& a, const CalcValue& b) { return Compare(a, b) >= 0; }

private:
    std::variant<std::monostate, std::int16_t, std::int32_t, double, Decimal, QString> v_;
};

} // namespace qy
