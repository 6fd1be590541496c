#pragma once

#include "brush/BrushMark.h"

#include <cstdint>
#include <vector>

namespace zolt {

// A stroke's brush marks in path order, held contiguously. It keeps the
// capacity and growth step the drawing file records for it: a new
// collection starts with 50 and grows by 50; a loaded one keeps what the
// file says. At most 16,380 marks.
class MarkCollection {
public:
    static constexpr std::int32_t kMaxMarks = 16380;
    static constexpr std::int16_t kInitialCapacity = 50;
    static constexpr std::int16_t kGrowth = 50;

    MarkCollection() = default;

    // Adds a mark at the end; false when the collection already holds the
    // most it can, and then nothing changes.
    bool Append(const BrushMark& mark);
    bool IsFull() const { return Count() >= kMaxMarks; }

    std::int32_t Count() const { return std::int32_t(marks_.size()); }
    bool IsEmpty() const { return marks_.empty(); }

    BrushMark& operator[](std::int32_t i) { return marks_[std::size_t(i)]; }
    const BrushMark& operator[](std::int32_t i) const { return marks_[std::size_t(i)]; }
    const BrushMark& Last() const { return marks_.back(); }

    auto begin() { return marks_.begin(); }
    auto end() { return marks_.end(); }
    auto begin() const { return marks_.begin(); }
    auto end() const { return marks_.end(); }

    // The capacity and growth step as the drawing file stores them.
    std::int16_t Capacity() const { return capacity_; }
    std::int16_t Growth() const { return growth_; }
    // Takes the figures a file gives; they only size the collection.
    void Restore(std::int16_t capacity, std::int16_t growth);
    // Room for n marks without reallocating (n is held to the limit).
    void Reserve(std::int32_t n);

    // Replaces the marks wholesale (edits that rebuild the list); the
    // recorded capacity grows as appending them one by one would have.
    void Assign(std::vector<BrushMark> marks);
    const std::vector<BrushMark>& Marks() const { return marks_; }

    void Clear() { marks_.clear(); }

private:
    void GrowRecordedCapacity();

    std::vector<BrushMark> marks_;
    std::int16_t capacity_ = kInitialCapacity;
    std::int16_t growth_ = kGrowth;
};

} // namespace zolt
