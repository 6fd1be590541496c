/*
 * Keeps a ring of values and their sum in step, so a new mean needs no pass over the window.
 */
#include "model/RunningMean.h"

namespace zolt {

std::optional<double> RunningMean::Add(double v) {
    if (windowSize_ < 1)
        return std::nullopt;
    const Real48 value = v;
    if (count_ == values_.size()) {
        // The oldest value must leave the sum before its slot is overwritten.
        sum_ = sum_ - values_[oldest_];
        values_[oldest_] = value;
        oldest_ = (oldest_ + 1) % values_.size();
    } else {
        values_[(oldest_ + count_) % values_.size()] = value;
        ++count_;
    }
    sum_ = sum_ + value;
    return sum_ / double(count_);
}

} // namespace zolt
