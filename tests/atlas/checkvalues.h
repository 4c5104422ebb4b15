#pragma once
// Comparing a formula's output with the check values written beside it in the
// shipped formula texts: "name = value" parts joined by "; ", each value within
// one unit of the decimals it was rounded to; and with values written to more
// digits than a page shows, each digit shown right.
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <cmath>

#include "platform/decimal.h"
#include "platform/doubles.h"

namespace qy::test {

// "name = value" parts joined by "; " → (name, value) pairs; a bare value has no name.
inline QList<QPair<QString, QString>> OutputParts(const QString& output)
{
    QList<QPair<QString, QString>> out;
    for (const QString& part : output.split(QStringLiteral("; "))) {
        const int eq = int(part.indexOf(QStringLiteral(" = ")));
        out << (eq < 0 ? qMakePair(QString(), part.trimmed()) : qMakePair(part.left(eq), part.mid(eq + 3).trimmed()));
    }
    return out;
}

// Every part's name equal and its value within one unit of the decimals the
// output was rounded to; an output without a value ("无值：" and the page's
// words) shown exactly as expected.
inline bool OutputMatches(const QString& actual, const QString& expected, int decimals, QString* why)
{
    const auto a = OutputParts(actual), e = OutputParts(expected);
    if (a.size() != e.size()) {
        *why = QStringLiteral("%1 outputs, %2 expected").arg(a.size()).arg(e.size());
        return false;
    }
    for (int i = 0; i < a.size(); ++i) {
        if (a[i].first != e[i].first) {
            *why = QStringLiteral("output %1 is named %2, %3 expected").arg(i + 1).arg(a[i].first, e[i].first);
            return false;
        }
        if (e[i].second.startsWith(QStringLiteral("无值："))) {
            if (a[i].second != e[i].second) {
                *why = QStringLiteral("%1 = %2, %3 expected").arg(e[i].first, a[i].second, e[i].second);
                return false;
            }
            continue;
        }
        double x = 0, y = 0;
        try {
            x = StrictTextToDouble(a[i].second);
            y = StrictTextToDouble(e[i].second);
        } catch (const NumberError&) {
            *why = QStringLiteral("%1 is no number").arg(a[i].second);
            return false;
        }
        const double tolerance = 1.01 * std::pow(10.0, -decimals) + 1e-12 * std::fabs(y);
        if (std::fabs(x - y) > tolerance) {
            *why = QStringLiteral("%1 = %2, %3 expected").arg(e[i].first, a[i].second, e[i].second);
            return false;
        }
    }
    return true;
}

// The unit of the last digit a number text shows ("2.5" 0.1, "1.2E+16" 1E15),
// and how many significant digits it shows.
struct ShownDigits {
    Decimal unit;
    int significant = 0;
};
inline ShownDigits DigitsOf(const QString& text)
{
    const qsizetype e = text.indexOf(u'E');
    const QString mantissa = e < 0 ? text : text.left(e);
    const int exponent = e < 0 ? 0 : text.mid(e + 1).toInt();
    const qsizetype point = mantissa.indexOf(u'.');
    const int decimals = point < 0 ? 0 : int(mantissa.size() - point - 1);
    ShownDigits out;
    out.unit = Decimal::fromText(QStringLiteral("1E%1").arg(exponent - decimals));
    bool leading = true;
    for (const QChar c : mantissa) {
        if (!c.isDigit() || (leading && c == u'0'))
            continue;
        leading = false;
        ++out.significant;
    }
    return out;
}

// True when `shown` has the outputs of `expected`, each part as written or,
// where `expected` gives more digits than a page can show, with at least
// `digits` significant digits, every one right to one unit of the last; a part
// written "name ≈ value" came through a double: 15 digits.
inline bool RightToTheLastDigit(const QString& shown, const QString& expected, int digits, QString* why)
{
    const QStringList a = shown.split(QStringLiteral("; ")), e = expected.split(QStringLiteral("; "));
    if (a.size() != e.size()) {
        *why = QStringLiteral("%1 outputs, %2 expected").arg(a.size()).arg(e.size());
        return false;
    }
    for (qsizetype i = 0; i < a.size(); ++i) {
        if (a[i] == e[i])
            continue;
        const bool throughADouble = e[i].contains(QStringLiteral(" ≈ "));
        const QString sign = throughADouble ? QStringLiteral(" ≈ ") : QStringLiteral(" = ");
        const QString name = e[i].section(sign, 0, 0);
        const QString value = a[i].section(QStringLiteral(" = "), 1), exact = e[i].section(sign, 1);
        *why = QStringLiteral("%1 = %2, %3 expected").arg(name, value, exact);
        if (digits == 0 || a[i].section(QStringLiteral(" = "), 0, 0) != name)
            return false;
        if (throughADouble)
            digits = 15;
        try {
            const ShownDigits d = DigitsOf(value);
            const Decimal off = (Decimal::fromText(value) - Decimal::fromText(exact)).abs();
            if (d.significant < digits || d.unit < off)
                return false;
        } catch (const NumberError&) {
            return false;
        }
    }
    return true;
}

} // namespace qy::test
