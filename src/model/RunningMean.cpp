#include "model/RunningMean.h"

namespace zolt {

std::optional<double> RunningMean::Add(double v) {
    if (windowSize_ < 1)
        return std::nullopt;
    if (values_.size() >= std::size_t(windowSize_)) {
        sum_ = sum_ - values_.front();
        values_.pop_front();
    }
    const Real48 value = v;
    sum_ = sum_ + value;
    values_.push_back(value);
    return sum_ / double(values_.size());
}

} // namespace zolt
