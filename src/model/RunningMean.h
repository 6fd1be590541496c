#pragma once

#include "model/Real48.h"

#include <cstdint>
#include <deque>
#include <optional>

namespace zolt {

// The mean of the last N values added. The sum is kept as a six-byte real,
// rounded after every change, as the brush always has.
class RunningMean {
public:
    explicit RunningMean(std::int16_t windowSize = 1) : windowSize_(windowSize) {}

    // Adds v and answers the new mean; with a window below 1 nothing is
    // added and there is no mean.
    std::optional<double> Add(double v);

    std::int16_t WindowSize() const { return windowSize_; }
    std::size_t Count() const { return values_.size(); }

private:
    std::int16_t windowSize_;
    std::deque<Real48> values_;
    Real48 sum_;
};

} // namespace zolt
