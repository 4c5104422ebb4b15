#pragma once
// The running-time check of the core's long loops (the definite integral, the
// cumulative sum): after the 100th step the total time is estimated from the
// host's clock (seconds since midnight) as steps x elapsed / 6000 minutes, and
// from two minutes on the user is asked once, in a Yes/No box titled
// "提醒：耗时太多！", whether to stop. Across midnight the estimate comes out
// negative and nothing is asked.
#include <QString>

namespace qy {

class LoopTimeCheck {
public:
    // Reads the clock. `what` names the calculation in the question ("计算此定积分算式"),
    // `advice` is the question's last line.
    LoopTimeCheck(double totalSteps, const QString& what, const QString& advice);

    // Called after each step (counted from 1); true when the user chose to stop.
    bool stopAfter(long long step);

private:
    double totalSteps_;
    QString what_, advice_;
    double started_;
};

} // namespace qy
