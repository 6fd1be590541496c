#include "brush/MarkCollection.h"

#include <algorithm>

namespace zolt {

void MarkCollection::GrowRecordedCapacity() {
    // A full collection grows by its step, never beyond the limit. A step of
    // 0 or less (only a damaged file can give one) grows to fit.
    if (Count() < capacity_)
        return;
    const std::int32_t step = growth_ > 0 ? growth_ : 1;
    capacity_ = std::int16_t(std::min<std::int32_t>(capacity_ + step, kMaxMarks));
}

bool MarkCollection::Append(const BrushMark& mark) {
    if (IsFull())
        return false;
    GrowRecordedCapacity();
    quads_.Forget();
    marks_.push_back(mark);
    return true;
}

void MarkCollection::Restore(std::int16_t capacity, std::int16_t growth) {
    capacity_ = capacity;
    growth_ = growth;
}

void MarkCollection::Reserve(std::int32_t n) {
    marks_.reserve(std::size_t(std::clamp<std::int32_t>(n, 0, kMaxMarks)));
}

void MarkCollection::Assign(std::vector<BrushMark> marks) {
    if (std::int32_t(marks.size()) > kMaxMarks)
        marks.resize(std::size_t(kMaxMarks));
    quads_.Forget();
    marks_.clear();
    marks_.reserve(marks.size());
    for (const BrushMark& m : marks) {
        GrowRecordedCapacity();
        marks_.push_back(m);
    }
}

} // namespace zolt
