#include "io/export/MarkOutlines.h"

#include "brush/MarkCollection.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <optional>
#include <polyclipping/clipper.hpp>
#include <sched.h>
#include <span>
#include <thread>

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

// Adds a figure turned the way Clipper turns the outer rings it makes, so
// that overlapping figures, and the unions made of them, add up under the
// non-zero rule instead of cancelling.
void AddTurned(cl::Paths& figures, cl::Path figure) {
    if (cl::Area(figure) == 0.0)
        return;
    if (!cl::Orientation(figure))
        cl::ReversePath(figure);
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

// Successive quadrilaterals are united a few at a time, then the unions
// two at a time: Clipper slows down badly with many figures sharing edges
// in one union, and a ribbon's neighbours overlap only each other.
constexpr std::size_t kQuadsUnitedAtOnce = 32;

cl::Paths Unite(cl::Paths figures) {
    cl::Paths united;
    try {
        cl::Clipper clipper;
        clipper.AddPaths(figures, cl::ptSubject, true);
        clipper.Execute(cl::ctUnion, united, cl::pftNonZero, cl::pftNonZero);
    } catch (...) {
        // Clipper refuses nothing held inside its range; should it still
        // refuse, the figures themselves stand for their union.
        return figures;
    }
    return united;
}

cl::Paths UniteRun(const cl::Paths& quads) {
    std::vector<cl::Paths> parts;
    for (std::size_t at = 0; at < quads.size(); at += kQuadsUnitedAtOnce) {
        const std::size_t end = std::min(quads.size(), at + kQuadsUnitedAtOnce);
        parts.push_back(Unite(
            cl::Paths(quads.begin() + std::ptrdiff_t(at), quads.begin() + std::ptrdiff_t(end))));
    }
    while (parts.size() > 1) {
        std::vector<cl::Paths> next;
        next.reserve(parts.size() / 2 + 1);
        for (std::size_t i = 0; i + 1 < parts.size(); i += 2) {
            cl::Paths both = std::move(parts[i]);
            both.insert(both.end(), parts[i + 1].begin(), parts[i + 1].end());
            next.push_back(Unite(std::move(both)));
        }
        if (parts.size() % 2 != 0)
            next.push_back(std::move(parts.back()));
        parts = std::move(next);
    }
    return parts.empty() ? cl::Paths{} : std::move(parts.front());
}

void AddUnion(std::vector<MarkOutline>& outlines, Colour colour, const cl::Paths& figures) {
    if (figures.empty())
        return;
    const cl::Paths united = UniteRun(figures);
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

namespace {

// The processors the program may run on (its affinity, as taskset or a
// container allots them).
std::size_t ProcessorsToRunOn() {
    cpu_set_t set;
    CPU_ZERO(&set);
    if (sched_getaffinity(0, sizeof set, &set) == 0 && CPU_COUNT(&set) > 0)
        return std::size_t(CPU_COUNT(&set));
    return std::max(1u, std::thread::hardware_concurrency());
}

} // namespace

std::vector<std::vector<MarkOutline>>
DrawingOutlines(const Drawing& drawing, const std::function<bool(const DrawingObject&)>& exported) {
    std::vector<const MarkCollection*> strokes;
    for (const DrawingObject& object : drawing) {
        const MarkCollection* marks = object.GetMarks();
        strokes.push_back(marks != nullptr && exported(object) ? marks : nullptr);
    }
    std::vector<std::vector<MarkOutline>> outlines(strokes.size());
    std::atomic<std::size_t> next{0};
    const auto work = [&] {
        for (std::size_t i = next++; i < strokes.size(); i = next++)
            if (strokes[i] != nullptr)
                outlines[i] = StrokeOutlines(*strokes[i]);
    };
    const std::size_t counted = std::count_if(strokes.begin(), strokes.end(),
                                              [](const MarkCollection* m) { return m != nullptr; });
    const std::size_t threads = std::min(ProcessorsToRunOn(), counted);
    std::vector<std::jthread> helpers;
    for (std::size_t t = 1; t < threads; ++t)
        helpers.emplace_back(work);
    work();
    return outlines;
}

} // namespace zolt
