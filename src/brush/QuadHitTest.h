#pragma once

#include "brush/MarkCollection.h"
#include "platform/IntGeometry.h"

#include <array>
#include <cstdint>
#include <optional>

namespace zolt {

// Whether the pixel p lies in the quadrilateral: whether the pixel's centre
// (p.x + 0.5, p.y + 0.5) has a non-zero winding number about it. With
// whole-pixel corners this keeps the pixels on a left or top edge and leaves
// those on a right or bottom edge out, gives a pixel on an edge shared by two
// neighbouring quadrilaterals to exactly one of them, and finds no pixel in a
// quadrilateral without area. Coordinates beyond +-2^29 are held there.
bool QuadHolds(const std::array<IntPoint, 4>& quad, IntPoint p);

// Where the pixel p (drawing units) falls on a ribbon of marks: the first k
// in path order (1 .. n - 1) whose quadrilateral between marks k - 1 and k
// holds p, or nothing. A single mark has no quadrilateral.
std::optional<std::int32_t> MarkQuadUnder(const MarkCollection& marks, IntPoint p);

} // namespace zolt
