/*
 * Computes the pen size that an alter or a scaling leaves, for shapes and lines alike.
 */
#include "objects/ShapeLineEdits.h"

#include "model/Geometry.h"

#include <algorithm>
#include <cmath>

namespace zolt::shapeline {

Real48 AlteredLineSize(Real48 size, std::int16_t increment) {
    if (increment == 0)
        return size;
    // A size below 0 would turn the bounds inside out.
    return std::max(0.0, size + increment);
}

std::optional<double> ScaledLineSize(double size, const RealRect& bounds, double sx, double sy) {
    const double newSize = size * (std::abs(sx) + std::abs(sy)) / 2.0 / 100.0;
    const double newWidth = std::abs(sx / 100.0 * (bounds.right - bounds.left));
    const double newHeight = std::abs(sy / 100.0 * (bounds.bottom - bounds.top));
    // A level line of size 4 has bounds 4 high, so 200 by 100 percent is refused: the pen would be
    // 6. Equal sizes pass.
    if (newSize > newWidth || newSize > newHeight)
        return std::nullopt;
    return newSize;
}

} // namespace zolt::shapeline
