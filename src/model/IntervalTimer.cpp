/*
 * Tests a deadline by signed tick difference; reaching it exactly is not enough.
 */
#include "model/IntervalTimer.h"

namespace zolt {

bool IntervalTimer::Elapsed() {
    if (TickDifference(start_ + interval_, clock_->TickCount()) > 0) {
        start_ = clock_->TickCount();
        return true;
    }
    return false;
}

} // namespace zolt
