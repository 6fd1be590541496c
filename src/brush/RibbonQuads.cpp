/*
 * Rounds a ribbon's marks to whole-pixel quadrilaterals once and keeps them for later paints and
 * hit tests. The constructor files each quadrilateral under a colour run, a chunk box and a piece
 * box, so that a search can pass over whole groups by their boxes. The cache owns its sets in
 * made_ and publishes them through the atomic pointers in ready_: a request looks there first
 * without a lock, and takes the mutex only to build. A reference from For ends when the marks
 * change or when another step above 1 takes over the second slot.
 */
#include "brush/RibbonQuads.h"

#include "brush/MarkQuads.h"
#include "brush/QuadHitTest.h"
#include "model/Round.h"

#include <algorithm>

namespace zolt {

RibbonQuads::RibbonQuads(std::span<const BrushMark> marks, std::int32_t step)
    : step_(std::max(step, 1)) {
    // Converted before the subtraction, so that no marks give -1 and not a huge unsigned number.
    const auto last = std::int32_t(marks.size()) - 1;
    if (last < 1) {
        runs_.push_back({0, {}});
        return;
    }
    // Enough for every painted mark: with last = 10 and step 4, marks 4, 8 and 10 are painted and
    // 10 / 4 + 1 = 3.
    quads_.reserve(std::size_t(step_ > 1 ? last / step_ + 1 : last));
    rows_.reserve(quads_.capacity());
    pieces_.reserve(quads_.capacity() / kPiece + 1);
    // The ends of each mark are rounded once, as it is reached, and kept
    // for the quadrilateral after it (MarkQuad rounds the same ends the same
    // way).
    const auto endsOf = [](const BrushMark& mark) {
        const NibEnds e = mark.GetEnds();
        return std::array<IntPoint, 2>{{{Round(e.x1), Round(e.y1)}, {Round(e.x2), Round(e.y2)}}};
    };
    std::array<IntPoint, 2> previous = endsOf(marks[0]);
    for (std::int32_t counter = 1; counter <= last; ++counter) {
        // Skipped marks leave the previous ends alone, so the next
        // quadrilateral reaches back to the last painted mark.
        if (step_ > 1 && counter < last && counter % step_ != 0)
            continue;
        const BrushMark& mark = marks[std::size_t(counter)];
        const Colour colour = mark.GetColour();
        // A quadrilateral takes the colour of the mark it leads to, so the colour of mark 0 is not
        // painted.
        if (runs_.empty() || runs_.back().colour != colour)
            runs_.push_back({std::int32_t(quads_.size()), colour});
        const std::array<IntPoint, 2> ends = endsOf(mark);
        // The corners go round the outline, out along the second ends and back along the first;
        // another order could make the sides cross.
        const IntQuad quad{previous[1], ends[1], ends[0], previous[0]};
        previous = ends;
        const IntRect box = BoxOf(quad);
        // The size before the push is the new quadrilateral's index, so indices 0, 64, 128 open a
        // chunk and 0, 8, 16 a piece.
        if (quads_.size() % kChunk == 0)
            chunks_.push_back(box);
        else
            chunks_.back() = chunks_.back().Union(box);
        if (quads_.size() % kPiece == 0)
            pieces_.push_back(box);
        else
            pieces_.back() = pieces_.back().Union(box);
        quads_.push_back(quad);
        rows_.push_back({box.top, box.bottom});
    }
    // VisitRange reads the start of the run after the current one, so the last real run needs this
    // one behind it.
    runs_.push_back({std::int32_t(quads_.size()), {}});
}

std::optional<std::int32_t> RibbonQuads::FirstHolding(IntPoint p) const {
    const auto count = std::int32_t(quads_.size());
    for (std::size_t chunk = 0; chunk < chunks_.size(); ++chunk) {
        if (!chunks_[chunk].Contains(p))
            continue;
        const auto first = std::int32_t(chunk) * kChunk;
        const std::int32_t last = std::min(first + kChunk, count);
        for (std::int32_t k = first; k < last; ++k) {
            const IntQuad& quad = quads_[std::size_t(k)];
            // The boxes only rule quadrilaterals out; QuadHolds decides. Going up by index makes
            // the first hit the earliest painted.
            if (BoxOf(quad).Contains(p) && QuadHolds(quad, p))
                return k;
        }
    }
    return std::nullopt;
}

RibbonQuadCache& RibbonQuadCache::operator=(const RibbonQuadCache& other) {
    if (this != &other)
        Forget();
    return *this;
}

RibbonQuadCache::RibbonQuadCache(RibbonQuadCache&& other) noexcept {
    Take(other);
}

RibbonQuadCache& RibbonQuadCache::operator=(RibbonQuadCache&& other) noexcept {
    // Taking from itself would leave ready_ null while made_ still owned the sets.
    if (this != &other)
        Take(other);
    return *this;
}

void RibbonQuadCache::Take(RibbonQuadCache& other) {
    for (std::size_t slot = 0; slot < made_.size(); ++slot) {
        made_[slot] = std::move(other.made_[slot]);
        // Moving the owner leaves the set at its address, so the pointer can be published here and
        // must be withdrawn from the other cache. No lock is taken: neither cache may be in use by
        // another thread.
        ready_[slot].store(made_[slot].get(), std::memory_order_release);
        other.ready_[slot].store(nullptr, std::memory_order_relaxed);
    }
}

void RibbonQuadCache::Drop() {
    for (std::size_t slot = 0; slot < made_.size(); ++slot) {
        ready_[slot].store(nullptr, std::memory_order_relaxed);
        made_[slot].reset();
    }
}

const RibbonQuads* RibbonQuadCache::Ready(std::size_t slot, std::int32_t step) const {
    const RibbonQuads* quads = ready_[slot].load(std::memory_order_acquire);
    // The constructor raises a step below 1 to 1, so the request is raised too before comparing.
    // The second slot may hold step 3 when 5 is asked for, which counts as not ready.
    return quads != nullptr && quads->Step() == std::max(step, 1) ? quads : nullptr;
}

const RibbonQuads& RibbonQuadCache::Make(std::span<const BrushMark> marks,
                                         std::int32_t step) const {
    const std::size_t slot = SlotOf(step);
    // The caller holds mutex_. Another thread may have built the set between the caller's first
    // look and its lock, so look again.
    if (const RibbonQuads* quads = Ready(slot, step))
        return *quads;
    made_[slot] = std::make_unique<RibbonQuads>(marks, step);
    // Published after it is complete; the release pairs with the acquire in Ready, so a reader
    // that sees the pointer sees the filled vectors.
    ready_[slot].store(made_[slot].get(), std::memory_order_release);
    return *made_[slot];
}

const RibbonQuads& RibbonQuadCache::For(std::span<const BrushMark> marks, std::int32_t step) const {
    if (const RibbonQuads* quads = Ready(SlotOf(step), step))
        return *quads;
    const std::lock_guard lock(mutex_);
    return Make(marks, step);
}

void RibbonQuadCache::Prepare(std::span<const BrushMark> marks, std::int32_t step) const {
    if (Ready(SlotOf(step), step))
        return;
    // May return with nothing made when the mutex is taken; For then waits or builds the set
    // itself.
    const std::unique_lock lock(mutex_, std::try_to_lock);
    if (lock.owns_lock())
        Make(marks, step);
}

} // namespace zolt
