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

Colour AlteredColour(Colour colour, std::int16_t red, std::int16_t green, std::int16_t blue) {
    const auto add = [](std::uint8_t component, std::int16_t increment) {
        return std::uint8_t(std::clamp(int(component) + int(increment), 0, 255));
    };
    return {add(colour.red, red), add(colour.green, green), add(colour.blue, blue)};
}

std::optional<double> ScaledLineSize(double size, const RealRect& bounds, double sx, double sy) {
    const double newSize = size * (std::abs(sx) + std::abs(sy)) / 2.0 / 100.0;
    const double newWidth = std::abs(sx / 100.0 * (bounds.right - bounds.left));
    const double newHeight = std::abs(sy / 100.0 * (bounds.bottom - bounds.top));
    if (newSize > newWidth || newSize > newHeight)
        return std::nullopt;
    return newSize;
}


} // namespace zolt::shapeline
