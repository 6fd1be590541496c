// What the brush paints while a stroke is made is what a repaint of the
// finished stroke paints: the same quadrilaterals, corner for corner, in the
// same order and colours.
#include "brush/StrokeCapture.h"
#include "platform/headless/FakeWindow.h"
#include "platform/headless/ManualClock.h"

#include <cmath>
#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>

namespace zolt {
namespace {

using testing::DrawnFigure;
using testing::FakeWindow;
using testing::ManualClock;
using testing::RecordingCanvas;

// The complex brush with a size that changes quickly along the path: size
// 5 to 60 over a path length of 0 to 600, red rising with it. The simple
// brush keeps its defaults (size 49, angle 30).
BrushSettings BrushOfKind(BrushKind kind) {
    BrushSettings brush;
    VariableBrushEntry& v = brush.variable.entered;
    v.sizeMin = 5;
    v.sizeMax = 60;
    v.redMax = 255;
    v.attributeMin[std::size_t(BrushAttribute::Length)] = 0;
    v.attributeMax[std::size_t(BrushAttribute::Length)] = 600;
    brush.variable.Apply();
    brush.Choose(kind);
    return brush;
}

// A long wavy drag across the window, one pointer move per pixel or two.
std::vector<IntPoint> WavyDrag() {
    std::vector<IntPoint> path;
    for (int i = 0; i <= 560; ++i)
        path.push_back({40 + i, int(std::lround(240 + 150 * std::sin(i / 45.0)))});
    return path;
}

// A polygon as it lands on the window: its corners in client pixels (the
// canvas origin taken off), with the brush and pen it was filled with.
struct Quad {
    std::vector<IntPoint> corners;
    Brush brush;
    Pen pen;

    friend bool operator==(const Quad&, const Quad&) = default;
    friend std::ostream& operator<<(std::ostream& out, const Quad& q) {
        out << "{";
        for (const IntPoint& p : q.corners)
            out << " (" << p.x << ", " << p.y << ")";
        const Colour c = q.brush.colour;
        return out << " rgb " << int(c.red) << "," << int(c.green) << "," << int(c.blue) << " }";
    }
};

std::vector<Quad> QuadsOn(const RecordingCanvas& canvas) {
    std::vector<Quad> quads;
    for (const DrawnFigure& f : canvas.FiguresOf(DrawnFigure::Type::Polygon)) {
        Quad q{{}, f.brush, f.pen};
        for (const IntPoint& p : f.points)
            q.corners.push_back({p.x - f.origin.x, p.y - f.origin.y});
        quads.push_back(q);
    }
    return quads;
}

std::string KindName(const ::testing::TestParamInfo<BrushKind>& info) {
    switch (info.param) {
    case BrushKind::FixedUniform:
        return "FixedUniform";
    case BrushKind::FixedVariable:
        return "FixedVariable";
    case BrushKind::SwivelUniform:
        return "SwivelUniform";
    case BrushKind::SwivelVariable:
        return "SwivelVariable";
    }
    return "Unknown";
}

class LiveRibbon : public ::testing::TestWithParam<BrushKind> {};

TEST_P(LiveRibbon, PaintsTheQuadrilateralsARepaintPaints) {
    ManualClock clock;
    FakeWindow window;
    StrokeCapture capture(clock);
    const IntPoint scroll{50, 100};
    const std::vector<IntPoint> path = WavyDrag();
    capture.BeginStroke(BrushOfKind(GetParam()), path.front(), scroll);
    for (std::size_t i = 1; i < path.size(); ++i) {
        clock.Advance(10);
        capture.Sample(window, path[i], scroll, false);
    }
    const std::unique_ptr<Stroke> stroke = capture.EndStroke();
    ASSERT_NE(stroke, nullptr);
    ASSERT_GT(stroke->MarkCount(), 200);

    RecordingCanvas repaint;
    repaint.SetWindowOrigin(scroll);
    stroke->Paint(repaint, window.ClientRect());

    const std::vector<Quad> live = QuadsOn(window.Immediate());
    const std::vector<Quad> painted = QuadsOn(repaint);
    ASSERT_EQ(painted.size(), std::size_t(stroke->MarkCount() - 1));
    ASSERT_EQ(live.size(), painted.size());
    for (std::size_t i = 0; i < live.size(); ++i)
        ASSERT_EQ(live[i], painted[i]) << "quadrilateral " << i;
}

INSTANTIATE_TEST_SUITE_P(Brushes, LiveRibbon,
                         ::testing::Values(BrushKind::FixedUniform, BrushKind::FixedVariable,
                                           BrushKind::SwivelUniform, BrushKind::SwivelVariable),
                         KindName);

} // namespace
} // namespace zolt
