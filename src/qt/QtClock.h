#pragma once

#include "platform/Clock.h"

#include <QElapsedTimer>

namespace zolt::qt {

// The millisecond counter (from the start of the program, 32 bits, wrapping)
// and today's date.
class QtClock final : public Clock {
public:
    QtClock() { started_.start(); }
    std::uint32_t TickCount() const override { return std::uint32_t(started_.elapsed()); }
    CalendarDate Today() const override;

private:
    QElapsedTimer started_;
};

} // namespace zolt::qt
