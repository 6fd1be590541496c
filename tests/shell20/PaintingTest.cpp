/*
 * Checks what a drawing window paints and in which order, by reading the figures a recording
 * canvas collects instead of pixels. The first tests go through a whole window: they invalidate an
 * area, run the pending paint and look at the figures, or scroll and look at the invalidations.
 * The later ones call PaintDrawing and PaintGrid directly with a view of their own, which leaves
 * out the window and its scroll state.
 */
#include "Shell20Fixture.h"
#include "editor/painting/DrawingPainter.h"
#include "objects/Shape.h"

namespace zolt::testing {
namespace {

using Type = DrawnFigure::Type;

TEST_F(Shell20Test, PaintDrawsObjectsMeetingTheUpdateThenXorHandles) {
    DrawingObject& near = AddObject({10, 10, 60, 60});
    AddObject({400, 300, 460, 360});
    near.SetSelected(true);
    // Drops figures from earlier paints, so that the counts below belong to this one paint.
    ActiveWindow().Painted().Clear();
    // The update area ends at 100, so the object at (400, 300) lies outside it and must add no
    // polygon.
    ActiveWindow().Invalidate({0, 0, 100, 100}, true);
    ActiveWindow().RunPendingPaint();

    const auto& figures = ActiveWindow().Painted().Figures();
    ASSERT_FALSE(figures.empty());
    // The near stroke only, then its eight handles in XOR.
    std::size_t polygons = 0, handles = 0;
    bool handlesAfterObjects = true;
    for (const DrawnFigure& f : figures) {
        EXPECT_EQ(f.origin, (IntPoint{0, 0}));
        if (f.type == Type::Polygon) {
            ++polygons;
            // Turns false for good as soon as a polygon arrives after a handle has been counted.
            handlesAfterObjects = handlesAfterObjects && handles == 0;
            EXPECT_TRUE(f.transparentBackground);
        }
        if (f.type == Type::Rectangle && f.mix == MixMode::Xor)
            ++handles;
    }
    EXPECT_EQ(polygons, 1u);
    EXPECT_EQ(handles, 8u);
    EXPECT_TRUE(handlesAfterObjects);
    // The canvas has to be handed back in Copy mode; left in XOR, later figures would be mixed
    // with what is already there.
    EXPECT_EQ(ActiveWindow().Painted().CurrentMixMode(), MixMode::Copy);
}

TEST_F(Shell20Test, PaintOfAScrolledWindowShiftsByTheScrollOffset) {
    AddObject({400, 300, 460, 360});
    // One scroll unit is 50 pixels, so {7, 5} becomes an offset of (350, 250). The object at (400,
    // 300) then appears at (50, 50), inside the update area, and its polygon is recorded with that
    // offset as origin.
    ActiveWindow().SetScrollPosition({7, 5});
    ActiveWindow().Invalidate({0, 0, 100, 100}, true);
    ActiveWindow().RunPendingPaint();
    EXPECT_EQ(State().scrollX, 350);
    EXPECT_EQ(State().scrollY, 250);
    const auto polygons = ActiveWindow().Painted().FiguresOf(Type::Polygon);
    ASSERT_EQ(polygons.size(), 1u);
    EXPECT_EQ(polygons[0].origin, (IntPoint{350, 250}));
}

// After a scroll the whole window shows other parts of the drawing; a
// window that moves what it shows with the scroll has invalidated what came
// into view itself.
TEST_F(Shell20Test, ScrollRepaintsTheWholeWindowUnlessTheWindowMovesItsContents) {
    for (const bool movesContents : {false, true}) {
        FakeWindow& window = ActiveWindow();
        window.SetScrollsContents(movesContents);
        // The position is set first because Scrolled reads it from the window. It differs in each
        // pass, 1 and then 2, so both passes really move the view: to 50 and then to 100.
        window.SetScrollPosition({0, movesContents ? 2 : 1});
        // Comes after the setup and before Scrolled, so only what Scrolled itself invalidates is
        // counted.
        window.ClearInvalidations();
        Active().Scrolled(ScrollBar::Vertical, ScrollAction::LineDown);
        EXPECT_EQ(State().scrollY, movesContents ? 100 : 50);
        if (movesContents) {
            EXPECT_TRUE(window.Invalidations().empty());
        } else {
            ASSERT_EQ(window.Invalidations().size(), 1u);
            EXPECT_EQ(window.Invalidations()[0].area, window.ClientRect());
            EXPECT_TRUE(window.Invalidations()[0].erase);
        }
    }
}

// Counts the figures recorded before and after each run of marks it is
// handed, and paints the run itself.
class MarkRunCanvas : public RecordingCanvas {
public:
    // Each pair holds the index of the run's first figure and the index one past its last.
    // Painting onto this same canvas keeps the run's figures in one list with those drawn outside
    // runs.
    void PaintMarks(const MarkPainter& paint, const IntRect& update) override {
        const std::size_t before = Figures().size();
        paint(*this, update);
        runs.push_back({before, Figures().size()});
    }
    std::vector<std::pair<std::size_t, std::size_t>> runs;
};

// Places an upright mark every 10 pixels, both ends included. Neighbouring marks are joined, so 0
// to 30 makes four marks and three quadrilaterals. The bounds are recomputed once all marks are
// in.
std::unique_ptr<Stroke> StrokeAcross(int left, int right) {
    auto stroke = std::make_unique<Stroke>();
    for (int x = left; x <= right; x += 10)
        stroke->AddMark(BrushMark(x, 10, x, 40, kBlack));
    stroke->RecomputeBounds();
    stroke->SetSelected(false);
    return stroke;
}

// Strokes that only fill marks reach the canvas a run at a time, each run
// the strokes between two objects painted otherwise; the figures come in
// drawing order all the same.
TEST(DrawingPainting, StrokesFillingOnlyMarksGoToTheCanvasInRuns) {
    ObjectCollection drawing;
    ASSERT_TRUE(drawing.Append(StrokeAcross(0, 30))); // 3 quadrilaterals
    auto frame = StrokeAcross(0, 20);                 // 2 outlines
    // Outlines are not plain filled marks, so this stroke ends the first run and is painted
    // outside any run.
    frame->SetFrameOnly(true);
    ASSERT_TRUE(drawing.Append(std::move(frame)));
    ASSERT_TRUE(drawing.Append(StrokeAcross(100, 120))); // 2
    auto shape = std::make_unique<RectShape>();
    shape->first = {5, 5};
    shape->second = {50, 50};
    shape->lineSize = 1;
    shape->RecomputeBounds();
    shape->SetSelected(false);
    ASSERT_TRUE(drawing.Append(std::move(shape)));
    ASSERT_TRUE(drawing.Append(StrokeAcross(0, 10))); // 1
    ASSERT_TRUE(drawing.Append(StrokeAcross(0, 20))); // 2
    const IntRect update{0, 0, 640, 480};
    const DrawingView view{{0, 0}, {20, 20}, {640, 480}};

    RecordingCanvas plain;
    PaintDrawing(plain, update, drawing, WorkingOptions{}, view);
    MarkRunCanvas runs;
    PaintDrawing(runs, update, drawing, WorkingOptions{}, view);

    EXPECT_EQ(runs.Figures().size(), plain.Figures().size());
    for (std::size_t i = 0; i < plain.Figures().size(); ++i) {
        EXPECT_EQ(runs.Figures()[i].type, plain.Figures()[i].type) << i;
        EXPECT_EQ(runs.Figures()[i].points, plain.Figures()[i].points) << i;
    }
    // The figures count up as 0 to 2 for the first stroke, 3 and 4 for the outlines, 5 and 6 for
    // the next stroke, 7 for the rectangle, 8 to 10 for the last two strokes. Those two have
    // nothing between them and share one run, {8, 11}.
    const std::vector<std::pair<std::size_t, std::size_t>> expected{{0, 3}, {5, 7}, {8, 11}};
    EXPECT_EQ(runs.runs, expected);
}

TEST(GridPainting, LinesEveryGridSpacingInsideTheUpdateArea) {
    RecordingCanvas canvas;
    WorkingOptions options;
    options.gridVisible = true;
    options.gridSpacing = 20;
    const DrawingView view{{0, 0}, {20, 20}, {200, 100}};
    PaintGrid(canvas, {0, 0, 100, 50}, options, view);
    std::vector<std::int32_t> verticals, horizontals;
    for (const DrawnFigure& f : canvas.FiguresOf(Type::Line)) {
        EXPECT_EQ(f.pen.colour, (Colour{192, 192, 192}));
        // Equal x at both ends means a vertical line; the others are taken as horizontal.
        if (f.points[0].x == f.points[1].x)
            verticals.push_back(f.points[0].x);
        else
            horizontals.push_back(f.points[0].y);
    }
    // Multiples of 20 strictly between the edges of the update area: 0 and 100 get no vertical
    // line, and a height of 50 leaves 20 and 40.
    EXPECT_EQ(verticals, (std::vector<std::int32_t>{20, 40, 60, 80}));
    EXPECT_EQ(horizontals, (std::vector<std::int32_t>{20, 40}));
}

} // namespace
} // namespace zolt::testing
