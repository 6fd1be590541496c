#include "brush/StrokeCapture.h"
#include "platform/headless/FakeWindow.h"
#include "platform/headless/ManualClock.h"

#include <gtest/gtest.h>
#include <vector>

namespace zolt {
namespace {

using testing::DrawnFigure;
using testing::FakeWindow;
using testing::ManualClock;

// A window with its capture record, a clock and the brush; samples move the
// clock on by 10 ms each, so a gate of 0 ms opens for every one.
class CaptureTest : public ::testing::Test {
protected:
    CaptureTest() {
        brush.uniform.entered.size = 20; // half-size 10
        brush.uniform.entered.angle = 0; // vertical nib
        brush.uniform.Apply();
    }

    void Down(IntPoint p) { capture.BeginStroke(brush, p, scroll); }
    void Move(IntPoint p, bool shift = false, std::uint32_t ms = 10) {
        clock.Advance(ms);
        window.SetPointer(p);
        capture.Sample(window, window.PointerPosition(), scroll, shift);
    }
    // Two moves to the same point: the skip toggle lets one of them through.
    void UsedMove(IntPoint p) {
        Move(p);
        Move(p);
    }
    std::int32_t Marks() const { return capture.StrokeInProgress()->MarkCount(); }
    std::vector<DrawnFigure> Polygons() {
        return window.Immediate().FiguresOf(DrawnFigure::Type::Polygon);
    }
    void UseSwivel() { brush.Choose(BrushKind::SwivelUniform); }

