#pragma once

#include "model/Real48.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace zolt {

// The mean of the last N values added. The sum is kept as a six-byte real,
// rounded after every change, as the brush always has.
class RunningMean {
public:
    explicit RunningMean(std::int16_t windowSize = 1)
        : windowSize_(windowSize), values_(windowSize > 0 ? std::size_t(windowSize) : 0) {}

    // Adds v and answers the new mean; with a window below 1 nothing is
    // added and there is no mean.
    std::optional<double> Add(double v);

    std::int16_t WindowSize() const { return windowSize_; }
    std::size_t Count() const { return count_; }

private:
    std::int16_t windowSize_;
    // A ring of the last values in arrival order; oldest_ is the next to leave.
    std::vector<Real48> values_;
    std::size_t oldest_ = 0;
    std::size_t count_ = 0;
    Real48 sum_;
};

} // namespace zolt
