#include "io/export/MarkOutlines.h"

#include "brush/MarkCollection.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <polyclipping/clipper.hpp>
#include <span>

namespace zolt {

namespace {

namespace cl = ClipperLib;

// Outlines are worked out in 1/1024 of a drawing unit, exactly in Clipper's
// 64-bit integers; coordinates are held well inside the range it accepts.
constexpr double kSteps = 1024.0;
constexpr double kFarthest = double(std::int64_t(1) << 40);

cl::IntPoint ToClipper(double x, double y) {
    const auto step = [](double v) {
        if (!(v == v)) // not a number
            return cl::cInt(0);
        return cl::cInt(std::llround(std::clamp(v, -kFarthest, kFarthest) * kSteps));
    };
    return {step(x), step(y)};
}

Point FromClipper(const cl::IntPoint& p) {
    return {double(p.X) / kSteps, double(p.Y) / kSteps};
}

// Twice the signed area.
double Area2(std::span<const cl::IntPoint> ring) {
    double sum = 0.0;
    for (std::size_t i = 0, j = ring.size() - 1; i < ring.size(); j = i++)
        sum += (double(ring[j].X) + double(ring[i].X)) * (double(ring[j].Y) - double(ring[i].Y));
    return sum;
}

// Where the segments ab and cd cross inside both (not at an end), if they do.
std::optional<cl::IntPoint> Crossing(cl::IntPoint a, cl::IntPoint b, cl::IntPoint c,
                                     cl::IntPoint d) {
    const double rx = double(b.X - a.X), ry = double(b.Y - a.Y);
    const double sx = double(d.X - c.X), sy = double(d.Y - c.Y);
    const double denominator = rx * sy - ry * sx;
    if (denominator == 0.0)
        return std::nullopt;
    const double qx = double(c.X - a.X), qy = double(c.Y - a.Y);
    const double t = (qx * sy - qy * sx) / denominator;
    const double u = (qx * ry - qy * rx) / denominator;
    if (!(t > 0.0 && t < 1.0 && u > 0.0 && u < 1.0))
        return std::nullopt;
    return cl::IntPoint{cl::cInt(std::llround(double(a.X) + t * rx)),
                        cl::cInt(std::llround(double(a.Y) + t * ry))};
}

// Adds a figure turned the positive way, so that overlapping figures add
// up under the non-zero rule instead of cancelling.
void AddTurned(cl::Paths& figures, cl::Path figure) {
    const double area = Area2(figure);
    if (area == 0.0)
        return;
    if (area < 0.0)
        std::reverse(figure.begin(), figure.end());
    figures.push_back(std::move(figure));
}

// A quadrilateral as the window fills it (the even-odd rule): a simple one
// whole, a twisted one (two opposite sides crossing) as its two triangles.
void AddQuad(cl::Paths& figures, const std::array<cl::IntPoint, 4>& q) {
    if (const auto x = Crossing(q[0], q[1], q[2], q[3])) {
        AddTurned(figures, {*x, q[1], q[2]});
        AddTurned(figures, {q[0], *x, q[3]});
        return;
    }
    if (const auto y = Crossing(q[1], q[2], q[3], q[0])) {
        AddTurned(figures, {q[0], q[1], *y});
        AddTurned(figures, {*y, q[2], q[3]});
        return;
    }
    AddTurned(figures, {q[0], q[1], q[2], q[3]});
}

void AddUnion(std::vector<MarkOutline>& outlines, Colour colour, const cl::Paths& figures) {
    if (figures.empty())
        return;
    cl::Paths united;
    try {
        cl::Clipper clipper;
        clipper.AddPaths(figures, cl::ptSubject, true);
        clipper.Execute(cl::ctUnion, united, cl::pftNonZero, cl::pftNonZero);
    } catch (...) {
        // Clipper refuses nothing held inside its range; should it still
        // refuse, the quadrilaterals themselves are the figure.
        united = figures;
    }
    MarkOutline outline{colour, {}};
    outline.rings.reserve(united.size());
    for (const cl::Path& path : united) {
        if (path.size() < 3)
            continue;
        OutlineRing ring;
        ring.reserve(path.size());
        for (const cl::IntPoint& p : path)
            ring.push_back(FromClipper(p));
        outline.rings.push_back(std::move(ring));
    }
    if (!outline.rings.empty())
        outlines.push_back(std::move(outline));
}

} // namespace

std::vector<MarkOutline> StrokeOutlines(const MarkCollection& marks) {
    std::vector<MarkOutline> outlines;
    cl::Paths run;
    Colour runColour;
    bool first = true;
    cl::IntPoint previous1, previous2;
    for (const BrushMark& mark : marks) {
        const cl::IntPoint p1 = ToClipper(mark.x1, mark.y1);
        const cl::IntPoint p2 = ToClipper(mark.x2, mark.y2);
        if (!first) {
            const Colour colour = mark.GetColour();
            if (!run.empty() && colour != runColour) {
                AddUnion(outlines, runColour, run);
                run.clear();
            }
            runColour = colour;
            // The corners as MarkQuad orders them.
            AddQuad(run, {previous2, p2, p1, previous1});
        }
        first = false;
        previous1 = p1;
        previous2 = p2;
    }
    AddUnion(outlines, runColour, run);
    return outlines;
}

} // namespace zolt
