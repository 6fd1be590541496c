#pragma once

#include "platform/Clock.h"

#include <cstdint>

namespace zolt {

// A gate that opens at most once per interval of the millisecond counter.
class IntervalTimer {
public:
    IntervalTimer(const Clock& clock, std::uint16_t intervalMs)
        : clock_(&clock), interval_(intervalMs), start_(clock.TickCount()) {}

    // True when more than the interval has passed since creation or since
    // the last true; a true restarts the interval from the counter's value.
    bool Elapsed();

private:
    const Clock* clock_;
    std::uint16_t interval_;
    std::uint32_t start_;
};

// b - a as a signed 32-bit difference, so comparisons survive the
// counter's wrap-around.
inline std::int32_t TickDifference(std::uint32_t a, std::uint32_t b) {
    return std::int32_t(b - a);
}

} // namespace zolt
