#include "Shell20Fixture.h"
#include "editor/painting/DrawingPainter.h"

namespace zolt::testing {
namespace {

using Type = DrawnFigure::Type;

TEST_F(Shell20Test, PaintDrawsObjectsMeetingTheUpdateThenXorHandles) {
    DrawingObject& near = AddObject({10, 10, 60, 60});
    AddObject({400, 300, 460, 360});
    near.SetSelected(true);
    ActiveWindow().Painted().Clear();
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
            handlesAfterObjects = handlesAfterObjects && handles == 0;
            EXPECT_TRUE(f.transparentBackground);
        }
        if (f.type == Type::Rectangle && f.mix == MixMode::Xor)
            ++handles;
    }
    EXPECT_EQ(polygons, 1u);
    EXPECT_EQ(handles, 8u);
    EXPECT_TRUE(handlesAfterObjects);
    EXPECT_EQ(ActiveWindow().Painted().CurrentMixMode(), MixMode::Copy);
}

TEST_F(Shell20Test, PaintOfAScrolledWindowShiftsByTheScrollOffset) {
    AddObject({400, 300, 460, 360});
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
        window.SetScrollPosition({0, movesContents ? 2 : 1});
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
        if (f.points[0].x == f.points[1].x)
            verticals.push_back(f.points[0].x);
        else
            horizontals.push_back(f.points[0].y);
    }
    EXPECT_EQ(verticals, (std::vector<std::int32_t>{20, 40, 60, 80}));
    EXPECT_EQ(horizontals, (std::vector<std::int32_t>{20, 40}));
}

} // namespace
} // namespace zolt::testing
