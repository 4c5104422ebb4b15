#pragma once
// The definite integral of an expression in X by the midpoint rule:
// "∫(A)(B)(f)(N)" is the sum of f at A + dx/2, A + 3dx/2, ... times dx, with
// dx = (B - A) / N rounded to 12 decimals and N steps (1000 when the fourth group
// is missing, at most 100000, 100 when it comes out below 1). Reversed limits are
// exchanged, not negated. The midpoints advance by exact decimal addition so they
// do not drift; all values are doubles (15 significant digits). The integrand runs
// through the full expression evaluator once per step, so after the 100th step the
// total time is estimated and, from two minutes on, the user may stop the loop.
#include <QString>

namespace qy {

// Empty after a successful integral, else why the last one failed.
extern QString IntegralError;
// "已经成功处理完积分表达式。" after a successful integral, else empty.
extern QString IntegralNote;

// The integral, or 0 when it failed (IntegralError says why). Uses X and gives it
// back its value; logs nothing itself and does not clear the error log.
double DefiniteIntegral(const QString& text);

} // namespace qy
