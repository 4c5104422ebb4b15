/*
 * Defines the engine's process-wide state and the routines that guard it. Letters are found
 * through a 26-slot table whose O slot is empty. InitCalcEngine gives the letters and arrays their
 * starting values. ResetCalcState clears the error log, the counters and the double marks before a
 * calculation, and the routines then call LogCalcError, MarkDoubleUsed and CountDecimalOperation
 * as they go.
 */
#include "core/engine.h"

#include <cstdint>

namespace qy {

CalcValue VarA, VarB, VarC, VarD, VarE, VarF, VarG, VarH, VarI, VarJ, VarK, VarL, VarM,
    VarN, VarP, VarQ, VarR, VarS, VarT, VarU, VarV, VarW, VarX, VarY, VarZ;

namespace {
// The letter variables in alphabetical order; O has none.
CalcValue* const g_letters[26] = {
    &VarA, &VarB, &VarC, &VarD, &VarE, &VarF, &VarG, &VarH, &VarI, &VarJ, &VarK, &VarL, &VarM,
    &VarN, nullptr, &VarP, &VarQ, &VarR, &VarS, &VarT, &VarU, &VarV, &VarW, &VarX, &VarY, &VarZ};
// What Var() hands out for a character that names no variable, so that a wrong
// letter never touches memory outside the table.
CalcValue g_scratch;
} // namespace

std::vector<CalcValue> ArrayU, ArrayV, ArrayW;
int ArrayUCount = 0, ArrayVCount = 0, ArrayWCount = 0;
QString ArrayUText, ArrayVText, ArrayWText;

short HighPrecision = 0;
int DecimalPlaces = 0;
int AngleUnit = 0;
int ResultSignificantDigits = 0;
QString DmsSecondsFormat;

int CalcErrorCount = 0;
QString CalcFirstError, CalcLastError, CalcErrorLog, CalcNotice;
int DecimalOperationCount = 0, DoubleOperationCount = 0;

namespace {
constexpr int kMaxLogged = 9999;
constexpr int kMaxCounted = 999999999;
// The letters marked by MarkLetterFromDouble, bit (letter - 'A').
std::uint32_t g_lettersFromDouble = 0;
} // namespace

bool HasLetterVariable(QChar letter)
{
    const char16_t c = letter.unicode();
    return c >= u'A' && c <= u'Z' && c != u'O';
}

CalcValue& Var(QChar letter)
{
    // Any other character, O and lower case included, gets the scratch value, emptied on each
    // call, so nothing written through an earlier call survives.
    if (!HasLetterVariable(letter)) {
        g_scratch = CalcValue();
        return g_scratch;
    }
    // HasLetterVariable keeps the index within 0..25 and off the empty O slot.
    return *g_letters[letter.unicode() - u'A'];
}

void InitCalcEngine()
{
    for (CalcValue* v : g_letters)
        if (v)
            *v = Decimal();
    for (auto* a : {&ArrayU, &ArrayV, &ArrayW}) {
        // Two slots per array: index 0 unused and index 1 zero. This matches count 1 and text "0".
        a->assign(2, CalcValue());
        (*a)[1] = CalcValue::int16(0);
    }
    ArrayUText = ArrayVText = ArrayWText = QStringLiteral("0");
    ArrayUCount = ArrayVCount = ArrayWCount = 1;
}

void ResetCalcState()
{
    CalcLastError.clear();
    CalcErrorLog.clear();
    CalcFirstError.clear();
    CalcNotice.clear();
    CalcErrorCount = 0;
    DecimalOperationCount = 0;
    DoubleOperationCount = 0;
    // A result is taken to carry 29 significant digits until MarkDoubleUsed lowers it to 15.
    ResultSignificantDigits = 29;
    g_lettersFromDouble = 0;
}

void LogCalcError(const QString& message)
{
    CalcLastError = message;
    // The last error is always kept. After 9999 entries the log and the count stop growing, and
    // the first error stays the first one logged.
    if (CalcErrorCount >= kMaxLogged)
        return;
    ++CalcErrorCount;
    CalcErrorLog += message + QStringLiteral("\r\n");
    if (CalcErrorCount == 1)
        CalcFirstError = message;
}

void MarkDoubleUsed()
{
    // At the cap the count stops. The 15 digits were already set by the calls before it.
    if (DoubleOperationCount < kMaxCounted) {
        ++DoubleOperationCount;
        ResultSignificantDigits = 15;
    }
}

void MarkLetterFromDouble(QChar letter, bool fromDouble)
{
    if (!HasLetterVariable(letter))
        return;
    const std::uint32_t bit = 1u << (letter.unicode() - u'A');
    g_lettersFromDouble = fromDouble ? g_lettersFromDouble | bit : g_lettersFromDouble & ~bit;
}

bool LetterFromDouble(QChar letter)
{
    return HasLetterVariable(letter) && (g_lettersFromDouble & (1u << (letter.unicode() - u'A'))) != 0;
}

bool DoubleUsedSince(int doubleOperations)
{
    // At the cap the count can no longer change, so a new use would go unseen; the cap therefore
    // counts as used.
    return DoubleOperationCount != doubleOperations || DoubleOperationCount >= kMaxCounted;
}

void CountDecimalOperation()
{
    if (DecimalOperationCount < kMaxCounted)
        ++DecimalOperationCount;
}

} // namespace qy
