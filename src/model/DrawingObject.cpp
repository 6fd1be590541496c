/*
 * Holds the base geometry of drawing objects: moving, scaling, centring and placing handles.
 * Handles are worked out from bounds alone, so bounds must be up to date before they are drawn.
 */
#include "model/DrawingObject.h"

#include <array>
#include <utility>

namespace zolt {

void DrawingObject::Shift(double dx, double dy) {
    anchor = RealPoint(Point{anchor.x + dx, anchor.y + dy});
    centre = RealPoint(Point{centre.x + dx, centre.y + dy});
    bounds = {bounds.left + dx, bounds.top + dy, bounds.right + dx, bounds.bottom + dy};
}

// Leaves centre unchanged, so it no longer matches bounds until it is set again, for instance by
// CentreOnBounds.
void DrawingObject::Scale(double sx, double sy, double px, double py) {
    // The distance from the pivot is scaled: with px 100 and sx 200, x 150 maps to 200.
    const auto mapX = [&](double x) { return px + (x - px) * sx / 100.0; };
    const auto mapY = [&](double y) { return py + (y - py) * sy / 100.0; };
    anchor = RealPoint(Point{mapX(anchor.x), mapY(anchor.y)});
    bounds = {mapX(bounds.left), mapY(bounds.top), mapX(bounds.right), mapY(bounds.bottom)};
    // A negative percentage mirrors the edges: with px 100 and sx -100, 110..150 becomes 90..50,
    // and the swap restores left <= right as 50..90. At 0 both edges meet at the pivot and the
    // swap changes nothing.
    if (!(sx > 0.0))
        std::swap(bounds.left, bounds.right);
    if (!(sy > 0.0))
        std::swap(bounds.top, bounds.bottom);
}

void DrawingObject::CentreOnBounds() {
    centre =
        RealPoint(Point{(bounds.left + bounds.right) / 2.0, (bounds.top + bounds.bottom) / 2.0});
}

std::array<IntPoint, 8> DrawingObject::HandleCentres() const {
    const IntRect b = bounds.Rounded();
    // The midpoints are taken from the stored edges, then rounded.
    const std::int32_t xm = Round((bounds.left + bounds.right) / 2.0);
    const std::int32_t ym = Round((bounds.top + bounds.bottom) / 2.0);
    return {{{b.left, b.top},
             {b.right, b.top},
             {b.right, b.bottom},
             {b.left, b.bottom},
             {xm, b.top},
             {b.right, ym},
             {xm, b.bottom},
             {b.left, ym}}};
}

void DrawingObject::DrawHandles(Canvas& canvas) const {
    for (const IntPoint p : HandleCentres())
        canvas.Handle(p);
}

bool IsStroke(const DrawingObject& object) {
    return object.Kind() == ObjectKind::Stroke;
}

// Lines do not count as shapes here, although they share AlterByIncrements with them.
bool IsShape(const DrawingObject& object) {
    const ObjectKind k = object.Kind();
    return k == ObjectKind::Rectangle || k == ObjectKind::RoundRectangle ||
           k == ObjectKind::Ellipse;
}

} // namespace zolt
