#pragma once
// The calculation engine's shared state: the letter variables, the arrays U, V
// and W, the settings the routines read, the trust in the current result and the
// error log. One instance for the whole process, reached through these names from
// every routine and window (all on the one interface thread).
#include <QString>
#include <vector>

#include "platform/calcvalue.h"

namespace qy {

// Letter variables A..Z without O, by name (VarA ... VarZ) and by letter:
// Var('A') is VarA. O has no variable (HasLetterVariable); Var() of a character
// that names no variable returns a scratch value that no routine reads.
extern CalcValue VarA, VarB, VarC, VarD, VarE, VarF, VarG, VarH, VarI, VarJ, VarK, VarL, VarM,
    VarN, VarP, VarQ, VarR, VarS, VarT, VarU, VarV, VarW, VarX, VarY, VarZ;
bool HasLetterVariable(QChar letter);
CalcValue& Var(QChar letter);
inline CalcValue& Var(char letter) { return Var(QChar::fromLatin1(letter)); }

// Arrays: used from index 1 to the count; index 0 exists and is not used.
extern std::vector<CalcValue> ArrayU, ArrayV, ArrayW;
extern int ArrayUCount, ArrayVCount, ArrayWCount;
extern QString ArrayUText, ArrayVText, ArrayWText;

// Settings the routines read.
extern short HighPrecision;        // -1 decimals where possible, 0 doubles only
extern int DecimalPlaces;
extern int AngleUnit;              // 60 packed degrees, 100 decimal degrees, 3 radians
extern int ResultSignificantDigits;
extern QString DmsSecondsFormat;   // "00.00000" after SetOutputFormats

// Error log.
extern int CalcErrorCount;
extern QString CalcFirstError, CalcLastError, CalcErrorLog, CalcNotice;

// Operation counters.
extern int DecimalOperationCount, DoubleOperationCount;

void InitCalcEngine();
void ResetCalcState();
void LogCalcError(const QString& message);
void MarkDoubleUsed();
void CountDecimalOperation();

// Values that came through a double. A decimal made from a double's result
// shows more digits than it carries (the double's 15 significant digits). The
// formula interpreter marks the letter it stores such a value in; the evaluator
// counts every reading of a marked letter as a use of a double (MarkDoubleUsed),
// so that whatever is computed from it is known to carry 15 digits too.
// ResetCalcState clears the marks; the letters keep their values.
void MarkLetterFromDouble(QChar letter, bool fromDouble);
bool LetterFromDouble(QChar letter);
// True when a double has been used (MarkDoubleUsed) since DoubleOperationCount
// was `doubleOperations`; also once the count has stopped at its top.
bool DoubleUsedSince(int doubleOperations);

} // namespace qy
