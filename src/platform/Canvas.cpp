/*
 * Cuts a flat run of points into rings and joins them into one polygon for canvases without a
 * multi-ring fill of their own.
 */
#include "platform/Canvas.h"

#include <vector>

namespace zolt {

std::vector<std::span<const IntPoint>> PolygonRings(std::span<const IntPoint> points,
                                                    std::span<const std::int32_t> ringSizes) {
    std::vector<std::span<const IntPoint>> rings;
    std::size_t next = 0;
    for (const std::int32_t size : ringSizes) {
        // Stops at the first size that does not fit: 8 points with sizes 4, 3, 2 give two rings.
        if (size <= 0 || next + std::size_t(size) > points.size())
            break;
        rings.push_back(points.subspan(next, std::size_t(size)));
        next += std::size_t(size);
    }
    return rings;
}

void Canvas::PolyPolygon(std::span<const IntPoint> points,
                         std::span<const std::int32_t> ringSizes) {
    std::vector<IntPoint> joined;
    joined.reserve(points.size() + 3 * ringSizes.size());
    for (const std::span<const IntPoint> ring : PolygonRings(points, ringSizes)) {
        joined.insert(joined.end(), ring.begin(), ring.end());
        joined.push_back(ring.front());
        // The first ring already ends on the shared point; each later one needs the way back: A0
        // A1 A2 A0, B0 B1 B2 B0 A0.
        if (joined.size() != ring.size() + 1)
            joined.push_back(joined.front());
    }
    if (!joined.empty())
        Polygon(joined);
}

} // namespace zolt
