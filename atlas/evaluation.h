#pragma once
// What the atlas's compute button hands to the calculation core: the 22
// parameter rows bound to the letter variables X Y Z M N, A B C D G, H I J K L,
// P Q R S T and the arrays U and V, and the window's choices of decimals, angle
// unit and precision.
#include <QString>
#include <array>

#include "atlas/layout.h" // kRowCount

namespace qy {

// The header's choices as entry indexes: Combo小数 (0..26 decimals), Combo角度
// (0 radians, hidden; 1 packed degrees; 2 decimal degrees; 3 radians) and
// Combo精度 (0 doubles, 1 decimals).
struct FormulaChoices {
    int decimals = 8;
    int angle = 0;
    int precision = 1;
};

// Normalises the rows in place (rows 1..20 to the leading number's text, "0" for
// an empty box; rows 21 and 22 to a list joined by ", ") and copies them into
// the core: each letter variable becomes the decimal of its row's number read
// as a double (a double where no decimal can hold it), U and V take their lists
// (converted in the precision mode in force before this call), then
// DecimalPlaces, AngleUnit (60, 100 or 3) and HighPrecision follow the choices,
// in that order.
void PrepareFormulaVariables(std::array<QString, kRowCount>& rows, const FormulaChoices& choices);

// A formula program run as the compute button runs it: the rows and choices
// prepared, the calculation state reset, the program run. Returns the program's
// output; CalcErrorCount tells whether it failed.
QString ComputeFormulaProgram(const QString& program, std::array<QString, kRowCount>& rows,
                              const FormulaChoices& choices);

} // namespace qy
