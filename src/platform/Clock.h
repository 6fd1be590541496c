#pragma once

#include <cstdint>

namespace zolt {

struct CalendarDate {
    int year = 1970;
    int month = 1;   // 1-12
    int day = 1;     // 1-31
    int weekday = 4; // 0 = Sunday ... 6 = Saturday
};

// The millisecond counter and the calendar. The counter is 32 bits and
// wraps; compare ticks as signed 32-bit differences.
class Clock {
public:
    virtual ~Clock() = default;
    virtual std::uint32_t TickCount() const = 0;
    virtual CalendarDate Today() const = 0;
};

} // namespace zolt
