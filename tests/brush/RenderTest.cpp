/*
 * Checks how marks become drawn quadrilaterals, from the corner arithmetic of MarkQuad and
 * PrintQuad up to a whole stroke painted on screen or drawn for print. Strokes are built from
 * simple vertical marks, painted on a recording canvas, and the recorded figures, pens and brushes
 * are compared with the expected ones. The red component of a mark usually carries its index, so a
 * figure's colour tells which mark it came from. Clip rectangles are in client pixels and figures
 * in document coordinates, with the canvas origin linking the two. Figures pile up on a canvas, so
 * a second paint adds to the earlier count.
 */
#include "brush/MarkQuads.h"
#include "brush/Stroke.h"
#include "platform/headless/RecordingCanvas.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <random>
#include <string>
#include <vector>

namespace zolt {
namespace {

using testing::DrawnFigure;
using testing::RecordingCanvas;

using Points = std::vector<IntPoint>;

// A vertical mark of half-size 10 at (x, 50), its red component telling
// marks apart.
BrushMark MarkAt(double x, std::uint8_t red = 0) {
    // The first end is the lower one, y = 60, and the second the upper one, y = 40; QuadBetween
    // relies on this order.
    return BrushMark(x, 60, x, 40, Colour{red, 0, 0});
}

Stroke StrokeOf(int count, double spacing = 10) {
    Stroke s;
    for (int i = 0; i < count; ++i)
        s.AddMark(MarkAt(i * spacing, std::uint8_t(i)));
    return s;
}

// Expected corners for two MarkAt marks, in MarkQuad's order: along the second ends at y = 40,
// then back along the first ends at y = 60.
Points QuadBetween(double fromX, double toX) {
    return {{int(fromX), 40}, {int(toX), 40}, {int(toX), 60}, {int(fromX), 60}};
}

constexpr IntRect kEverywhere{-10000, -10000, 10000, 10000};

TEST(MarkQuad, CornersRunPreviousSecondCurrentSecondCurrentFirstPreviousFirst) {
    const NibEnds previous{1.5, 2.5, 3.4, 4.6};
    const BrushMark mark(10.5, 20.5, 30.5, 40.5, kBlack);
    // Halves round to even: 1.5 and 2.5 both give 2, while 30.5 gives 30.
    EXPECT_EQ(MarkQuad(previous, mark),
              (std::array<IntPoint, 4>{{{3, 5}, {30, 40}, {10, 20}, {2, 2}}}));
    // Scaling comes before rounding: 3.4 x 3 = 10.2 gives 10, where rounding first would give 9.
    // Likewise 30.5 x 3 = 91.5 gives 92.
    EXPECT_EQ(MarkQuad(previous, mark, 3),
              (std::array<IntPoint, 4>{{{10, 14}, {92, 122}, {32, 62}, {4, 8}}}));
}

TEST(MarkQuad, PrintQuadFillsAtTheScaleAndMakesTheMarkThePreviousEnds) {
    RecordingCanvas canvas;
    // Passed in and out: PrintQuad reads the previous nib here and leaves the current one in its
    // place, so successive calls chain into a ribbon. The stored ends stay unscaled.
    NibEnds previous = MarkAt(20).GetEnds();
    PrintQuad(canvas, MarkAt(30), previous, 2);
    EXPECT_EQ(previous, MarkAt(30).GetEnds());
    const auto& f = canvas.Figures();
    ASSERT_EQ(f.size(), 1u);
    EXPECT_EQ(f[0].type, DrawnFigure::Type::Polygon);
    EXPECT_EQ(f[0].points, (Points{{40, 80}, {60, 80}, {60, 120}, {40, 120}}));
}

TEST(StrokePaint, TwoMarksPaintOneQuadrilateralInTheSecondColour) {
    Stroke s = StrokeOf(2);
    RecordingCanvas canvas;
    s.Paint(canvas, kEverywhere);
    const auto& f = canvas.Figures();
    ASSERT_EQ(f.size(), 1u);
    EXPECT_EQ(f[0].type, DrawnFigure::Type::Polygon);
    EXPECT_EQ(f[0].points, QuadBetween(0, 10));
    EXPECT_EQ(f[0].brush, Brush::Solid(Colour{1, 0, 0}));
    EXPECT_EQ(f[0].pen, Pen::Null());
    // Pen and brush are put back.
    EXPECT_EQ(canvas.CurrentPen(), Pen{});
    EXPECT_EQ(canvas.CurrentBrush(), Brush{});
}

TEST(StrokePaint, ARunOfOneColourSelectsItsBrushOnceAndPutsTheOldOneBack) {
    Stroke s;
    // The first mark only supplies a starting nib, so its red of 9 never shows up in a figure.
    // MarkCount grows with each append and spaces the marks 10 apart.
    for (std::uint8_t red : {9, 1, 1, 1, 2, 2, 1})
        s.AddMark(MarkAt(10.0 * s.MarkCount(), red));
    RecordingCanvas canvas;
    // This selection is counted by the canvas as well, and is the first 1 in the sum of five
    // below. It also gives Paint a brush other than the default to put back.
    canvas.SelectBrush(Brush::Solid(kBlack));
    s.Paint(canvas, kEverywhere);
    const auto& f = canvas.Figures();
    ASSERT_EQ(f.size(), 6u);
    const std::uint8_t reds[] = {1, 1, 1, 2, 2, 1};
    for (std::size_t i = 0; i < f.size(); ++i)
        EXPECT_EQ(f[i].brush, Brush::Solid(Colour{reds[i], 0, 0}));
    // One selection for the first run, one for each change, one to put back.
    EXPECT_EQ(canvas.BrushSelections(), 1 + 1 + 2 + 1);
    EXPECT_EQ(canvas.CurrentBrush(), Brush::Solid(kBlack));
}

// Expected quads are pairs of mark indices; the second index also gives the expected red
// component.
struct StepCase {
    int marks;
    std::uint8_t step;
    std::vector<std::pair<int, int>> quads; // from mark, to mark
};

class StrokeDisplayStep : public ::testing::TestWithParam<StepCase> {};

TEST_P(StrokeDisplayStep, PaintsEveryStepthMarkAndAlwaysTheLast) {
    const StepCase& c = GetParam();
    Stroke s = StrokeOf(c.marks);
    s.SetDisplayStep(c.step);
    RecordingCanvas canvas;
    s.Paint(canvas, kEverywhere);
    const auto& f = canvas.Figures();
    ASSERT_EQ(f.size(), c.quads.size());
    for (std::size_t i = 0; i < f.size(); ++i) {
        EXPECT_EQ(f[i].points, QuadBetween(c.quads[i].first * 10, c.quads[i].second * 10));
        EXPECT_EQ(f[i].brush.colour.red, c.quads[i].second);
    }
}

// With 8 marks and step 3 the ribbon visits 0, 3 and 6, then adds 7 so that it reaches the
// stroke's end. With 7 marks the last one is already on a step and nothing is added, and a step
// beyond the end joins the first mark straight to the last.
INSTANTIATE_TEST_SUITE_P(
    Cases, StrokeDisplayStep,
    ::testing::Values(StepCase{8, 3, {{0, 3}, {3, 6}, {6, 7}}},
                      StepCase{8, 1, {{0, 1}, {1, 2}, {2, 3}, {3, 4}, {4, 5}, {5, 6}, {6, 7}}},
                      StepCase{7, 3, {{0, 3}, {3, 6}}}, StepCase{3, 9, {{0, 2}}},
                      StepCase{1, 1, {}}, StepCase{0, 1, {}},
                      // A step of 0 (a damaged file) paints every mark.
                      StepCase{3, 0, {{0, 1}, {1, 2}}}),
    [](const auto& info) {
        return std::to_string(info.param.marks) + "MarksStep" + std::to_string(info.param.step);
    });

TEST(StrokePaint, QuadrilateralsOutsideTheClipAreSkippedButStillChained) {
    Stroke s = StrokeOf(4, 100); // marks at x = 0, 100, 200, 300
    RecordingCanvas canvas;
    s.Paint(canvas, {210, 0, 400, 100}); // meets only the last quadrilateral
    const auto& f = canvas.Figures();
    ASSERT_EQ(f.size(), 1u);
    // The quad starts at x = 200, the nib of a mark whose own quad was skipped, so the previous
    // ends must advance even when nothing is painted.
    EXPECT_EQ(f[0].points, QuadBetween(200, 300));
    // No brush is made for a skipped quadrilateral.
    EXPECT_EQ(canvas.BrushSelections(), 2);
}

// A repaint of part of the window paints exactly the quadrilaterals whose
// box (rounded corners, right and bottom edges included) meets it, in
// order: the marks passed over before their corners are rounded included.
TEST(StrokePaint, UpdatePaintsExactlyTheQuadrilateralsWhoseBoxMeetsIt) {
    // The fixed seed repeats the same strokes on each run of a build, so a failing round number
    // can be reproduced.
    std::mt19937 random(11);
    auto real = [&random](double lo, double hi) {
        // Halves and near-halves often, where rounding decides.
        const double v = lo + (hi - lo) * (double(random()) / 4294967296.0);
        // About a third of the values land exactly on a half.
        return random() % 3 == 0 ? std::floor(v) + 0.5 : v;
    };
    for (int round = 0; round < 200; ++round) {
        Stroke s;
        for (int i = 0; i < 60; ++i)
            s.AddMark(BrushMark(real(-20, 220), real(-20, 220), real(-20, 220), real(-20, 220),
                                Colour{std::uint8_t(i), 0, 0}));
        // Each fourth round draws outlines instead of filled quads; the same choice of quads must
        // hold for both.
        s.SetFrameOnly(round % 4 == 0);
        const IntPoint scroll{int(random() % 50) - 25, int(random() % 50) - 25};
        // The update is 1 to 60 pixels wide and high, so it is never empty, and it may lie partly
        // or wholly off the stroke.
        const int left = int(random() % 200) - 20, top = int(random() % 200) - 20;
        const IntRect update{left, top, left + 1 + int(random() % 60),
                             top + 1 + int(random() % 60)};

        // A full paint at the same scroll serves as the reference, and its figures are then
        // filtered by a plain box test.
        RecordingCanvas all;
        all.SetWindowOrigin(scroll);
        s.Paint(all, kEverywhere);
        std::vector<Points> expected;
        for (const DrawnFigure& f : all.Figures()) {
            IntRect box{f.points[0].x, f.points[0].y, f.points[0].x, f.points[0].y};
            for (const IntPoint& p : f.points)
                box = {std::min(box.left, p.x), std::min(box.top, p.y), std::max(box.right, p.x),
                       std::max(box.bottom, p.y)};
            // Subtracting the scroll turns document into client coordinates. The added 1 makes the
            // right and bottom edges count, as a rectangle's own are exclusive: a box from 10 to
            // 20 with scroll 5 becomes 5 up to but not including 16.
            const IntRect client{box.left - scroll.x, box.top - scroll.y, box.right + 1 - scroll.x,
                                 box.bottom + 1 - scroll.y};
            if (client.Intersects(update))
                expected.push_back(f.points);
        }
        RecordingCanvas part;
        part.SetWindowOrigin(scroll);
        s.Paint(part, update);
        std::vector<Points> painted;
        for (const DrawnFigure& f : part.Figures())
            painted.push_back(f.points);
        // Comparing whole lists catches a missing quad, an extra one and a wrong order alike.
        ASSERT_EQ(painted, expected) << "round " << round;
    }
}

TEST(StrokePaint, ClipTestUsesTheCanvasOriginAsScrollOffset) {
    Stroke s = StrokeOf(2);
    RecordingCanvas canvas;
    canvas.SetWindowOrigin({-500, 0}); // document x 0..10 shows at client 500..510
    s.Paint(canvas, {0, 0, 400, 400});
    EXPECT_TRUE(canvas.Figures().empty());
    // Client (505, 45) is document (5, 45), inside the quad, so a single pixel of update is enough
    // to paint it.
    s.Paint(canvas, {505, 45, 506, 46});
    ASSERT_EQ(canvas.Figures().size(), 1u);
    // Figures stay in document coordinates.
    EXPECT_EQ(canvas.Figures()[0].points, QuadBetween(0, 10));
}

TEST(StrokePaint, ClipMeetingOnlyTheBoxEdgeStillPaints) {
    // The outline of the box's right edge lies on x = 10.
    Stroke s = StrokeOf(2);
    s.SetFrameOnly(true);
    RecordingCanvas canvas;
    s.Paint(canvas, {10, 0, 20, 100});
    EXPECT_EQ(canvas.Figures().size(), 1u);
    // One pixel further right misses the box, so the count stays at the 1 left by the previous
    // paint.
    s.Paint(canvas, {11, 0, 20, 100});
    EXPECT_EQ(canvas.Figures().size(), 1u);
}

TEST(StrokePaint, FrameOnlyDrawsTheOpenOutlineInBlackWithoutBrushes) {
    Stroke s = StrokeOf(3);
    s.SetFrameOnly(true);
    RecordingCanvas canvas;
    s.Paint(canvas, kEverywhere);
    const auto& f = canvas.Figures();
    ASSERT_EQ(f.size(), 2u);
    for (const DrawnFigure& figure : f) {
        EXPECT_EQ(figure.type, DrawnFigure::Type::Polyline);
        EXPECT_EQ(figure.pen, Pen::Solid(kBlack, 1));
    }
    // The first mark's own nib segment (0,40)-(0,60) is never drawn.
    EXPECT_EQ(f[0].points, QuadBetween(0, 10));
    // The open outline leaves out the side at x = 10, which the first figure has already drawn as
    // its current nib.
    EXPECT_EQ(f[1].points, QuadBetween(10, 20));
    EXPECT_EQ(canvas.BrushSelections(), 0);
    EXPECT_EQ(canvas.CurrentPen(), Pen{});
}

// Print output ignores both screen settings made here. Frame-only would give polylines, and a step
// of 3 would join mark 0 straight to mark 3 in one quad, but all three filled quads are expected.
TEST(StrokeDraw, PrintsTheWholeFilledRibbonAtThePrintScale) {
    Stroke s = StrokeOf(4);
    s.SetFrameOnly(true);
    s.SetDisplayStep(3);
    RecordingCanvas canvas;
    s.Draw(canvas, 2);
    const auto& f = canvas.Figures();
    ASSERT_EQ(f.size(), 3u);
    for (std::size_t i = 0; i < f.size(); ++i) {
        EXPECT_EQ(f[i].type, DrawnFigure::Type::Polygon);
        EXPECT_EQ(f[i].pen, Pen::Null());
        EXPECT_EQ(f[i].brush, Brush::Solid(Colour{std::uint8_t(i + 1), 0, 0}));
        // Marks 10 apart land 20 apart at scale 2, and their y of 40 and 60 become 80 and 120.
        const int from = int(i) * 20, to = int(i + 1) * 20;
        EXPECT_EQ(f[i].points, (Points{{from, 80}, {to, 80}, {to, 120}, {from, 120}}));
    }
    EXPECT_EQ(canvas.CurrentPen(), Pen{});
}

TEST(StrokePaint, CrossedNibsFillAsTheQuadrilateralGivesThem) {
    // Nib vectors to opposite sides: the corners are passed on as they are.
    Stroke s;
    s.AddMark(BrushMark(0, 60, 0, 40, kBlack));
    // The ends are swapped against the first mark, so the sides joining second to second and first
    // to first cross between the nibs. Reordering the corners to untwist them would change the
    // filled shape.
    s.AddMark(BrushMark(10, 40, 10, 60, kBlack));
    RecordingCanvas canvas;
    s.Paint(canvas, kEverywhere);
    ASSERT_EQ(canvas.Figures().size(), 1u);
    EXPECT_EQ(canvas.Figures()[0].points, (Points{{0, 40}, {10, 60}, {10, 40}, {0, 60}}));
}

} // namespace
} // namespace zolt
