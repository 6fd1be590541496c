#include "raster/QuadFiller.h"

#include "raster/RowStep.h"

#include <algorithm>
#include <cstring>

namespace zolt::raster {

namespace {

// 16.16 fixed point, as the painter's scan converter counts x.
using Fixed = std::int64_t;
constexpr Fixed kOne = 65536;

constexpr std::int32_t PixelOf(Fixed x) {
    return std::int32_t(x >> 16);
}

// The slope of the edge from a down to b as the painter works it out,
// truncated to 16.16 a row (RowStep).
inline Fixed StepOf(IntPoint a, IntPoint b) {
    return RowStep::Of(std::int64_t(b.x) - a.x, std::int64_t(b.y) - a.y);
}

// Where the edge from a (its upper end) with that step crosses the centre
// line of row y, on the line through its ends whether or not the edge
// reaches that row. The painter works out x at the centre of its first row
// as a.x + 1/2 + step * (y - a.y + 1/2) with the product shifted down to
// 16.16, which is this: the step times whole rows loses nothing.
inline Fixed CrossingOf(std::int64_t x, std::int64_t top, Fixed step, std::int32_t y) {
    return kOne / 2 + x * kOne + step * (Fixed(y) - top) + (step >> 1);
}
inline Fixed CrossingOf(IntPoint a, Fixed step, std::int32_t y) {
    return CrossingOf(a.x, a.y, step, y);
}

// Writes spans of one pixel, a long one four pixels at a time, the last
// four overlapping the ones before.
class SpanWriter {
public:
    explicit SpanWriter(std::uint32_t pixel) : block_{pixel, pixel, pixel, pixel} {}

    // Sets the pixels left .. right - 1 of a row (none when right <= left),
    // a short span pixel by pixel (one to three in three overlapping
    // writes).
    void operator()(std::int32_t, std::uint32_t* row, std::int32_t left, std::int32_t right) {
        const std::int32_t count = right - left;
        if (count <= 0)
            return;
        std::uint32_t* p = row + left;
        const std::uint32_t pixel = block_[0];
        if (count < 4) {
            p[0] = pixel;
            p[count >> 1] = pixel;
            p[count - 1] = pixel;
            return;
        }
        Long(p, count);
    }

    // The same, a span of up to four pixels in four stores, at its first
    // pixel, its middle two and its last, so that its length takes no branch
    // (an empty one goes to a scratch row instead): the spans of a small
    // mark, whose lengths vary from row to row.
    void Branchless(std::int32_t, std::uint32_t* row, std::int32_t left, std::int32_t right) {
        const std::int32_t count = right - left;
        if (count > 4) {
            Long(row + left, count);
            return;
        }
        // A fifth of a small mark's rows are empty, too many for a branch
        // on it to be guessed right: an empty one goes to the scratch row
        // by mask.
        const std::uintptr_t filled = -std::uintptr_t(count > 0);
        auto* const p = reinterpret_cast<std::uint32_t*>(
            ((reinterpret_cast<std::uintptr_t>(row) + std::uintptr_t(left) * sizeof *row) &
             filled) |
            (reinterpret_cast<std::uintptr_t>(scratch_.data()) & ~filled));
        const std::int32_t last = (count - 1) & std::int32_t(filled);
        const std::uint32_t pixel = block_[0];
        p[0] = pixel;
        p[last >> 1] = pixel;
        p[(last + 1) >> 1] = pixel;
        p[last] = pixel;
    }

private:
    void Long(std::uint32_t* p, std::int32_t count) {
        std::uint32_t* const lastFour = p + count - 4;
        for (; p < lastFour; p += 4)
            Store(p);
        Store(lastFour);
    }
    void Store(std::uint32_t* at) { std::memcpy(at, block_.data(), sizeof block_); }

    std::array<std::uint32_t, 4> block_;
    std::array<std::uint32_t, 4> scratch_;
};

// Keeps the spans instead of setting them.
class SpanCollector {
public:
    explicit SpanCollector(std::vector<QuadFiller::Span>& spans) : spans_(spans) {}

