#pragma once
#include "platform/text.h"
// Small text helpers shared by the expression routines (not part of the interface).
#include <QString>
#include <QVarLengthArray>

namespace qy::expr {

inline constexpr char16_t kFullWidthBlank = u'\u3000';
inline constexpr char16_t kPi = u'\u03A0';       // Π
inline constexpr char16_t kSmallPi = u'\u03C0';  // π
inline constexpr char16_t kE = u'\u0395';        // Ε
inline constexpr char16_t kSmallE = u'\u03B5';   // ε
inline constexpr char16_t kPerMille = u'\u2030'; // ‰
// A text that the tidying and the sign tidying take for "0".
inline const QString kExpressionError = QStringLiteral("算式错误");

// The core's notion of an empty text: it sorts before a single blank.
inline bool IsEmptyText(const QString& s) { return s.isEmpty() || s.at(0).unicode() < 0x20; }

inline bool IsDigit(char16_t c) { return c >= u'0' && c <= u'9'; }
inline bool IsUpperLetter(char16_t c) { return c >= u'A' && c <= u'Z'; }
inline bool IsAsciiLetter(char16_t c) { return IsUpperLetter(c) || (c >= u'a' && c <= u'z'); }
inline bool IsConstant(char16_t c) { return c == kPi || c == kE; }
inline bool IsSign(char16_t c) { return c == u'+' || c == u'-'; }
inline bool IsBinaryOperator(char16_t c)
{
    return IsSign(c) || c == u'*' || c == u'/' || c == u'\\' || c == u'^';
}

// Builds a text piece by piece in a local buffer (no per-character checks of a
// shared QString) and makes the QString once.
class TextBuilder {
public:
    explicit TextBuilder(qsizetype reserve = 0) { buf_.reserve(reserve); }
    void append(QChar c) { buf_.push_back(c.unicode()); }
    void append(QLatin1Char c) { buf_.push_back(char16_t(c.unicode())); }
    void append(QStringView s) { buf_.append(s.utf16(), s.size()); }
    void append(const QString& s) { append(QStringView(s)); }
    TextBuilder& operator+=(const QString& s)
    {
        append(s);
        return *this;
    }
    bool isEmpty() const { return buf_.isEmpty(); }
    qsizetype size() const { return buf_.size(); }
    QChar back() const { return QChar(buf_.back()); }
    void truncate(qsizetype n) { buf_.resize(n); }
    QStringView view() const { return QStringView(buf_.constData(), buf_.size()); }
    QString toString() const { return QString(reinterpret_cast<const QChar*>(buf_.constData()), buf_.size()); }

private:
    QVarLengthArray<char16_t, 256> buf_;
};

using qy::TrimBlanks; // blanks (U+0020) only, at both ends
// Removes every blank and every full-width blank.
QString RemoveBlanks(const QString& s);
// Upper-cases character by character (simple mapping; π, ε become Π, Ε; the
// length never changes, unlike QString::toUpper's full mapping of "ß").
QString UpperCase(const QString& s);
// " " + TidySigns(s) + " ", built at once.
QString PaddedTidySigns(const QString& s);
// " " + TrimBlanks(s) + " ", built at once.
QString PadTrimmed(const QString& s);
// `t` with its 0-based characters [from, to) replaced by `value`, in one allocation.
QString Splice(const QString& t, qsizetype from, qsizetype to, const QString& value);
// ReadNumberBackward(text, end) for the head of the text that ends at `end`: the
// number that ends `head`.
QString ReadNumberBackwardIn(QStringView head);
// Counts a character.
inline int CountChar(const QString& s, char16_t c)
{
    int n = 0;
    for (QChar ch : s)
        n += ch.unicode() == c;
    return n;
}

} // namespace qy::expr

#include <optional>

#include "platform/calcvalue.h"

namespace qy::expr {

// The texts of the constants, as the evaluator writes them into the text.
inline const QString kPiText = QStringLiteral("3.1415926535897932384626433833");
inline const QString kEText = QStringLiteral("2.7182818284590452353602874714");

// The function library. A name is one of the 43 upper-case names; array names
// (UN ... VJ) take no argument. EvaluateFunction returns the value, or nothing after
// a domain error that it has logged (the evaluation then ends with "1"); other
// failures of the number services reach the caller as NumberError.
bool IsFunctionName(const QString& name);
bool FunctionTakesArgument(const QString& name);
std::optional<CalcValue> EvaluateFunction(const QString& name, const CalcValue& x);

// The RAND generator's next number, 0 <= r < 1, single precision.
float NextRandom();

// A failure of a flat evaluation that has already been logged: the evaluation
// ends with "1".
struct LoggedFailure {};

// Numbers that one flat evaluation has written into its working text as their
// texts (ValueText), each kept with what reading such a text gives: an
// operator whose operand is one of these texts takes the reading instead of
// reading the text again. Only decimals that ToCalcNumber keeps are noted; the
// reading of their text is ToCalcNumberOfText, and as reading depends on the
// text alone, a match by text is exact wherever the text stands.
class WrittenNumbers {
public:
    void note(const QString& text, const CalcValue& number);
    // The reading of `text` when it is one of the noted texts, else nullptr.
    const CalcValue* reading(QStringView text) const;

private:
    struct Entry {
        QString text;
        CalcValue reading;
    };
    QVarLengthArray<Entry, 16> entries_;
    mutable qsizetype next_ = 0; // operands mostly come in the order written
};

// The binary operators of the bracket-free text `t` (the working text, left as it
// stands when an exception leaves): "^", then "* / \", then "+ -", each level
// from left to right; the value of the text as EvaluateFlatExpression gives it.
// `written` names the numbers an earlier step wrote into the text.
QString EvaluateOperators(QString& t, const WrittenNumbers* written = nullptr);

} // namespace qy::expr
