#pragma once

#include "platform/IntGeometry.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace zolt::raster {

// Rows of 32-bit pixels (a window's backing image): the first row, the
// distance from one row to the next in pixels, and the size.
struct PixelRows {
    std::uint32_t* first = nullptr;
    std::ptrdiff_t stride = 0;
    std::int32_t width = 0;
    std::int32_t height = 0;

    std::uint32_t* Row(std::int32_t y) const { return first + stride * y; }
};

// Fills the quadrilaterals of brush marks: four corners in whole device
// pixels, one solid colour copied over what is there, no outline. It sets
// exactly the pixels the painter's aliased odd-even fill sets for the same
// corners (convex, concave or crossed, flat or thin), by the painter's own
// rule:
//
//  - a row y is filled where its centre line y + 1/2 lies inside the figure:
//    an edge from (ax, ay) down to (bx, by) crosses rows ay .. by - 1;
//  - where it crosses a row, the edge stands at a 16.16 fixed-point x worked
//    out from a slope truncated to 1/65536 pixel a row, and the pixels from
//    the crossing of one edge up to, not including, that of the next are
//    filled, every other pair in x order;
//  - every edge is held inside the left and right sides of the painter's
//    scan rectangle, the bounding box of its clip within the image, with the
//    painter's arithmetic where an edge crosses a side.
//
// The scan rectangle takes part in the result (where an edge crosses its
// sides), so a painter and a filler agree when they scan the same one;
// pixels are then written only inside the rectangle given to each fill, a
// part of it. Corners are device pixels within the painter's coordinate
// limit (see Fits): beyond it the painter cuts the figure to the image
// before it fills, and its own fill is the one to use.
class QuadFiller {
public:
    using Quad = IntQuad;

    // The largest coordinate, and the largest width and height, of a figure
    // the painter fills as given.
    static constexpr std::int64_t kCoordinateLimit = (std::int64_t(1) << 23) - 1;

    QuadFiller(PixelRows pixels, const IntRect& scan);

    // Whether a figure with these extreme corners is filled as given.
    static constexpr bool Fits(std::int64_t left, std::int64_t top, std::int64_t right,
                               std::int64_t bottom) {
        return left >= -kCoordinateLimit && right <= kCoordinateLimit && top >= -kCoordinateLimit &&
               bottom <= kCoordinateLimit && right - left <= kCoordinateLimit &&
               bottom - top <= kCoordinateLimit;
    }

    // Fills the quadrilateral's pixels inside within (a part of the scan
    // rectangle) with pixel.
    void Fill(const Quad& quad, std::uint32_t pixel, const IntRect& within) const;
    // A piece of a row a fill sets: the pixels left .. right - 1 of row y.
    struct Span {
        std::int32_t y;
        std::int32_t left;
        std::int32_t right;
    };
    // Adds the spans Fill sets, in its order, to spans (and sets nothing):
    // what a fill of these quadrilaterals must write at the least.
    void SpansOf(const Quad& quad, const IntRect& within, std::vector<Span>& spans) const;

    // Fills each quadrilateral in turn as Fill does, its corners first moved
    // by -origin and then multiplied by scale; the device corners must fit
    // (see Fits).
    void FillRun(std::span<const Quad> quads, IntPoint origin, std::int32_t scale,
                 std::uint32_t pixel, const IntRect& within) const;

private:
    // The rows the painter scans (first .. last) and those of them written
    // (from .. to).
    struct Rows {
        std::int32_t first;
        std::int32_t last;
        std::int32_t from;
        std::int32_t to;
    };

    // Finds the spans of the quadrilateral and hands each to write(y, row,
    // left, right).
    template <typename Write>
    void FillWith(const Quad& quad, const IntRect& within, Write& write) const;
    // A quadrilateral crossing each row twice, inside the sides of the scan
    // rectangle: its two sides walked down from the top corner. across:
    // its corners lie within the columns of within, so no span needs to be
    // cut to them.
    template <typename Write>
    void FillDownBothWays(const Quad& quad, int top, const IntRect& within, bool across,
                          const Rows& rows, Write& write) const;
    // The walk down: every edge stepped on every row (a quadrilateral of few
    // rows), or each side's edge as far as the next corner; the spans cut
    // to the columns of within unless the quadrilateral lies across them.
    template <bool bySegments, bool across, typename Write>
    void WalkDown(const Quad& quad, int top, const IntRect& within, const Rows& rows,
                  Write& write) const;
    // Any quadrilateral: every edge as the painter holds it at the sides,
    // the crossings of each row sorted.
    template <typename Write>
    void FillEdgeByEdge(const Quad& quad, const IntRect& within, const Rows& rows,
                        Write& write) const;

    PixelRows pixels_;
    IntRect scan_;
};

} // namespace zolt::raster