    void operator()(std::int32_t y, std::uint32_t*, std::int32_t left, std::int32_t right) {
        if (left < right)
            spans_.push_back({y, left, right});
    }
    void Branchless(std::int32_t y, std::uint32_t* row, std::int32_t left, std::int32_t right) {
        (*this)(y, row, left, right);
    }

private:
    std::vector<QuadFiller::Span>& spans_;
};

// An edge as the scan converter steps it: where it crosses the centre line
// of a row, and its step from one row to the next.
struct Crossing {
    Fixed x;
    Fixed step;
};

// The edge between a and b on row y (see CrossingOf). A level edge crosses
// no row: its step is 0 and its x means nothing.
inline Crossing CrossingAt(IntPoint a, IntPoint b, std::int32_t y) {
    if (a.y > b.y)
        std::swap(a, b);
    const Fixed step = a.y == b.y ? 0 : StepOf(a, b);
    return {CrossingOf(a, step, y), step};
}

// A piece of an edge: its x on row top, its step a row, and its rows
// top .. bottom (both filled).
struct Line {
    Fixed x;
    Fixed step;
    std::int32_t top;
    std::int32_t bottom;
};

// The pieces of the four edges. An edge held at a side of the scan
// rectangle becomes up to three pieces: upright at one side, sloping, upright
// at the other.
class Lines {
public:
    void Add(Fixed x, Fixed step, std::int32_t top, std::int32_t bottom) {
        lines_[count_++] = {x, step, top, bottom};
    }
    const Line* begin() const { return lines_.data(); }
    const Line* end() const { return lines_.data() + count_; }

private:
    std::array<Line, 12> lines_;
    int count_ = 0;
};

// Holds the sloping edge (x on row top, step a row, rows top .. bottom) at
// one side of the scan rectangle, as the painter does: the rows where it
// lies beyond the side become an upright piece on the side, the row of the
// crossing found with the painter's floating-point division. Answers whether
// nothing of the sloping edge is left.
bool HoldAtSide(Fixed& x, std::int32_t& top, std::int32_t& bottom, Fixed step, Fixed side,
                bool rightSide, Lines& lines) {
    if (x == side) {
        if ((step > 0) != rightSide)
            return false;
        lines.Add(side, 0, top, bottom);
        return true;
    }
    const Fixed last = x + step * (bottom - top);
    if (last == side) {
        if ((step < 0) != rightSide)
            return false;
        lines.Add(side, 0, top, bottom);
        return true;
    }
    const bool startsBefore = x < side;
    if ((last < side) != startsBefore) {
        const Fixed rows = Fixed(double(side - x) / (double(step) * (1.0 / 65536.0)));
        if (startsBefore != rightSide) {
            // The first rows lie beyond the side.
            const std::int32_t height = std::int32_t((rows + 1) >> 16);
            const std::int32_t middle = top + height;
            lines.Add(side, 0, top, middle);
            if (middle == bottom)
                return true;
            x += step * (height + 1);
            top = middle + 1;
        } else {
            // The last rows lie beyond the side.
            const std::int32_t height = std::int32_t(rows >> 16);
            const std::int32_t middle = top + height;
            if (middle != bottom) {
                lines.Add(side, 0, middle + 1, bottom);
                bottom = middle;
            }
        }
        return false;
    }
    if (startsBefore != rightSide) {
        lines.Add(side, 0, top, bottom);
        return true;
    }
    return false;
}

// The edge from a to b as the pieces the scan converter fills with, within
// rows first .. last.
void AddEdge(IntPoint a, IntPoint b, std::int32_t first, std::int32_t last, Fixed leftSide,
             Fixed rightSide, Lines& lines) {
    if (a.y > b.y)
        std::swap(a, b);
    // The rows whose centre lines the edge crosses.
    std::int32_t top = std::max(first, a.y);
    std::int32_t bottom = std::min(last, b.y - 1);
    if (top > bottom)
        return;
    if (a.x == b.x) {
        lines.Add(std::clamp(kOne / 2 + Fixed(a.x) * kOne, leftSide, rightSide), 0, top, bottom);
        return;
    }
    const Fixed step = StepOf(a, b);
    Fixed x = CrossingOf(a, step, top);
    if (HoldAtSide(x, top, bottom, step, leftSide, false, lines))
        return;
    if (HoldAtSide(x, top, bottom, step, rightSide, true, lines))
        return;
    lines.Add(x, step, top, bottom);
}

// Sorts a few crossings of a row.
void SortCrossings(std::int32_t* c, int count) {
    for (int i = 1; i < count; ++i) {
        const std::int32_t v = c[i];
        int j = i;
        for (; j > 0 && c[j - 1] > v; --j)
            c[j] = c[j - 1];
        c[j] = v;
    }
}

} // namespace

QuadFiller::QuadFiller(PixelRows pixels, const IntRect& scan) : pixels_(pixels), scan_(scan) {}

void QuadFiller::Fill(const Quad& quad, std::uint32_t pixel, const IntRect& within) const {
    SpanWriter write(pixel);
    FillWith(quad, within, write);
}

void QuadFiller::SpansOf(const Quad& quad, const IntRect& within, std::vector<Span>& spans) const {
    SpanCollector collect(spans);
    FillWith(quad, within, collect);
}

template <typename Write>
void QuadFiller::FillWith(const Quad& quad, const IntRect& within, Write& write) const {
    int top = 0;
    std::int32_t minY = quad[0].y;
    std::int32_t maxY = quad[0].y;
    std::int32_t minX = quad[0].x;
    std::int32_t maxX = quad[0].x;
    for (int i = 1; i < 4; ++i) {
        const IntPoint c = quad[i];
        const bool higher = c.y < minY;
        top = higher ? i : top;
        minY = higher ? c.y : minY;
        maxY = c.y > maxY ? c.y : maxY;
        minX = c.x < minX ? c.x : minX;
        maxX = c.x > maxX ? c.x : maxX;
    }
    // The rows the painter scans, and those of them written here.
    Rows rows;
    rows.first = std::max(scan_.top, minY);
    rows.last = std::min(scan_.bottom - 1, maxY - 1);
    rows.from = std::max(rows.first, within.top);
    rows.to = std::min(rows.last, within.bottom - 1);
    if (rows.from > rows.to || within.left >= within.right)
        return;
    // The outline runs down both ways from the top corner unless the
    // opposite corner lies above both its neighbours; then some rows are
    // crossed four times.
    const std::int32_t oppositeY = quad[(top + 2) & 3].y;
    const bool twoCrossings =
        oppositeY >= quad[(top + 1) & 3].y || oppositeY >= quad[(top + 3) & 3].y;
    // Corners inside the sides of the scan rectangle keep every edge inside.
    const bool inside = minX >= scan_.left && maxX < scan_.right;
    if (twoCrossings && inside)
        FillDownBothWays(quad, top, within, minX >= within.left && maxX <= within.right, rows,
                         write);
    else
        FillEdgeByEdge(quad, within, rows, write);
}

void QuadFiller::FillRun(std::span<const Quad> quads, IntPoint origin, std::int32_t scale,
                         std::uint32_t pixel, const IntRect& within) const {
    if (origin == IntPoint{} && scale == 1) {
        // The corners are device pixels already (an unscrolled window).
        SpanWriter write(pixel);
        for (const Quad& quad : quads)
            FillWith(quad, within, write);
        return;
    }
    for (const Quad& quad : quads) {
        Quad device;
        for (std::size_t i = 0; i < device.size(); ++i)
            device[i] = {(quad[i].x - origin.x) * scale, (quad[i].y - origin.y) * scale};
        Fill(device, pixel, within);
    }
}

namespace {

// An edge of a quadrilateral crossing each row twice, as the walk down its
// sides steps it: where it crosses the centre line of row y, and its step.
// The edge runs from (x, top) rows down and across; a level edge, which no
// side follows, gets the step 0.
inline Crossing SideEdge(std::int64_t x, std::int64_t top, std::int64_t across, std::int64_t rows,
                         std::int32_t y) {
    // All ones unless the edge is level.
    const std::int64_t sloping = -std::int64_t(rows != 0);
    const Fixed step = RowStep::Of(across, rows | (~sloping & 1)) & sloping;
    return {CrossingOf(x, top, step, y), step};
}

// The edge from upper down to lower.
inline Crossing EdgeDown(IntPoint upper, IntPoint lower, std::int32_t y) {
    return SideEdge(upper.x, upper.y, std::int64_t(lower.x) - upper.x,
                    std::int64_t(lower.y) - upper.y, y);
}

// The edge between a and b, either way up. Which way an edge between two
// corners below the top one runs is as likely one way as the other, so it
// is worked out with masks rather than a choice the processor would guess
// wrong half the time.
inline Crossing EdgeAt(IntPoint a, IntPoint b, std::int32_t y) {
    const std::int64_t dx = std::int64_t(b.x) - a.x;
    const std::int64_t dy = std::int64_t(b.y) - a.y;
    // All ones when the edge runs up (b above a), then taken from b.
    const std::int64_t up = dy >> 63;
    return SideEdge(a.x + (dx & up), a.y + (dy & up), (dx ^ up) - up, (dy ^ up) - up, y);
}

// Quadrilaterals of fewer rows are walked down stepping every edge.
constexpr std::int32_t kFewRows = 16;

} // namespace

template <typename Write>
void QuadFiller::FillDownBothWays(const Quad& quad, int top, const IntRect& within, bool across,
                                  const Rows& rows, Write& write) const {
    if (rows.to - rows.from >= kFewRows)
        WalkDown<true, false>(quad, top, within, rows, write);
    else if (across)
        WalkDown<false, true>(quad, top, within, rows, write);
    else
        WalkDown<false, false>(quad, top, within, rows, write);
}

template <bool bySegments, bool across, typename Write>
void QuadFiller::WalkDown(const Quad& quad, int top, const IntRect& within, const Rows& rows,
                          Write& write) const {
    // The corners from the top one on, and where the edges from each to the
    // next cross the first row written.
    const IntPoint c0 = quad[top];
    const IntPoint c1 = quad[(top + 1) & 3];
    const IntPoint c2 = quad[(top + 2) & 3];
    const IntPoint c3 = quad[(top + 3) & 3];
    const Crossing e0 = EdgeDown(c0, c1, rows.from);
    const Crossing e1 = EdgeAt(c1, c2, rows.from);
    const Crossing e2 = EdgeAt(c2, c3, rows.from);
    const Crossing e3 = EdgeDown(c0, c3, rows.from);
    const std::int32_t left = within.left;
    const std::int32_t right = within.right;
    const std::ptrdiff_t stride = pixels_.stride;
    std::uint32_t* row = pixels_.Row(rows.from);
    // One side runs c0, c1, c2, c3, the other c0, c3, c2, c1, each as far
    // as the bottom corner.
    if constexpr (!bySegments) {
        // Every edge is stepped on every row and each side takes the one it
        // follows there: on the few rows of a small mark, asking where a
        // side turns a corner costs more than the steps.
        Fixed x0 = e0.x, x1 = e1.x, x2 = e2.x, x3 = e3.x;
        for (std::int32_t y = rows.from; y <= rows.to; ++y) {
            // Each a choice of one of two values, which the compiler makes
            // without a jump; the rows where a side turns follow no pattern
            // the processor could guess.
            const bool aboveC2 = y < c2.y;
            const Fixed oneBelow = aboveC2 ? x1 : x2;
            const Fixed otherBelow = aboveC2 ? x2 : x1;
            const Fixed a = y < c1.y ? x0 : oneBelow;
            const Fixed b = y < c3.y ? x3 : otherBelow;
            const std::int32_t from = PixelOf(a < b ? a : b);
            const std::int32_t to = PixelOf(a < b ? b : a);
            if constexpr (across)
                write.Branchless(y, row, from, to);
            else
                write.Branchless(y, row, from > left ? from : left, to < right ? to : right);
            row += stride;
            x0 += e0.step;
            x1 += e1.step;
            x2 += e2.step;
            x3 += e3.step;
        }
    } else {
        // Each side steps the edge it follows as far as the row where
        // either side turns a corner.
        const std::int32_t stop = rows.to + 1;
        for (std::int32_t y = rows.from; y < stop;) {
            const Crossing& one = y < c1.y ? e0 : (y < c2.y ? e1 : e2);
            const Crossing& other = y < c3.y ? e3 : (y < c2.y ? e2 : e1);
            const std::int32_t oneTurns = y < c1.y ? c1.y : (y < c2.y ? c2.y : stop);
            const std::int32_t otherTurns = y < c3.y ? c3.y : (y < c2.y ? c2.y : stop);
            const std::int32_t until = std::min({oneTurns, otherTurns, stop});
            const Fixed stepA = one.step;
            const Fixed stepB = other.step;
            Fixed a = one.x + stepA * (y - rows.from);
            Fixed b = other.x + stepB * (y - rows.from);
            for (; y < until; ++y) {
                write(y, row, std::max(PixelOf(std::min(a, b)), left),
                      std::min(PixelOf(std::max(a, b)), right));
                row += stride;
                a += stepA;
                b += stepB;
            }
        }
    }
}

template <typename Write>
void QuadFiller::FillEdgeByEdge(const Quad& quad, const IntRect& within, const Rows& rows,
                                Write& write) const {
    const Fixed leftSide = Fixed(scan_.left) * kOne;
    const Fixed rightSide = Fixed(scan_.right) * kOne;
    Lines lines;
    for (int i = 0; i < 4; ++i)
        AddEdge(quad[i], quad[(i + 1) & 3], rows.first, rows.last, leftSide, rightSide, lines);

    std::uint32_t* row = pixels_.Row(rows.from);
    for (std::int32_t y = rows.from; y <= rows.to; ++y, row += pixels_.stride) {
        std::array<std::int32_t, 12> crossings;
        int count = 0;
        for (const Line& line : lines) {
            if (y >= line.top && y <= line.bottom)
                crossings[count++] = PixelOf(line.x + line.step * (y - line.top));
        }
        SortCrossings(crossings.data(), count);
        for (int i = 0; i + 1 < count; i += 2)
            write(y, row, std::max(crossings[i], within.left),
                  std::min(crossings[i + 1], within.right));
    }
}

} // namespace zolt::raster
