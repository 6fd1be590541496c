#pragma once

#include <algorithm>
#include <cstdint>

namespace zolt {

// When a drawing's next recovery copy is due, on a millisecond clock: the
// delay after the first change not yet in a copy (so after a lone change,
// the delay after it), and never later than 30 seconds after it, so that no
// change waits longer than that for its copy, however long a run of changes
// goes on without a pause. The clock is the caller's (the desktop's counter,
// or an edit script's times); it wraps, and times are compared as
// differences.
class RecoverySchedule {
public:
    static constexpr std::uint32_t kLongestWaitMs = 30'000;

    // The drawing changed at now.
    void Changed(std::uint32_t now) {
        if (!pending_)
            firstChange_ = now;
        pending_ = true;
    }
    // A copy of every change so far is under way: nothing is due until the
    // next change.
    void Copied() { pending_ = false; }
    bool HasPending() const { return pending_; }

    bool IsDue(std::uint32_t now, std::uint32_t delayMs) const {
        return pending_ && now - firstChange_ >= std::min(delayMs, kLongestWaitMs);
    }

private:
    bool pending_ = false;
    std::uint32_t firstChange_ = 0;
};

} // namespace zolt
