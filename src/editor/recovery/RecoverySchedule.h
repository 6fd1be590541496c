#pragma once

#include <cstdint>

namespace zolt {

// When a drawing's next recovery copy is due, on a millisecond clock: a
// delay of quiet after the last change, but never later than 30 seconds
// after the first change not yet in a copy, so that a long run of changes
// is copied as it goes. The clock is the caller's (the desktop's counter,
// or an edit script's times); it wraps, and times are compared as
// differences.
class RecoverySchedule {
public:
    static constexpr std::uint32_t kLongestWaitMs = 30'000;

    // The drawing changed at now.
    void Changed(std::uint32_t now) {
        if (!pending_)
            firstChange_ = now;
        lastChange_ = now;
        pending_ = true;
    }
    // A copy of every change so far is under way: nothing is due until the
    // next change.
    void Copied() { pending_ = false; }
    bool HasPending() const { return pending_; }

    bool IsDue(std::uint32_t now, std::uint32_t delayMs) const {
        return pending_ && (now - lastChange_ >= delayMs || now - firstChange_ >= kLongestWaitMs);
    }

private:
    bool pending_ = false;
    std::uint32_t firstChange_ = 0;
    std::uint32_t lastChange_ = 0;
};

} // namespace zolt
