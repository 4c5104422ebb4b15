/*
 * Reads, tidies and strips the 可空 statements of a page program. ReadStatement parses one statement
 * into its rows and number for ReadEmptyRows and TidyEmptyRowsStatement. CoreProgram drops
 * statements by their leading mark alone, so it removes even those that do not read.
 */
#include "atlas/pageinputs.h"

#include <QRegularExpression>
#include <QStringList>

#include "core/formula.h"
#include "core/textnorm.h"
#include "core/typedreading.h"
#include "platform/doubles.h"
#include "platform/text.h"

namespace qy {

namespace {

const QString kMark = QStringLiteral("可空");
const QString kToCorrect = QStringLiteral("请修改");

// The program's statements, split as the interpreter splits them.
QStringList Statements(const QString& program)
{
    return SplitFormulaProgram(program);
}

struct EmptyRowsStatement {
    bool valid = false;
    QList<int> rows; // 1..22, in the order written
    QString value;   // plain text of the number an empty row counts as
};

int RowOfLetter(QChar letter)
{
    for (int row = 1; row <= kRowCount; ++row)
        if (RowVariable(row) == letter)
            return row;
    return 0;
}

EmptyRowsStatement ReadStatement(const QString& statement)
{
    EmptyRowsStatement out;
    // Both groups in ASCII or full-width brackets, nothing after them.
    static const QRegularExpression form(QStringLiteral("^可空\\s*[(（]([^()（）]*)[)）]\\s*[(（]([^()（）]*)[)）]\\s*$"));
    const QRegularExpressionMatch m = form.match(TrimBlanks(statement));
    if (!m.hasMatch())
        return out;
    static const QRegularExpression separators(QStringLiteral("[\\s,，、\\x{3000}]+"));
    // After normalising and upper-casing, blanks, commas (ASCII or "，"), "、" and the ideographic
    // space separate the letters. So "m，n" gives M and N, while "MN" is one word of two letters
    // and names no row.
    const QStringList letters = NormaliseFullWidthText(m.captured(1)).toUpper().split(separators, Qt::SkipEmptyParts);
    if (letters.isEmpty())
        return out;
    for (const QString& letter : letters) {
        const int row = letter.size() == 1 ? RowOfLetter(letter.at(0)) : 0;
        if (row == 0)
            return out;
        // A repeated letter keeps its first place only.
        if (!out.rows.contains(row))
            out.rows << row;
    }
    const NumberReading value = ReadNumber(m.captured(2));
    if (!value.reads())
        return out;
    out.value = DoubleToText(value.value);
    out.valid = true;
    return out;
}

} // namespace

bool IsEmptyRowsStatement(const QString& statement)
{
    return TrimBlanks(statement).startsWith(kMark);
}

EmptyRows ReadEmptyRows(const QString& program)
{
    EmptyRows rows{};
    for (const QString& statement : Statements(program)) {
        if (!IsEmptyRowsStatement(statement))
            continue;
        const EmptyRowsStatement s = ReadStatement(statement);
        if (!s.valid)
            continue;
        for (int row : s.rows)
            rows[size_t(row - 1)] = s.value;
    }
    return rows;
}

QString TidyEmptyRowsStatement(const QString& statement)
{
    if (statement.contains(kToCorrect))
        return statement; // marked: kept as it stands until the author takes the mark away
    const EmptyRowsStatement s = ReadStatement(statement);
    if (!s.valid)
        return kToCorrect + statement;
    QStringList letters;
    for (int row : s.rows)
        letters << QString(RowVariable(row));
    return kMark + u'(' + letters.join(u' ') + QStringLiteral(")(") + s.value + u')';
}

QString CoreProgram(const QString& program)
{
    // Without the mark anywhere, the program comes back untouched, not split and rejoined.
    if (!program.contains(kMark))
        return program;
    QStringList kept;
    for (const QString& statement : Statements(program))
        if (!IsEmptyRowsStatement(statement))
            kept << statement;
    // Kept statements are rejoined by a bare ";" and trimmed, so their original separators are not
    // kept.
    return TrimBlanks(kept.join(u';'));
}

} // namespace qy
