#pragma once

#include "brush/BrushMark.h"
#include "platform/Colour.h"
#include "platform/IntGeometry.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <vector>

namespace zolt {

// The quadrilaterals a ribbon of marks is painted with at one display step,
// in whole pixels (MarkQuad), with the colour of each and the box of every
// run of kChunk of them, so that a paint or a hit test passes over a whole
// run outside its rectangle at once. Each run is cut into pieces of kPiece
// with boxes of their own: a band or a strip of the window that cuts
// through a run's box takes or passes over most of its pieces whole.
class RibbonQuads {
public:
    static constexpr std::int32_t kChunk = 64;
    static constexpr std::int32_t kPiece = 8;
    static_assert(kChunk % kPiece == 0);

    // Quadrilaterals first .. the next run's first share a colour.
    struct ColourRun {
        std::int32_t first = 0;
        Colour colour;
    };

    // The quadrilaterals a stroke of these marks paints at the step: every
    // step-th mark and the last reach back to the one painted before (a step
    // below 2 paints every mark).
    RibbonQuads(std::span<const BrushMark> marks, std::int32_t step);

    std::int32_t Step() const { return step_; }
    std::span<const IntQuad> Quads() const { return quads_; }

    // The pixels a quadrilateral may touch: the box of its corners, the
    // right and bottom edges taken in too (a frame-only outline draws on
    // them).
    static IntRect BoxOf(const IntQuad& quad) {
        const auto least = [](std::int32_t a, std::int32_t b) { return a < b ? a : b; };
        const auto most = [](std::int32_t a, std::int32_t b) { return a < b ? b : a; };
        return {least(least(quad[0].x, quad[1].x), least(quad[2].x, quad[3].x)),
                least(least(quad[0].y, quad[1].y), least(quad[2].y, quad[3].y)),
                most(most(quad[0].x, quad[1].x), most(quad[2].x, quad[3].x)) + 1,
                most(most(quad[0].y, quad[1].y), most(quad[2].y, quad[3].y)) + 1};
    }

    // Calls visit(quads, colour) with the quadrilaterals whose box meets
    // area, in painting order, in runs of consecutive ones of one colour.
    template <typename Visit> void ForEachMeeting(const IntRect& area, Visit&& visit) const;

    // The first quadrilateral (in painting order) that holds the pixel p
    // (QuadHolds), or nothing.
    std::optional<std::int32_t> FirstHolding(IntPoint p) const;

private:
    template <typename Visit>
    void VisitRange(std::int32_t from, std::int32_t to, std::size_t& run, Visit& visit) const;

    // The rows a quadrilateral's box takes, top .. bottom - 1, kept apart
    // from the quadrilaterals so that a strip passes over those above and
    // below it reading few bytes of each.
    struct Rows {
        std::int32_t top;
        std::int32_t bottom;
    };

    std::int32_t step_;
    std::vector<IntQuad> quads_;
    // One for each quadrilateral.
    std::vector<Rows> rows_;
    // Ends with a run that starts after the last quadrilateral.
    std::vector<ColourRun> runs_;
    // The union of the boxes of quadrilaterals k * kChunk .. (k + 1) * kChunk - 1.
    std::vector<IntRect> chunks_;
    // The same of quadrilaterals k * kPiece .. (k + 1) * kPiece - 1.
    std::vector<IntRect> pieces_;
};

// The ribbon quadrilaterals of a mark collection, made when they are first
// asked for and dropped by every change of the marks (MarkCollection calls
// Forget from each of its mutating members). It keeps those of step 1
// (hit tests and most paints) and of one other step.
//
// Threads may ask for the quadrilaterals of one step at once (the bands of
// a paint); the first makes them, the others wait. Nothing may change the
// marks meanwhile.
class RibbonQuadCache {
public:
    RibbonQuadCache() = default;
    // A copy makes its own when asked; a move takes the other's along with
    // the marks.
    RibbonQuadCache(const RibbonQuadCache&) {}
    RibbonQuadCache& operator=(const RibbonQuadCache&);
    RibbonQuadCache(RibbonQuadCache&& other) noexcept;
    RibbonQuadCache& operator=(RibbonQuadCache&& other) noexcept;
    ~RibbonQuadCache() = default;

    const RibbonQuads& For(std::span<const BrushMark> marks, std::int32_t step) const;
    // Makes the quadrilaterals of the step unless they are there or another
    // thread is making them: a paint on several threads makes those of
    // different strokes at once this way.
    void Prepare(std::span<const BrushMark> marks, std::int32_t step) const;

    void Forget() {
        if (made_[0] || made_[1])
            Drop();
    }

private:
    static std::size_t SlotOf(std::int32_t step) { return step <= 1 ? 0 : 1; }
    const RibbonQuads* Ready(std::size_t slot, std::int32_t step) const;
    const RibbonQuads& Make(std::span<const BrushMark> marks, std::int32_t step) const;
    void Drop();
    void Take(RibbonQuadCache& other);

    mutable std::mutex mutex_;
    mutable std::array<std::atomic<const RibbonQuads*>, 2> ready_{};
    mutable std::array<std::unique_ptr<RibbonQuads>, 2> made_;
};

template <typename Visit>
void RibbonQuads::VisitRange(std::int32_t from, std::int32_t to, std::size_t& run,
                             Visit& visit) const {
    while (runs_[run + 1].first <= from)
        ++run;
    while (from < to) {
        const std::int32_t stop = std::min(to, runs_[run + 1].first);
        visit(std::span<const IntQuad>(quads_.data() + from, std::size_t(stop - from)),
              runs_[run].colour);
        from = stop;
        if (from == runs_[run + 1].first)
            ++run;
    }
}

template <typename Visit>
void RibbonQuads::ForEachMeeting(const IntRect& area, Visit&& visit) const {
    const auto inside = [&area](const IntRect& box) {
        return box.left >= area.left && box.right <= area.right && box.top >= area.top &&
               box.bottom <= area.bottom;
    };
    const auto meets = [&](std::int32_t k) {
        const Rows& rows = rows_[std::size_t(k)];
        return rows.top < area.bottom && rows.bottom > area.top &&
               BoxOf(quads_[std::size_t(k)]).Intersects(area);
    };
    // Quadrilaterals from .. to - 1 meet the area; what follows them on
    // is visited with them.
    std::size_t run = 0;
    std::int32_t from = 0;
    std::int32_t to = 0;
    const auto take = [&](std::int32_t first, std::int32_t last) {
        if (first != to) {
            if (from < to)
                VisitRange(from, to, run, visit);
            from = first;
        }
        to = last;
    };
    const auto count = std::int32_t(quads_.size());
    for (std::size_t chunk = 0; chunk < chunks_.size(); ++chunk) {
        const IntRect& box = chunks_[chunk];
        if (!box.Intersects(area))
            continue;
        const auto first = std::int32_t(chunk) * kChunk;
        const std::int32_t last = std::min(first + kChunk, count);
        if (inside(box)) {
            take(first, last);
            continue;
        }
        for (std::int32_t piece = first; piece < last; piece += kPiece) {
            const IntRect& pieceBox = pieces_[std::size_t(piece / kPiece)];
            if (!pieceBox.Intersects(area))
                continue;
            const std::int32_t end = std::min(piece + kPiece, last);
            if (inside(pieceBox)) {
                take(piece, end);
                continue;
            }
            for (std::int32_t k = piece; k < end; ++k) {
                if (meets(k))
                    take(k, k + 1);
            }
        }
    }
    if (from < to)
        VisitRange(from, to, run, visit);
}

} // namespace zolt
