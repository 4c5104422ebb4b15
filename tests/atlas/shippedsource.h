#pragma once
// One shipped formula's source as the module text in data/atlas holds it, and
// the parameter rows a user fills, for tests that compute shipped pages.
#include <QFile>
#include <QRegularExpression>
#include <QTextDocument>
#include <array>
#include <gtest/gtest.h>

#include "atlas/evaluation.h"
#include "atlas/formulatext.h"
#include "atlas/ui/richmarkup.h"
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

// The plain text of a shipped page's marked-up column ("CS01MC").
inline QString ShippedPlainText(const FormulaSource& source, const QString& column)
{
    QTextDocument doc;
    EXPECT_TRUE(MarkupToDocument(source.value(column), MarkupFontForColumn(column), &doc, nullptr));
    return doc.toPlainText();
}

// The rows a shipped page shows, with their captions (the plain text of the
// marked-up names) and units, as the atlas window lays them out.
inline PageRows ShippedPageRows(const FormulaSource& source, int parameters)
{
    std::array<QString, kRowCount> names;
    for (int row = 1; row <= kRowCount; ++row)
        names[size_t(row - 1)] = ShippedPlainText(source, QStringLiteral("CS%1MC").arg(row, 2, 10, QLatin1Char('0')));
    const ParameterRowsLayout layout = LayoutParameterRows(parameters, names);
    PageRows rows;
    for (int row = 1; row <= kRowCount; ++row)
        rows[size_t(row - 1)] = {layout.rows[size_t(row - 1)].visible, names[size_t(row - 1)],
                                 UnitTakesAngle(ShippedPlainText(source, QStringLiteral("CS%1DW").arg(row, 2, 10, QLatin1Char('0'))))};
    return rows;
}

// A shipped page computed as a user computes it in the atlas window: each shown
// row typed key by key into its box (each key cleaned as the box's change event
// cleans it), then the compute button.
struct TypedComputation {
    FormulaOutcome outcome;
    std::array<QString, kRowCount> boxes; // what the boxes show afterwards
};
// What a computation needs of a shipped page, worked out once: its stored
// program, its angle and precision choices, and the rows it shows.
struct PreparedPage {
    QString id;
    QString program;
    int angle = 0, precision = 0;
    PageRows rows;
};
inline PreparedPage PreparePage(const FormulaSource& source)
{
    QStringList errors;
    const FormulaRecord record = RecordFromSource(source, errors);
    EXPECT_TRUE(errors.isEmpty()) << qPrintable(errors.join(QLatin1Char('\n')));
    return {source.id, record.program, record.angle, record.precision, ShippedPageRows(source, record.parameters)};
}
inline TypedComputation ComputeAsTyped(const PreparedPage& prepared, const std::array<QString, kRowCount>& typed,
                                       int decimals)
{
    const PageRows& page = prepared.rows;
    TypedComputation out;
    for (int row = 1; row <= kRowCount; ++row) {
        const QString& keys = typed[size_t(row - 1)];
        EXPECT_TRUE(keys.isEmpty() || page[size_t(row - 1)].shown)
            << qPrintable(prepared.id) << ": row " << row << " is not shown";
        QString& box = out.boxes[size_t(row - 1)];
        int caret = 0;
        for (const QChar key : keys) {
            box.insert(caret, key);
            const CleanedInput cleaned = CleanParameterInput(row, box, caret + 1);
            box = cleaned.text;
            caret = cleaned.caret;
        }
    }
    out.outcome = ComputeParameterRows(prepared.program, out.boxes, page, {decimals, prepared.angle, prepared.precision});
    return out;
}
inline TypedComputation ComputeAsTyped(const FormulaSource& source, const std::array<QString, kRowCount>& typed,
                                       int decimals)
{
    return ComputeAsTyped(PreparePage(source), typed, decimals);
}

} // namespace qy::test
