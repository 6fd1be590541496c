#include "editor/view/ViewTransform.h"

#include <algorithm>
#include <cmath>

namespace zolt {

namespace {

constexpr double kLimit = double(kDeviceCoordinateLimit);

// A scaled coordinate to a whole pixel. The small allowance keeps a product
// such as 3 * (2/3) that falls a rounding error short of a whole number on
// that number.
std::int32_t PixelOf(double v) {
    if (!(v == v))
        return 0;
    return std::int32_t(std::clamp(std::floor(v + 1e-9), -kLimit, kLimit));
}

} // namespace

Point ViewTransform::ToScreen(Point drawing) const {
    return {drawing.x * zoom - scroll.x, drawing.y * zoom - scroll.y};
}

Point ViewTransform::ToDrawing(Point screen) const {
    return {(screen.x + scroll.x) / zoom, (screen.y + scroll.y) / zoom};
}

IntPoint ViewTransform::ToScreenPixel(IntPoint drawing) const {
    // At actual size the plain offset every window has: device coordinates
    // within the limit less a 16-bit scroll.
    if (IsActualSize())
        return drawing - scroll;
    return ToScreenPixel(Point{double(drawing.x), double(drawing.y)});
}

IntPoint ViewTransform::ToScreenPixel(Point drawing) const {
    const Point s = ToScreen(drawing);
    return {PixelOf(s.x), PixelOf(s.y)};
}

IntPoint ViewTransform::ToDrawingPixel(IntPoint screen) const {
    const Point d = ToDrawing({screen.x + 0.5, screen.y + 0.5});
    return {PixelOf(d.x), PixelOf(d.y)};
}

IntRect ViewTransform::ToScreenRect(const IntRect& drawing) const {
    if (IsActualSize())
        return drawing.Offset(-scroll.x, -scroll.y);
    const IntPoint a = ToScreenPixel(IntPoint{drawing.left, drawing.top});
    const Point b = ToScreen({double(drawing.right), double(drawing.bottom)});
    return {a.x, a.y, std::int32_t(std::clamp(std::ceil(b.x - 1e-9), -kLimit, kLimit)),
            std::int32_t(std::clamp(std::ceil(b.y - 1e-9), -kLimit, kLimit))};
}

IntRect ViewTransform::ToDrawingRect(const IntRect& screen) const {
    const Point a = ToDrawing({double(screen.left), double(screen.top)});
    const Point b = ToDrawing({double(screen.right), double(screen.bottom)});
    return {PixelOf(a.x), PixelOf(a.y),
            std::int32_t(std::clamp(std::ceil(b.x - 1e-9), -kLimit, kLimit)),
            std::int32_t(std::clamp(std::ceil(b.y - 1e-9), -kLimit, kLimit))};
}

ViewTransform ViewTransform::ZoomedAbout(Point screen, double newZoom) const {
    const Point fixed = ToDrawing(screen);
    const auto scrollFor = [](double d, double z, double s) {
        return std::int32_t(std::clamp(std::round(d * z - s), -kLimit, kLimit));
    };
    return {newZoom,
            {scrollFor(fixed.x, newZoom, screen.x), scrollFor(fixed.y, newZoom, screen.y)}};
}

} // namespace zolt
