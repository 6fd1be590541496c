#include "brush/MarkCollection.h"

#include <algorithm>

namespace zolt {

MarkCollection::MarkCollection(const MarkCollection& other)
    : marks_(other.marks_ ? std::make_shared<MarkVector>(*other.marks_) : nullptr),
      quads_(other.quads_), capacity_(other.capacity_), growth_(other.growth_) {}

MarkCollection& MarkCollection::operator=(const MarkCollection& other) {
    if (this != &other) {
        quads_.Forget();
        marks_ = other.marks_ ? std::make_shared<MarkVector>(*other.marks_) : nullptr;
        capacity_ = other.capacity_;
        growth_ = other.growth_;
    }
    return *this;
}

MarkCollection MarkCollection::Sharing() const {
    MarkCollection shared;
    shared.marks_ = marks_;
    shared.capacity_ = capacity_;
    shared.growth_ = growth_;
    return shared;
}

const MarkCollection::MarkVector& MarkCollection::NoMarks() {
    static const MarkVector none;
    return none;
}

MarkCollection::MarkVector& MarkCollection::Own() {
    quads_.Forget();
    // Every other holder of shared marks lives on this thread (a snapshot is
    // freed here once written), so the count cannot change meanwhile.
    if (!marks_)
        marks_ = std::make_shared<MarkVector>();
    else if (marks_.use_count() > 1)
        marks_ = std::make_shared<MarkVector>(*marks_);
    return *marks_;
}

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
    Own().push_back(mark);
    return true;
}

void MarkCollection::Restore(std::int16_t capacity, std::int16_t growth) {
    capacity_ = capacity;
    growth_ = growth;
}

void MarkCollection::Reserve(std::int32_t n) {
    const std::size_t room = std::size_t(std::clamp<std::int32_t>(n, 0, kMaxMarks));
    if (room > View().capacity())
        Own().reserve(room);
}

void MarkCollection::Assign(std::vector<BrushMark> marks) {
    if (std::int32_t(marks.size()) > kMaxMarks)
        marks.resize(std::size_t(kMaxMarks));
    if (marks_.use_count() > 1)
        marks_.reset(); // the marks shared are not wanted here
    MarkVector& own = Own();
    own.clear();
    own.reserve(marks.size());
    for (const BrushMark& m : marks) {
        GrowRecordedCapacity();
        own.push_back(m);
    }
}

} // namespace zolt
