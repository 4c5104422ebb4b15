#pragma once
// Comparing a formula's output with the check values written beside it in the
// shipped formula texts: "name = value" parts joined by "; ", each value within
// one unit of the decimals it was rounded to.
#include <QList>
#include <QPair>
#include <QString>
#include <cmath>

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

} // namespace qy::test
