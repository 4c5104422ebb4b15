#pragma once
// One shipped formula's source as the module text in data/atlas holds it, and
// the parameter rows a user fills, for tests that compute shipped pages.
#include <QFile>
#include <QRegularExpression>
#include <array>
#include <gtest/gtest.h>

#include "atlas/formulatext.h"
#include "core/engine.h"

namespace qy::test {

// The source of formula `id`, found in the text of its module (the ID's letters).
inline FormulaSource ShippedSource(const QString& id)
{
    const QString module = id.left(id.indexOf(QRegularExpression(QStringLiteral("[0-9]"))));
    const QString file = QStringLiteral("QyGs%1.txt").arg(module);
    QFile f(QStringLiteral(QY_TEST_DATA_DIR "/atlas/") + file);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << qPrintable(file);
    QStringList errors;
    for (const FormulaSource& s : ParseFormulaText(QString::fromUtf8(f.readAll()), file, errors))
        if (s.id == id)
            return s;
    ADD_FAILURE() << "no formula " << qPrintable(id);
    return {};
}

// "X=1; U=1, 2" → the parameter rows the user fills.
inline std::array<QString, kRowCount> TypedRows(const QString& given)
{
    std::array<QString, kRowCount> rows{};
    for (const QString& part : given.split(QStringLiteral("; "), Qt::SkipEmptyParts)) {
        const QString letter = part.section(QLatin1Char('='), 0, 0).trimmed();
        for (int row = 1; row <= kRowCount; ++row)
            if (letter == QString(RowVariable(row)))
                rows[size_t(row - 1)] = part.section(QLatin1Char('='), 1).trimmed();
    }
    return rows;
}

} // namespace qy::test
