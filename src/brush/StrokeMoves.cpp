/*
 * Moves a stroke by mapping both ends of its marks. Shift and Scale call the DrawingObject version
 * first and then move the marks to match; Rotate, Skew and Flip measure the box again from the
 * moved ends and map the anchor themselves.
 */
#include "brush/Stroke.h"
#include "model/BoundsAccumulator.h"
#include "model/Geometry.h"

namespace zolt {

namespace {

template <typename Map> void MapEnds(MarkCollection& marks, BoundsAccumulator& extent, Map map) {
    for (BrushMark& m : marks) {
        const Point p1 = map(Point{m.x1, m.y1});
        const Point p2 = map(Point{m.x2, m.y2});
        m.SetEnds({p1.x, p1.y, p2.x, p2.y});
        // Measures the ends as the mark holds them after SetEnds, so the box agrees with the
        // stored marks.
        extent.Add(m.x1, m.y1);
        extent.Add(m.x2, m.y2);
    }
}

} // namespace

void Stroke::Shift(double dx, double dy) {
    DrawingObject::Shift(dx, dy);
    for (BrushMark& m : marks)
        m.SetEnds({m.x1 + dx, m.y1 + dy, m.x2 + dx, m.y2 + dy});
}

void Stroke::Scale(double sx, double sy, double px, double py) {
    DrawingObject::Scale(sx, sy, px, py);
    // Factors are percentages about the pivot: with px 10 and sx 150, x 20 goes to 25.
    const auto mapX = [&](double x) { return px + (x - px) * sx / 100.0; };
    const auto mapY = [&](double y) { return py + (y - py) * sy / 100.0; };
    for (BrushMark& m : marks)
        m.SetEnds({mapX(m.x1), mapY(m.y1), mapX(m.x2), mapY(m.y2)});
}

void Stroke::Rotate(double angle, double px, double py) {
    const Point pivot{px, py};
    const auto turn = [&](Point q) { return RotateAbout(pivot, q, angle); };
    BoundsAccumulator extent;
    MapEnds(marks, extent, turn);
    bounds = extent.Get();
    anchor = RealPoint(turn(Point{anchor.x, anchor.y}));
}

void Stroke::Skew(const SkewParameters& skew) {
    const auto slant = [&](Point q) { return Point{q.x + SkewDisplacement(skew, q.y), q.y}; };
    BoundsAccumulator extent;
    MapEnds(marks, extent, slant);
    // A slant moves points only sideways, so top and bottom stay as they were.
    bounds.left = extent.minX;
    bounds.right = extent.maxX;
    anchor = RealPoint(slant(Point{anchor.x, anchor.y}));
}

void Stroke::Flip(std::int16_t mode, double px, double py) {
    const auto mirror = [&](Point q) {
        // Mode 1 mirrors left to right: with px 50, x 30 goes to 70. Any other mode mirrors top to
        // bottom about py.
        return mode == 1 ? Point{2.0 * px - q.x, q.y} : Point{q.x, 2.0 * py - q.y};
    };
    BoundsAccumulator extent;
    MapEnds(marks, extent, mirror);
    bounds = extent.Get();
    anchor = RealPoint(mirror(Point{anchor.x, anchor.y}));
}

} // namespace zolt
