#include "atlas/evaluation.h"

#include "core/brackets.h"
#include "core/resultlayout.h"
#include "core/engine.h"
#include "core/formula.h"
#include "core/inputclean.h"
#include "core/numbers.h"
#include "core/textnorm.h"
#include "platform/doubles.h"

namespace qy {

namespace {

// "参数 Q（X）": a row as the page names it, and its letter.
QString RowTitle(int row, const PageRow& shown)
{
    return QStringLiteral("  参数 %1（%2）").arg(shown.caption.trimmed(), QString(RowVariable(row)));
}

// How a row's text or a list item reads: as a number, as no number (not wholly
// a number), or as a number beyond the range of the calculation numbers, which
// the row could only carry as another number (0).
enum class Reading { Number, NoNumber, BeyondRange };

Reading ReadParameter(const QString& text)
{
    try {
        DecimalReading(CalcValue(text));
    } catch (const NumberError& e) {
        return e.kind == NumberError::InvalidText ? Reading::NoNumber : Reading::BeyondRange;
    }
    return Reading::Number;
}

// The items of a list box: pieces between commas, trimmed; one final comma ends
// the list. Empty for an empty box.
QStringList ListItems(const QString& text)
{
    const QString t = text.trimmed();
    if (t.isEmpty())
        return {};
    QStringList items = t.split(QLatin1Char(','));
    if (items.size() > 1 && items.last().trimmed().isEmpty())
        items.removeLast();
    for (QString& item : items)
        item = item.trimmed();
    return items;
}

// True when `text` names the letter as an element, not as part of a name.
bool NamesElement(const QString& text, QChar letter)
{
    for (qsizetype i = text.indexOf(letter); i >= 0; i = text.indexOf(letter, i + 1)) {
        const bool before = i > 0 && text.at(i - 1).isLetter();
        const bool after = i + 1 < text.size() && text.at(i + 1).isLetter();
        if (!before && !after)
            return true;
    }
    return false;
}

} // namespace

QStringList RefuseParameterRows(const std::array<QString, kRowCount>& rows, const PageRows& page, bool listsPaired)
{
    QStringList refusals;
    for (int row = 1; row <= 20; ++row) {
        const PageRow& shown = page[size_t(row - 1)];
        if (!shown.shown)
            continue;
        const QString t = rows[size_t(row - 1)].trimmed();
        const Reading reading = t.isEmpty() ? Reading::NoNumber : ReadParameter(t);
        if (t.isEmpty())
            refusals << RowTitle(row, shown) + QStringLiteral("没有输入数值！");
        else if (reading == Reading::NoNumber)
            refusals << RowTitle(row, shown) + QStringLiteral("的输入“%1”不是数值！").arg(t);
        else if (reading == Reading::BeyondRange)
            refusals << RowTitle(row, shown) + QStringLiteral("的输入“%1”超出计算范围！").arg(t);
    }
    std::array<qsizetype, 2> counts{-1, -1}; // items of a shown, wholly readable list
    for (int row = 21; row <= 22; ++row) {
        const PageRow& shown = page[size_t(row - 1)];
        if (!shown.shown)
            continue;
        const QStringList items = ListItems(rows[size_t(row - 1)]);
        if (items.isEmpty()) {
            refusals << RowTitle(row, shown) + QStringLiteral("没有输入数值！");
            continue;
        }
        bool whole = true;
        for (qsizetype i = 0; i < items.size(); ++i) {
            const Reading reading = items[i].isEmpty() ? Reading::NoNumber : ReadParameter(items[i]);
            if (items[i].isEmpty())
                refusals << RowTitle(row, shown) + QStringLiteral("的第 %1 个数是空的！").arg(i + 1);
            else if (reading == Reading::NoNumber)
                refusals << RowTitle(row, shown) + QStringLiteral("的第 %1 个数“%2”不是数值！").arg(i + 1).arg(items[i]);
            else if (reading == Reading::BeyondRange)
                refusals << RowTitle(row, shown) + QStringLiteral("的第 %1 个数“%2”超出计算范围！").arg(i + 1).arg(items[i]);
            else
                continue;
            whole = false;
        }
        if (whole)
            counts[size_t(row - 21)] = items.size();
    }
    if (listsPaired && counts[0] >= 0 && counts[1] >= 0 && counts[0] != counts[1])
        refusals << RowTitle(21, page[20]) + QStringLiteral("有 %1 个数，").arg(counts[0])
                        + RowTitle(22, page[21]).trimmed() + QStringLiteral("有 %1 个数，两组数应一样多！").arg(counts[1]);
    return refusals;
}

bool ProgramPairsLists(const QString& program)
{
    QString s = program;
    s.remove(QLatin1Char(' '));
    s = s.toUpper();
    // A guard that compares the counts: IF(UN-VN)… or a domain statement 须(UN=VN)…
    for (const char* guard : {"UN-VN", "VN-UN", "(UN=VN)", "(VN=UN)"})
        if (s.contains(QLatin1String(guard)))
            return true;
    for (qsizetype sigma = s.indexOf(u'Σ'); sigma >= 0; sigma = s.indexOf(u'Σ', sigma + 1)) {
        if (!FindBracketGroups(s, int(sigma) + 1))
            continue;
        const QString term = BracketGroupText(s, 3);
        if (NamesElement(term, u'U') && NamesElement(term, u'V'))
            return true;
    }
    return false;
}

void NormaliseParameterRows(std::array<QString, kRowCount>& rows)
{
    for (int row = 1; row <= 20; ++row)
        rows[row - 1] = NumberTextValue(rows[row - 1]);
    rows[20] = NormaliseNumberList(rows[20]);
    rows[21] = NormaliseNumberList(rows[21]);
}

QStringList BindFormulaVariables(const std::array<QString, kRowCount>& rows, const FormulaChoices& choices)
{
    QStringList errors;
    for (int row = 1; row <= 20; ++row) {
        CalcValue v{Decimal()};
        try {
            // Through the double's 15-digit text: at most a double's precision.
            v = CalcValue(CalcValue(LeadingNumber(rows[row - 1])).toDecimal());
        } catch (const NumberError&) {
            errors << QStringLiteral("  参数 %1 的数值 %2 超出计算范围！").arg(RowVariable(row)).arg(rows[row - 1]);
        }
        Var(RowVariable(row)) = v;
    }
    LoadArrayFromList(rows[20], ArrayU, ArrayUCount, ArrayUText);
    LoadArrayFromList(rows[21], ArrayV, ArrayVCount, ArrayVText);
    DecimalPlaces = choices.decimals;
    AngleUnit = choices.angle == 1 ? 60 : choices.angle == 2 ? 100 : 3;
    HighPrecision = choices.precision != 0 ? -1 : 0;
    return errors;
}

QStringList PrepareFormulaVariables(std::array<QString, kRowCount>& rows, const FormulaChoices& choices)
{
    NormaliseParameterRows(rows);
    return BindFormulaVariables(rows, choices);
}

namespace {

// The state reset, the binding messages logged, and the program run when there
// are none.
QString RunAfterBinding(const QString& program, const QStringList& bindingErrors)
{
    ResetCalcState();
    for (const QString& e : bindingErrors)
        LogCalcError(e);
    return bindingErrors.isEmpty() ? RunFormulaProgram(program) : QString();
}

} // namespace

FormulaOutcome RunPreparedFormula(const QString& program, const QStringList& bindingErrors)
{
    const QString r = RunAfterBinding(program, bindingErrors);
    FormulaOutcome out;
    if (CalcErrorCount > 0) {
        out.resultText = CalcFirstError;
        out.errorMessage = QStringLiteral("出错了，全部错误信息：\r\n") + CalcErrorLog;
    } else if (r.contains(QLatin1Char(';')) || r.contains(QLatin1Char('='))) {
        out.resultText = r;
    } else {
        out.resultText = LayoutAtlasResultText(r, FormulaOutputPacked);
    }
    return out;
}

QString ComputeFormulaProgram(const QString& program, std::array<QString, kRowCount>& rows,
                              const FormulaChoices& choices)
{
    return RunAfterBinding(program, PrepareFormulaVariables(rows, choices));
}

} // namespace qy

namespace qy {

CleanedInput CleanParameterInput(int row, const QString& text, int caret)
{
    CleanedInput out;
    bool dropped = false;
    if (row <= 20) {
        out.text = CleanScientificInput(text, QStringLiteral("-0.123456789"), &dropped);
        out.caret = int(out.text.size());
    } else {
        out.text = CleanNumberListInput(text, QStringLiteral("-0.123456789,"), &dropped);
        out.caret = out.text.size() == caret + 1 ? caret + 1 : caret;
    }
    if (dropped)
        return {text, caret};
    return out;
}

} // namespace qy
