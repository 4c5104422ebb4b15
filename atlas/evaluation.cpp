#include "atlas/evaluation.h"

#include "core/engine.h"
#include "core/formula.h"
#include "core/inputclean.h"
#include "core/numbers.h"
#include "core/textnorm.h"
#include "platform/doubles.h"

namespace qy {

void PrepareFormulaVariables(std::array<QString, kRowCount>& rows, const FormulaChoices& choices)
{
    for (int row = 1; row <= 20; ++row)
        rows[row - 1] = NumberTextValue(rows[row - 1]);
    rows[20] = NormaliseNumberList(rows[20]);
    rows[21] = NormaliseNumberList(rows[21]);
    for (int row = 1; row <= 20; ++row) {
        CalcValue v(0.0);
        try {
            v = CalcValue(LeadingNumber(rows[row - 1]));
            v = CalcValue(v.toDecimal()); // through the double's 15-digit text
        } catch (const NumberError&) {
            // Beyond the decimal's range the double itself stands in.
        }
        Var(RowVariable(row)) = v;
    }
    LoadArrayFromList(rows[20], ArrayU, ArrayUCount, ArrayUText);
    LoadArrayFromList(rows[21], ArrayV, ArrayVCount, ArrayVText);
    DecimalPlaces = choices.decimals;
    AngleUnit = choices.angle == 1 ? 60 : choices.angle == 2 ? 100 : 3;
    HighPrecision = choices.precision != 0 ? -1 : 0;
}

QString ComputeFormulaProgram(const QString& program, std::array<QString, kRowCount>& rows,
                              const FormulaChoices& choices)
{
    PrepareFormulaVariables(rows, choices);
    ResetCalcState();
    return RunFormulaProgram(program);
}

} // namespace qy
