#pragma once
// The readable text form in which the shipped formulas are written (data/atlas,
// one file per module database; data/atlas/README.md describes it):
//
//   [DiZhi0700001]                  one block per formula, headed by its ID号
//   类别 = E220P10002                 a column by its name and its value
//   式2文 <<                          a value of several lines, ended by ">>"
//   ...
//   >>
//   检验 = X=30; Y=45 => A = 39.2    check values: parameter rows => the output
//
// Lines beginning with "#" are comments. The build turns each block into one
// row of 公式库 (atlas/ui/formulabuild.h); the check values let a test run
// every shipped program against results worked out independently.
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>

#include "atlas/formuladb.h"
#include "atlas/layout.h" // kRowCount

namespace qy {

// One check: the parameter rows (by row, empty when not given), the decimals
// (8 unless given as 小数=N) and the output expected: "value" or
// "name = value" parts joined by "; ", each value checked to its last written
// decimal place.
struct FormulaCheck {
    int line = 0;
    std::array<QString, kRowCount> rows{};
    int decimals = 8;
    QString expected;
};

struct FormulaSource {
    int line = 0; // of the block's heading
    QString id;
    QList<QPair<QString, QString>> fields; // column name and raw value, in order
    QList<FormulaCheck> checks;

    bool has(const QString& column) const;
    QString value(const QString& column) const; // "" when not given
};

// Parses a whole file. Errors name the file and line; blocks are returned as
// far as they could be read.
QList<FormulaSource> ParseFormulaText(const QString& text, const QString& fileName, QStringList& errors);

// The program as the atlas editor stores it: normalised, then tidied; the words
// of a domain statement ("须(C < 90)(倾角 δ)(0 ≤ δ < 90°)") kept as written.
QString StoredProgram(const QString& program);

// The columns given as plain values (not RTF, not pictures) filled into a record;
// RTF and picture columns are left empty for the builder. Missing columns take
// "" or 0, 修改日期 2024-06-01. Errors name the formula.
FormulaRecord RecordFromSource(const FormulaSource& source, QStringList& errors);

// True for the columns that hold RTF (written as marked-up text) and the two
// picture columns (written as file names).
bool IsRtfColumnName(const QString& column);
bool IsPictureColumnName(const QString& column);

} // namespace qy
