/*
 * Keeps the start time read at construction and, at one step only, turns the elapsed time into a
 * minutes estimate and asks the user whether to stop.
 */
#include "core/looptime.h"

#include "platform/format.h"
#include "platform/host.h"

namespace qy {

namespace {
constexpr long long kEstimateAfterStep = 100;
constexpr double kAskFromMinutes = 2.0;
} // namespace

LoopTimeCheck::LoopTimeCheck(double totalSteps, const QString& what, const QString& advice)
    : totalSteps_(totalSteps), what_(what), advice_(advice), started_(Host().secondsSinceMidnight())
{
}

bool LoopTimeCheck::stopAfter(long long step)
{
    if (step != kEstimateAfterStep)
        return false;
    // Elapsed seconds over 100 steps, scaled to all steps and to minutes: 1000 steps with 12 s
    // elapsed gives 1000 × 12 / 6000 = 2.0 minutes, enough to ask.
    const double minutes = totalSteps_ * (Host().secondsSinceMidnight() - started_) / 6000.0;
    if (!(minutes >= kAskFromMinutes))
        return false;
    const QString question = what_ + QStringLiteral("的总循环时间可能超过： ") + FormatNumber(minutes, u"0.000")
        + QStringLiteral(" 分钟。") + QStringLiteral("\r\n\r\n") + advice_;
    return ShowMessage(question, QStringLiteral("提醒：耗时太多！"), MessageButtons::YesNo, MessageIcon::Question)
        == MessageAnswer::Yes;
}

} // namespace qy
