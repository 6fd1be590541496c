#include "brush/QuadHitTest.h"

#include <algorithm>

namespace zolt {

namespace {

// Twice the coordinates, so that a pixel's centre is a whole point too.
struct DoubledPoint {
    std::int64_t x = 0;
    std::int64_t y = 0;
};

DoubledPoint Doubled(IntPoint p) {
    constexpr std::int64_t kLimit = std::int64_t(1) << 29;
    return {2 * std::clamp<std::int64_t>(p.x, -kLimit, kLimit),
            2 * std::clamp<std::int64_t>(p.y, -kLimit, kLimit)};
}

// Positive when c lies left of the line from a to b (as the axes run on
// screen), negative right of it, zero on it.
std::int64_t SideOf(DoubledPoint a, DoubledPoint b, DoubledPoint c) {
    return (b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y);
}

} // namespace

bool QuadHolds(const std::array<IntPoint, 4>& quad, IntPoint p) {
    // The centre's y is odd and every corner's even, so no edge ends on the
    // centre's row. An edge that passes through the centre counts as
    // crossing on neither side, as if the centre lay a little to its right.
    const DoubledPoint pixel = Doubled(p);
    const DoubledPoint centre{pixel.x + 1, pixel.y + 1};
    int winding = 0;
    for (std::size_t i = 0; i < quad.size(); ++i) {
        const DoubledPoint a = Doubled(quad[i]);
        const DoubledPoint b = Doubled(quad[(i + 1) % quad.size()]);
        if (a.y < centre.y) {
            if (b.y > centre.y && SideOf(a, b, centre) > 0)
                ++winding;
        } else if (b.y < centre.y && SideOf(a, b, centre) < 0) {
            --winding;
        }
    }
    return winding != 0;
}

std::optional<std::int32_t> MarkQuadUnder(const MarkCollection& marks, IntPoint p) {
    // The quadrilateral of step 1 before mark k is the k - 1st.
    if (const std::optional<std::int32_t> quad = marks.Quads(1).FirstHolding(p))
        return *quad + 1;
    return std::nullopt;
}

} // namespace zolt
