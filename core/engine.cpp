#include "core/engine.h"

namespace qy {
namespace {
CalcValue g_letters[26];
}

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
} // namespace

bool HasLetterVariable(QChar letter)
{
    const char16_t c = letter.unicode();
    return c >= u'A' && c <= u'Z' && c != u'O';
}

CalcValue& Var(QChar letter)
{
    Q_ASSERT(HasLetterVariable(letter));
    return g_letters[letter.unicode() - u'A'];
}

void InitCalcEngine()
{
    for (char16_t c = u'A'; c <= u'Z'; ++c)
        if (c != u'O')
            g_letters[c - u'A'] = Decimal();
    for (auto* a : {&ArrayU, &ArrayV, &ArrayW}) {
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
    ResultSignificantDigits = 29;
}

void LogCalcError(const QString& message)
{
    CalcLastError = message;
    if (CalcErrorCount >= kMaxLogged)
        return;
    ++CalcErrorCount;
    CalcErrorLog += message + QStringLiteral("\r\n");
    if (CalcErrorCount == 1)
        CalcFirstError = message;
}

void MarkDoubleUsed()
{
    if (DoubleOperationCount < kMaxCounted) {
        ++DoubleOperationCount;
        ResultSignificantDigits = 15;
    }
}

void CountDecimalOperation()
{
    if (DecimalOperationCount < kMaxCounted)
        ++DecimalOperationCount;
}

} // namespace qy
