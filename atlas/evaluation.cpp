#include "atlas/evaluation.h"

#include "core/resultlayout.h"
#include "core/engine.h"
#include "core/formula.h"
#include "core/inputclean.h"
#include "core/numbers.h"
#include "core/textnorm.h"
#include "platform/doubles.h"

namespace qy {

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
    if (row <= 20) {
        out.text = CleanScientificInput(text, QStringLiteral("-0.123456789"));
        out.caret = int(out.text.size());
    } else {
        out.text = CleanNumberListInput(text, QStringLiteral("-0.123456789,"));
        out.caret = out.text.size() == caret + 1 ? caret + 1 : caret;
    }
    return out;
}

} // namespace qy