    ManualClock clock;
    FakeWindow window;
    BrushSettings brush;
    IntPoint scroll;
    StrokeCapture capture{clock};
};

TEST_F(CaptureTest, FixedNibMarksTheDownPointAndEveryUsedSample) {
    Down({50, 50});
    ASSERT_EQ(Marks(), 1);
    EXPECT_TRUE(Polygons().empty());
    UsedMove({60, 50});
    ASSERT_EQ(Marks(), 2);
    const auto& marks = capture.StrokeInProgress()->marks;
    EXPECT_EQ(marks[0].GetEnds(), (NibEnds{50, 60, 50, 40}));
    EXPECT_EQ(marks[1].GetEnds(), (NibEnds{60, 60, 60, 40}));

    // The quadrilateral joins the nib at (50, 50) to the nib at (60, 50):
    // previous second end, current second end, current first end, previous
    // first end.
    const auto polygons = Polygons();
    ASSERT_EQ(polygons.size(), 1u);
    EXPECT_EQ(polygons[0].points, (std::vector<IntPoint>{{50, 40}, {60, 40}, {60, 60}, {50, 60}}));
    EXPECT_EQ(polygons[0].pen, Pen::Null());
    EXPECT_EQ(polygons[0].brush, Brush::Solid(kBlack));
    EXPECT_EQ(window.ImmediateCanvasesOpen(), 0);
    EXPECT_NE(capture.EndStroke(), nullptr);
}

TEST_F(CaptureTest, SwivelNibPaintsOneSegmentBehind) {
    UseSwivel();
    Down({50, 50});
    EXPECT_EQ(Marks(), 0);
    UsedMove({60, 50});
    EXPECT_EQ(Marks(), 1);
    EXPECT_TRUE(Polygons().empty());
    UsedMove({70, 50});
    ASSERT_EQ(Marks(), 2);
    const auto& marks = capture.StrokeInProgress()->marks;
    // Perpendicular to horizontal travel: first end below, second above.
    EXPECT_EQ(marks[0].GetEnds(), (NibEnds{50, 60, 50, 40}));
    EXPECT_EQ(marks[1].GetEnds(), (NibEnds{60, 60, 60, 40}));
    const auto polygons = Polygons();
    ASSERT_EQ(polygons.size(), 1u);
    EXPECT_EQ(polygons[0].points, (std::vector<IntPoint>{{50, 40}, {60, 40}, {60, 60}, {50, 60}}));
}

TEST_F(CaptureTest, SwivelStrokeOfOneUsedSampleIsDiscarded) {
    UseSwivel();
    Down({50, 50});
    UsedMove({60, 50});
    EXPECT_EQ(capture.EndStroke(), nullptr);
    EXPECT_FALSE(capture.InProgress());
}

TEST_F(CaptureTest, SwivelNibMitresTheJoint) {
    UseSwivel();
    Down({0, 0});
    UsedMove({10, 0});
    UsedMove({10, 10}); // a right turn: the joint's nib lies on the diagonal
    UsedMove({10, 20});
    const auto& marks = capture.StrokeInProgress()->marks;
    ASSERT_EQ(Marks(), 3);
    // At (10, 0) the nib is the mean of up (-pi/2) and right (0): -pi/4.
    EXPECT_EQ(marks[1].GetEnds(), (NibEnds{3, 7, 17, -7}));
    EXPECT_EQ(Polygons().size(), 2u);
}

TEST_F(CaptureTest, ShiftHeldForTheWholeDragUsesNoSample) {
    Down({50, 50});
    for (int i = 1; i <= 20; ++i)
        Move({50 + i, 50}, true);
    EXPECT_EQ(Marks(), 1);
    EXPECT_TRUE(Polygons().empty());
    EXPECT_EQ(capture.EndStroke(), nullptr);
}

TEST_F(CaptureTest, SamplesAfterShiftJoinTheLastUsedOneStraight) {
    Down({0, 0});
    UsedMove({10, 0});
    for (int i = 0; i < 5; ++i)
        Move({10 + i, 30}, true);
    Move({40, 40}); // the toggle drops it
    Move({40, 40});
    ASSERT_EQ(Marks(), 3);
    EXPECT_EQ(Polygons().back().points,
              (std::vector<IntPoint>{{10, -10}, {40, 30}, {40, 50}, {10, 10}}));
}

TEST_F(CaptureTest, SkipToggleStartsAtOneAndCarriesOverBetweenStrokes) {
    EXPECT_EQ(capture.SkipToggle(), 1);
    Down({0, 0});
    Move({10, 0}); // dropped: the window's first passing sample
    EXPECT_EQ(Marks(), 1);
    Move({20, 0}); // used
    Move({30, 0}); // dropped
    EXPECT_EQ(Marks(), 2);
    EXPECT_NE(capture.EndStroke(), nullptr);
    EXPECT_EQ(capture.SkipToggle(), 0);

    Down({0, 100});
    Move({10, 100}); // used at once: the toggle was left at 0
    EXPECT_EQ(Marks(), 2);
}

TEST_F(CaptureTest, DelayGateAcceptsOneSampleEachInterval) {
    brush.uniform.entered.delay = 500;
    brush.uniform.Apply();
    Down({0, 0});
    // 300 moves, 10 ms apart: the gate opens at +510, +1020, +1530, +2040,
    // +2550 ms and the toggle uses every second of those.
    for (int i = 1; i <= 300; ++i)
        Move({i, 0});
    EXPECT_EQ(Marks(), 3);
    const auto& marks = capture.StrokeInProgress()->marks;
    EXPECT_EQ(marks[1].x1, 102.0);
    EXPECT_EQ(marks[2].x1, 204.0);
}

TEST_F(CaptureTest, GateNeedsTheCounterToMovePastItsStart) {
    Down({0, 0});
    for (int i = 0; i < 4; ++i)
        Move({10 + i, 0}, false, 0);
    EXPECT_EQ(Marks(), 1);
}

TEST_F(CaptureTest, MarksAndAnchorAreInDocumentCoordinates) {
    scroll = {100, 200};
    Down({50, 50});
    UsedMove({60, 50});
    const auto stroke = capture.EndStroke();
    ASSERT_NE(stroke, nullptr);
    EXPECT_EQ(stroke->marks[0].GetEnds(), (NibEnds{150, 260, 150, 240}));
    EXPECT_EQ(stroke->anchor, RealPoint(Point{150, 250}));
    EXPECT_EQ(stroke->bounds, (RealRect{150, 240, 160, 260}));
    EXPECT_TRUE(stroke->IsSelected());
    // Live painting is in document coordinates too, on a canvas whose
    // origin is the scroll offset, so it lands on the client pixels.
    const DrawnFigure quad = Polygons()[0];
    EXPECT_EQ(quad.origin, scroll);
    EXPECT_EQ(quad.points[0], (IntPoint{150, 240}));
}

TEST_F(CaptureTest, UniformColourPaintsAndColoursTheMarks) {
    brush.uniform.entered.red = 10;
    brush.uniform.entered.green = 20;
    brush.uniform.entered.blue = 30;
    brush.uniform.Apply();
    Down({0, 0});
    UsedMove({10, 10});
    EXPECT_EQ(Polygons()[0].brush, Brush::Solid(Colour{10, 20, 30}));
    EXPECT_EQ(capture.StrokeInProgress()->marks[1].GetColour(), (Colour{10, 20, 30}));
}

TEST_F(CaptureTest, TheBrushOfAStrokeIsTheOneItBeganWith) {
    Down({0, 0});
    brush.uniform.entered.red = 200;
    brush.uniform.Apply();
    UsedMove({10, 0});
    EXPECT_EQ(capture.StrokeInProgress()->marks[1].GetColour(), kBlack);
}

TEST_F(CaptureTest, AFullStrokeTakesNoMoreMarksAndPaintsNothing) {
    Down({0, 0});
    for (int i = 1; i < MarkCollection::kMaxMarks; ++i)
        UsedMove({i % 400, i / 400});
    ASSERT_EQ(Marks(), MarkCollection::kMaxMarks);
    const std::size_t painted = window.Immediate().Figures().size();
    EXPECT_EQ(painted, std::size_t(MarkCollection::kMaxMarks - 1));
    for (int i = 0; i < 10; ++i)
        UsedMove({500, 500 + i});
    EXPECT_EQ(Marks(), MarkCollection::kMaxMarks);
    EXPECT_EQ(window.Immediate().Figures().size(), painted);
    const auto stroke = capture.EndStroke();
    ASSERT_NE(stroke, nullptr);
    EXPECT_EQ(stroke->MarkCount(), MarkCollection::kMaxMarks);
}

TEST_F(CaptureTest, SamplesWithoutAStrokeDoNothing) {
    Move({10, 10});
    Move({20, 20});
    EXPECT_FALSE(capture.InProgress());
    EXPECT_TRUE(window.Immediate().Figures().empty());
    EXPECT_EQ(capture.EndStroke(), nullptr);
}

TEST_F(CaptureTest, MeasuresStartAfreshWithEveryStroke) {
    Down({0, 0});
    UsedMove({30, 0});
    UsedMove({30, 40}); // a turn of pi/2, a segment of 40
    EXPECT_NEAR(capture.Fixed().Turn(), kHalfPi, 1e-9);
    EXPECT_NEAR(capture.Fixed().SegmentLength(), 40, 1e-9);
    EXPECT_NEAR(capture.Fixed().PathLength(), 70, 1e-9);
    capture.EndStroke();
    Down({0, 0});
    EXPECT_EQ(capture.Fixed().Turn(), 0.0);
    EXPECT_EQ(capture.Fixed().SegmentLength(), 0.0);
    EXPECT_EQ(capture.Fixed().PathLength(), 0.0);
    EXPECT_EQ(capture.Fixed().PointCount(), 1);
}

} // namespace
} // namespace zolt
