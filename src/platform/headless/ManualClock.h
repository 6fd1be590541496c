/*
 * Time stands still until a test sets or advances it, so code that reads the ticks or the date
 * gets repeatable values.
 */
#pragma once

#include "platform/Clock.h"

#include <cstdint>

namespace zolt::testing {

// A clock the test moves by hand.
class ManualClock : public Clock {
public:
    explicit ManualClock(std::uint32_t start = 1000) : ticks_(start) {}

    std::uint32_t TickCount() const override { return ticks_; }
    CalendarDate Today() const override { return today_; }

    void Set(std::uint32_t ticks) { ticks_ = ticks; }
    // The unsigned sum wraps past 4294967295 to 0.
    void Advance(std::uint32_t ms) { ticks_ += ms; }
    void SetToday(CalendarDate date) { today_ = date; }

private:
    std::uint32_t ticks_;
    CalendarDate today_{2026, 12, 21, 1};
};

} // namespace zolt::testing
