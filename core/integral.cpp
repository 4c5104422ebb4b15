/*
 * Evaluates a definite integral written as bracket groups. The bracket helpers locate the sign and
 * the groups, and the expression evaluator computes the limits and the optional step count. The
 * integrand is then evaluated once per midpoint, with X set to that point. Results leave through
 * IntegralError and IntegralNote, both cleared on entry, and X is put back on every exit once it
 * has been changed.
 */
#include "core/integral.h"

#include <cmath>

#include "core/brackets.h"
#include "core/engine.h"
#include "core/expression.h"
#include "core/looptime.h"
#include "core/numbers.h"
#include "platform/decimal.h"
#include "platform/doubles.h"

namespace qy {

QString IntegralError;
QString IntegralNote;

namespace {

constexpr int kDefaultSteps = 1000;
constexpr int kMaxSteps = 100000;
constexpr int kLowStepsFallback = 100;

// The value of an expression part: the leading number of what the evaluator returns.
double EvaluateToDouble(const QString& expression)
{
    return LeadingNumber(EvaluateExpression(expression));
}

// Half to even at `places` decimals, through the decimal where the value fits.
double RoundEven(double v, int places)
{
    // Outside this bound, or when the decimal conversion throws, the value comes back unrounded.
    if (std::fabs(v) < 7.9e28) {
        try {
            return Decimal::fromDouble(v).roundedEven(places).toDouble();
        } catch (const NumberError&) {
        }
    }
    return v;
}

// Rounds half to even to a whole number and keeps it within 1 .. kMaxSteps the
// way the step count is bounded: below 1 gives 100, above the cap gives the cap.
int BoundedStepCount(double n)
{
    const double whole = std::nearbyint(n); // the default rounding mode: half to even
    // NaN also fails this test and gives 100; for example, 0.5 rounds to 0 and gives 100, 2.5
    // gives 2, and 150000 gives 100000.
    if (!(whole >= 1.0))
        return kLowStepsFallback;
    if (whole > kMaxSteps)
        return kMaxSteps;
    return int(whole);
}

} // namespace

double DefiniteIntegral(const QString& integralText)
{
    IntegralError.clear();
    IntegralNote.clear();
    const QString text = integralText.trimmed();

    const int sign = FindIntegralSign(text, 1);
    if (sign == 0) {
        IntegralError = QStringLiteral("没有定积分符号错误！");
        return 0;
    }
    if (sign != 1) {
        IntegralError = QStringLiteral("定积分符号前有字符错误！");
        return 0;
    }
    const int end = BracketGroupsEnd(text, 1);
    // The groups must run to the end of the trimmed text; anything after them is rejected.
    if (end != text.size()) {
        IntegralError = QStringLiteral("定积分算式后有字符错误！");
        return 0;
    }
    if (end <= 7) {
        IntegralError = QStringLiteral(
            "处理定积分表达式时，发现错误 -- 括号不符合积分配对格式！需要修改表达式！");
        return 0;
    }
    // A copy of the group positions, taken right after BracketGroupsEnd, so the step-group test
    // below reads this text's groups.
    const BracketGroupPositions groups = BracketGroups;
    const QString lowerText = BracketGroupText(text, 1);
    const QString upperText = BracketGroupText(text, 2);
    const QString integrand = BracketGroupText(text, 3);
    const bool hasSteps = groups.close4 > groups.open4 && groups.open4 > 7;
    const QString stepsText = hasSteps ? BracketGroupText(text, 4) : QString();

    const CalcValue keptX = Var('X');
    bool xChanged = false;
    try {
        double a = EvaluateToDouble(lowerText);
        if (CalcErrorCount > 0) {
            IntegralError = QStringLiteral("定积分表达式---参数A计算错误！");
            return 0;
        }
        double b = EvaluateToDouble(upperText);
        if (CalcErrorCount > 0) {
            IntegralError = QStringLiteral("定积分表达式---参数B计算错误！");
            return 0;
        }
        if (a > b)
            std::swap(a, b);
        // Equal limits give 0 with both IntegralError and IntegralNote left empty.
        if (a == b)
            return 0;

        int n = kDefaultSteps;
        if (hasSteps) {
            const double value = EvaluateToDouble(stepsText);
            if (CalcErrorCount > 0) {
                IntegralError = QStringLiteral("定积分表达式---参数N计算错误！");
                return 0;
            }
            n = BoundedStepCount(value);
        }

        const double span = CheckedSubtract(b, a);
        // Example: A = 0, B = 1, N = 3 gives dx = 0.333333333333; a span so small that dx rounds
        // to 0 at 12 decimals is refused below.
        const double dx = RoundEven(CheckedDivide(span, n), 12);
        if (!(dx > 0)) {
            IntegralError = QStringLiteral("定积分表达式---dx间隔太小错误！");
            return 0;
        }
        // The loop count comes from the rounded dx rather than from N: 1 / 0.333333333333 rounds
        // to 3 steps.
        const double stepsReal = std::nearbyint(CheckedDivide(span, dx));
        if (!(stepsReal <= 2.0 * kMaxSteps + 2)) // dx rounded down can at most double the count
            throw NumberError(NumberError::Overflow, "integral step count");
        const int steps = int(stepsReal);

        // With A = 0, B = 1 and 1000 steps, X takes 0.0005, 0.0015, ..., 0.9995.
        double x = AddDoublesExact(a, dx / 2);
        Var('X') = CalcValue(x);
        xChanged = true;
        LoopTimeCheck timeCheck(steps, QStringLiteral("计算此定积分算式"),
                                QStringLiteral("是否终止当前循环，改小循环次数(会降低精度)后再进行计算？"));
        double sum = 0;
        for (int i = 1; i <= steps; ++i) {
            const double y = EvaluateToDouble(integrand);
            sum = AddDoublesExact(sum, CheckedMultiply(y, dx));
            x = AddDoublesExact(x, dx);
            Var('X') = CalcValue(x);
            // This check runs after X has already advanced past the point just evaluated; X is
            // restored either way.
            if (CalcErrorCount > 0) {
                IntegralError = QStringLiteral("在循环计算积分表达式时，出现计算错误！");
                Var('X') = keptX;
                return 0;
            }
            if (timeCheck.stopAfter(i)) {
                IntegralError = QStringLiteral("你手工终止了---积分算式的计算循环！");
                Var('X') = keptX;
                return 0;
            }
        }
        IntegralNote = QStringLiteral("已经成功处理完积分表达式。");
        Var('X') = keptX;
        return sum;
    } catch (...) {
        IntegralError = QStringLiteral("处理定积分表达式时，由于数据异常，引发程序计算错误！");
        IntegralNote.clear();
        if (xChanged)
            Var('X') = keptX;
        return 0;
    }
}

} // namespace qy
