#pragma once

#include "brush/BrushMark.h"
#include "brush/RibbonQuads.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace zolt {

// A stroke's brush marks in path order, held contiguously. It keeps the
// capacity and growth step the drawing file records for it: a new
// collection starts with 50 and grows by 50; a loaded one keeps what the
// file says. At most 16,380 marks.
//
// It also keeps the quadrilaterals its ribbon is painted with (Quads), made
// when first asked for. Every member that can change a mark drops them: the
// mutating ones, and the non-const element access and iterators, which may
// be written through. A reference or iterator taken that way must not be
// written through after the quadrilaterals are asked for again.
//
// A copy has marks of its own. Sharing() gives one that shares them (the
// recovery copy's snapshot, which another thread writes out) until either
// collection changes them: the one that changes makes them its own first,
// so shared marks are never written. A const reference into the marks
// stays valid only while the collection does not change them.
class MarkCollection {
public:
    static constexpr std::int32_t kMaxMarks = 16380;
    static constexpr std::int16_t kInitialCapacity = 50;
    static constexpr std::int16_t kGrowth = 50;

    MarkCollection() = default;
    MarkCollection(const MarkCollection& other);
    MarkCollection& operator=(const MarkCollection& other);
    MarkCollection(MarkCollection&&) noexcept = default;
    MarkCollection& operator=(MarkCollection&&) noexcept = default;
    ~MarkCollection() = default;

    // A collection with these marks, capacity and growth step, sharing the
    // marks until one of the two changes them.
    MarkCollection Sharing() const;

    // Adds a mark at the end; false when the collection already holds the
    // most it can, and then nothing changes.
    bool Append(const BrushMark& mark);
    bool IsFull() const { return Count() >= kMaxMarks; }

    std::int32_t Count() const { return std::int32_t(View().size()); }
    bool IsEmpty() const { return View().empty(); }

    BrushMark& operator[](std::int32_t i) { return Own()[std::size_t(i)]; }
    const BrushMark& operator[](std::int32_t i) const { return View()[std::size_t(i)]; }
    const BrushMark& Last() const { return View().back(); }

    auto begin() { return Own().begin(); }
    auto end() { return Own().end(); }
    auto begin() const { return View().begin(); }
    auto end() const { return View().end(); }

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
    const std::vector<BrushMark>& Marks() const { return View(); }

    void Clear() {
        quads_.Forget();
        marks_.reset();
    }

    // The quadrilaterals of the ribbon at a display step (RibbonQuads), made
    // now unless they are kept. Bands of one paint may ask at once.
    const RibbonQuads& Quads(std::int32_t step) const { return quads_.For(View(), step); }
    // Makes them unless they are kept or another thread is making them.
    void PrepareQuads(std::int32_t step) const { quads_.Prepare(View(), step); }
    // Lets the kept quadrilaterals go (a stroke the undo history keeps out of
    // the drawing is not painted); they are made again when asked for.
    void DropQuads() { quads_.Forget(); }

private:
    using MarkVector = std::vector<BrushMark>;

    const MarkVector& View() const { return marks_ ? *marks_ : NoMarks(); }
    // The marks to change: made this collection's own first when shared;
    // the quadrilaterals are dropped.
    MarkVector& Own();
    static const MarkVector& NoMarks();
    void GrowRecordedCapacity();

    // Null while there are none.
    std::shared_ptr<MarkVector> marks_;
    RibbonQuadCache quads_;
    std::int16_t capacity_ = kInitialCapacity;
    std::int16_t growth_ = kGrowth;
};

} // namespace zolt
