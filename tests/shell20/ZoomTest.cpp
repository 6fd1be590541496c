#include "Shell20Fixture.h"

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

namespace zolt::testing {
namespace {

using Type = DrawnFigure::Type;

class ZoomTest : public Shell20Test {
protected:
    DrawingEditor& Editor() { return Active().Editor(); }
    const ViewTransform& View() { return Editor().View().Transform(); }

    // Zoomed so that drawing point d lands on screen point d * zoom.
    void ZoomFromTheOrigin(double zoom) { Editor().ZoomAbout(zoom, {0, 0}); }

    std::vector<BrushMark> MarksOf(int i) { return Active().Drawing().At(i).GetMarks()->Marks(); }

    // A drag through drawing points as the screen of the zoomed window shows
    // them.
    void DragOverDrawing(std::initializer_list<IntPoint> drawingPoints, KeyState keys = {}) {
        FakeWindow& window = ActiveWindow();
        bool first = true;
        for (const IntPoint d : drawingPoints) {
            window.SetPointer(View().ToScreenPixel(d));
            if (first) {
                Active().LeftButtonDown(keys);
                first = false;
                continue;
            }
            desktop.clock.Advance(10);
            Active().PointerMove(keys);
        }
        Active().LeftButtonUp(keys);
    }
};

// The pointer moves twice as far on the screen at 200 %, over the same
// drawing path: the brush lays the very marks it lays at 100 %.
TEST_F(ZoomTest, AStrokeDrawnAtTwiceTheSizeIsTheStrokeDrawnAtActualSize) {
    const std::initializer_list<IntPoint> path{{50, 50}, {58, 53}, {67, 59}, {75, 62},
                                               {86, 70}, {95, 71}, {103, 80}};
    DragOverDrawing(path);
    ZoomFromTheOrigin(2);
    ASSERT_EQ(View().zoom, 2);
    DragOverDrawing(path);

    ASSERT_EQ(Active().Drawing().Count(), 2);
    const std::vector<BrushMark> actual = MarksOf(0), zoomed = MarksOf(1);
    ASSERT_GT(actual.size(), 2u);
    ASSERT_EQ(zoomed.size(), actual.size());
    for (std::size_t i = 0; i < actual.size(); ++i) {
        EXPECT_EQ(zoomed[i].GetEnds(), actual[i].GetEnds()) << "mark " << i;
        EXPECT_EQ(zoomed[i].GetColour(), actual[i].GetColour()) << "mark " << i;
    }
    // Drawn live where the pointer was: the quadrilaterals' corners on the
    // screen at twice the drawing's.
    const auto polygons = ActiveWindow().Immediate().FiguresOf(Type::Polygon);
    ASSERT_FALSE(polygons.empty());
    for (const IntPoint p : polygons.back().points) {
        EXPECT_EQ(p.x % 2, 0);
        EXPECT_GT(p.x, 100);
    }
}

// A pen's tip is mapped like the pointer, to a fraction of a drawing unit:
// a pen stroke at 200 % over the same drawing path, its tip a quarter unit
// off the whole units, lays the marks it lays at 100 %.
TEST_F(ZoomTest, APensTipIsMappedToTheDrawingToAFraction) {
    const std::initializer_list<IntPoint> path{{50, 50}, {58, 53}, {67, 59}, {75, 62}, {86, 70}};
    auto penStroke = [&](double zoom) {
        FakeWindow& window = ActiveWindow();
        bool first = true;
        for (const IntPoint d : path) {
            const Point tip{d.x + 0.25, d.y + 0.25};
            window.SetPointer(View().ToScreenPixel(d));
            window.SetPen(PenState{tip.x * zoom, tip.y * zoom, 0.5, 0.0, 0.0});
            if (first) {
                Active().LeftButtonDown({});
                first = false;
                continue;
            }
            desktop.clock.Advance(10);
            Active().PointerMove({});
        }
        Active().LeftButtonUp({});
        window.SetPen(std::nullopt);
    };
    penStroke(1);
    ZoomFromTheOrigin(2);
    penStroke(2);

    ASSERT_EQ(Active().Drawing().Count(), 2);
    const std::vector<BrushMark> actual = MarksOf(0), zoomed = MarksOf(1);
    ASSERT_GT(actual.size(), 2u);
    ASSERT_EQ(zoomed.size(), actual.size());
    EXPECT_NE(double(actual[0].x1), 50.0) << "the tip's fraction reaches the brush";
    for (std::size_t i = 0; i < actual.size(); ++i)
        EXPECT_EQ(zoomed[i].GetEnds(), actual[i].GetEnds()) << "mark " << i;
}

// A drag of the selection at 300 % moves it by the distance the pointer
// moved over the drawing, a third of the screen's.
TEST_F(ZoomTest, AFrameDragAtThreeTimesMovesByTheDrawingDistance) {
    AddObject({100, 100, 140, 130}).SetSelected(true);
    host.SendCommand(commands::kPointerTool);
    ZoomFromTheOrigin(3);
    ActiveWindow().SetPointer({360, 345}); // drawing (120, 115)
    Active().LeftButtonDown({true, false, false, false});
    for (const IntPoint p : {IntPoint{370, 350}, IntPoint{390, 360}}) {
        ActiveWindow().SetPointer(p);
        Active().PointerMove({true, false, false, false});
    }
    Active().LeftButtonUp({});

    const RealRect b = Active().Drawing().At(0).bounds;
    EXPECT_DOUBLE_EQ(b.left, 110);
    EXPECT_DOUBLE_EQ(b.top, 105);
    EXPECT_DOUBLE_EQ(b.right, 150);
    EXPECT_DOUBLE_EQ(b.bottom, 135);
    // The frame's dotted outline was drawn on the screen at three times
    // the drawing: its last corner at (150, 135) * 3.
    const auto outlines = ActiveWindow().Immediate().FiguresOf(Type::Polyline);
    ASSERT_FALSE(outlines.empty());
    EXPECT_EQ(outlines.back().points[2], (IntPoint{450, 405}));
    EXPECT_EQ(outlines.back().pen.width, 1);
}

// Ctrl and the wheel zoom a step a notch about the point under the pointer;
// the status line shows the zoom, and nothing at 100 %.
TEST_F(ZoomTest, CtrlWheelZoomsAboutThePointUnderThePointer) {
    ActiveWindow().SetPointer({317, 211});
    const Point under = View().ToDrawing({317, 211});
    KeyState ctrl;
    ctrl.control = true;
    EXPECT_FALSE(Active().Wheel(1, {}));
    EXPECT_TRUE(Active().Wheel(2, ctrl));
    EXPECT_EQ(View().zoom, 2);
    const Point shown = View().ToScreen(under);
    EXPECT_NEAR(shown.x, 317, 0.5);
    EXPECT_NEAR(shown.y, 211, 0.5);
    EXPECT_EQ(host.statusText, "200%");

    EXPECT_TRUE(Active().Wheel(-1, ctrl));
    EXPECT_EQ(View().zoom, 1.5);
    EXPECT_EQ(host.statusText, "150%");
    host.SendCommand(commands::kActualSize);
    EXPECT_EQ(View().zoom, 1);
    EXPECT_EQ(host.statusText, "");
}

// Zoom In, Zoom Out and Actual Size keep the window's centre on the drawing
// point it showed.
TEST_F(ZoomTest, MenuZoomsKeepTheWindowsCentre) {
    // Scrolled into the drawing, so that no zoom out brings the view to the
    // scroll bars' ends.
    ActiveWindow().SetScrollPosition({4, 4});
    Active().Scrolled(ScrollBar::Vertical, ScrollAction::ThumbPosition);
    const Point centre{320, 240};
    for (const auto& [id, zoom] : {std::pair{commands::kZoomIn, 1.5},
                                   {commands::kZoomIn, 2.0},
                                   {commands::kZoomOut, 1.5},
                                   {commands::kZoomOut, 1.0},
                                   {commands::kZoomOut, 2.0 / 3},
                                   {commands::kActualSize, 1.0}}) {
        // Within half a pixel: the scroll is whole pixels.
        const Point under = View().ToDrawing(centre);
        host.SendCommand(id);
        EXPECT_EQ(View().zoom, zoom) << id;
        const Point shown = View().ToScreen(under);
        EXPECT_NEAR(shown.x, centre.x, 0.5) << id;
        EXPECT_NEAR(shown.y, centre.y, 0.5) << id;
    }
}

// Zoomed out near the origin, Zoom Out and Actual Size leave the view
// where the scroll bars reach it: the drawing's origin at the top left, not
// room above and left of it. Ctrl + wheel keeps the point under the pointer
// wherever that puts the view.
TEST_F(ZoomTest, ZoomOutAndActualSizeKeepTheViewWithinTheScrollBars) {
    host.SendCommand(commands::kZoomOut);
    EXPECT_EQ(View().zoom, 2.0 / 3);
    EXPECT_EQ(View().scroll, (IntPoint{0, 0}));
    host.SendCommand(commands::kZoomOut);
    EXPECT_EQ(View().zoom, 0.5);
    EXPECT_EQ(View().scroll, (IntPoint{0, 0}));

    KeyState ctrl;
    ctrl.control = true;
    ActiveWindow().SetPointer({600, 450});
    EXPECT_TRUE(Active().Wheel(-3, ctrl)); // 1/3, 1/4, 1/8
    EXPECT_EQ(View().zoom, 1.0 / 8);
    EXPECT_EQ(View().scroll, (IntPoint{-450, -338})); // (1200, 900) / 8 - (600, 450), rounded
    host.SendCommand(commands::kActualSize);
    EXPECT_EQ(View().zoom, 1);
    EXPECT_EQ(View().scroll, (IntPoint{0, 0}));
    EXPECT_EQ(ActiveWindow().ScrollPosition(), (IntPoint{0, 0}));
    EXPECT_EQ(ActiveWindow().ScrollRange(), DrawingWindow::kInitialScrollRange);
    EXPECT_EQ(State().scrollX, 0);
    EXPECT_EQ(State().scrollY, 0);
}

// A view left of or above the drawing's origin comes back with the scroll
// bars: a bar pushed against its minimum (an arrow, the wheel) or moved
// shows the view where the bar is. Within the bars' reach the pan within a
// unit stays, so a line moves the view a unit.
TEST_F(ZoomTest, TheScrollBarsBringAViewPastTheOriginBack) {
    FakeWindow& window = ActiveWindow();
    // At actual size a bar pushed against its end moves nothing.
    window.ClearInvalidations();
    Active().Scrolled(ScrollBar::Vertical, ScrollAction::LineUp);
    EXPECT_TRUE(window.Invalidations().empty());
    EXPECT_EQ(View().scroll, (IntPoint{0, 0}));

    KeyState ctrl;
    ctrl.control = true;
    window.SetPointer({600, 450});
    EXPECT_TRUE(Active().Wheel(-1, ctrl));
    EXPECT_EQ(View().zoom, 2.0 / 3);
    EXPECT_EQ(View().scroll, (IntPoint{-200, -150}));
    EXPECT_EQ(window.ScrollPosition(), (IntPoint{0, 0}));

    window.ClearInvalidations();
    Active().Scrolled(ScrollBar::Vertical, ScrollAction::LineUp);
    EXPECT_EQ(View().scroll, (IntPoint{-200, 0}));
    ASSERT_FALSE(window.Invalidations().empty());
    EXPECT_EQ(window.Invalidations().back().area, window.ClientRect());

    window.SetScrollPosition({1, 0});
    Active().Scrolled(ScrollBar::Horizontal, ScrollAction::LineDown);
    EXPECT_EQ(View().scroll, (IntPoint{50, 0}));
    window.SetScrollPosition({0, 0});
    Active().Scrolled(ScrollBar::Horizontal, ScrollAction::LineUp);
    EXPECT_EQ(View().scroll, (IntPoint{0, 0}));
    const Point origin = View().ToScreen({0, 0});
    EXPECT_EQ(origin.x, 0);
    EXPECT_EQ(origin.y, 0);

    // Panned by 130 pixels: two units and 30 pixels; a line on is a unit.
    window.SetPointer({300, 300});
    Active().MiddleButtonDown({});
    window.SetPointer({170, 300});
    Active().PointerMove({});
    Active().MiddleButtonUp({});
    EXPECT_EQ(View().scroll, (IntPoint{130, 0}));
    EXPECT_EQ(window.ScrollPosition(), (IntPoint{2, 0}));
    window.SetScrollPosition({3, 0});
    Active().Scrolled(ScrollBar::Horizontal, ScrollAction::LineDown);
    EXPECT_EQ(View().scroll, (IntPoint{180, 0}));
    window.SetScrollPosition({0, 0});
    Active().Scrolled(ScrollBar::Horizontal, ScrollAction::Top);
    EXPECT_EQ(View().scroll, (IntPoint{0, 0}));
}

TEST_F(ZoomTest, ZoomToDrawingAndSelectionFitTheirExtentCentred) {
    host.SendCommand(commands::kZoomToDrawing); // an empty drawing: nothing
    EXPECT_EQ(View().zoom, 1);
    host.OpenPopup(2);
    EXPECT_FALSE(host.IsMenuItemEnabled(commands::kZoomToSelection));

    AddObject({100, 100, 200, 150});
    AddObject({300, 100, 320, 110}).SetSelected(true);
    host.SendCommand(commands::kZoomToDrawing);
    // 220 x 50 into 640 x 480 with 12 pixels around: the width decides.
    EXPECT_NEAR(View().zoom, (640 - 24) / 220.0, 1e-9);
    const Point middle = View().ToScreen({210, 125});
    EXPECT_NEAR(middle.x, 320, 1);
    EXPECT_NEAR(middle.y, 240, 1);

    Active().FocusGained();
    EXPECT_TRUE(host.IsMenuItemEnabled(commands::kZoomToSelection));
    host.SendCommand(commands::kZoomToSelection);
    EXPECT_NEAR(View().zoom, (640 - 24) / 20.0, 1e-9);
    // The next step from a zoom between steps is the neighbouring one.
    host.SendCommand(commands::kZoomIn);
    EXPECT_EQ(View().zoom, 32);
}

// Handles keep their screen size and are found in screen pixels at any
// zoom; the objects are hit in drawing units.
TEST_F(ZoomTest, HandlesKeepTheirScreenSizeAndAreFoundInScreenPixels) {
    host.SendCommand(commands::kPointerTool);
    AddObject({100, 100, 140, 130});
    ZoomFromTheOrigin(4);
    ActiveWindow().Immediate().Clear();
    ActiveWindow().SetPointer({480, 460}); // drawing (120, 115): inside
    Active().LeftButtonDown({true, false, false, false});
    Active().LeftButtonUp({});
    ASSERT_TRUE(Active().Drawing().At(0).IsSelected());
    const auto squares = ActiveWindow().Immediate().FiguresOf(Type::Rectangle);
    ASSERT_EQ(squares.size(), 8u);
    EXPECT_EQ(squares[0].rect, (IntRect{395, 395, 405, 405})); // (100, 100) * 4
    EXPECT_EQ(squares[2].rect, (IntRect{555, 515, 565, 525})); // (140, 130) * 4

    // 4 screen pixels off the bottom right corner is on its handle; 6 is
    // not, though it is only a pixel and a half of the drawing away.
    ActiveWindow().SetPointer({564, 524});
    Active().PointerMove({});
    EXPECT_EQ(State().hoverHandle, 2);
    ActiveWindow().SetPointer({566, 526});
    Active().PointerMove({});
    EXPECT_EQ(State().hoverHandle, -1);
}

// Dragging with the middle button moves the view with the pointer, the
// scroll bars holding what they can in whole units.
TEST_F(ZoomTest, AMiddleButtonDragPansTheView) {
    ZoomFromTheOrigin(2);
    ActiveWindow().SetPointer({300, 300});
    const Point under = View().ToDrawing({300, 300});
    Active().MiddleButtonDown({});
    ActiveWindow().SetPointer({250, 180});
    Active().PointerMove({});
    ActiveWindow().SetPointer({200, 170});
    Active().PointerMove({});
    Active().MiddleButtonUp({});
    const Point shown = View().ToScreen(under);
    EXPECT_NEAR(shown.x, 200, 0.5);
    EXPECT_NEAR(shown.y, 170, 0.5);
    EXPECT_EQ(View().scroll, (IntPoint{100, 130}));
    EXPECT_EQ(ActiveWindow().ScrollPosition(), (IntPoint{2, 2}));
    EXPECT_TRUE(Active().Drawing().IsEmpty());
    EXPECT_FALSE(ActiveWindow().HasCapture());
}

// The grid is drawn at its drawing spacing, and not at all where its lines
// would come closer than a few pixels.
TEST_F(ZoomTest, TheGridFollowsTheZoomUntilItIsTooFine) {
    app.Options().gridVisible = true;
    ZoomFromTheOrigin(2);
    RecordingCanvas canvas;
    Active().Paint(canvas, {0, 0, 640, 480});
    const auto lines = canvas.FiguresOf(Type::Line);
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines.front().points[0].x, 40); // spacing 20 at 200 %
    ZoomFromTheOrigin(1.0 / 8);
    RecordingCanvas fine;
    Active().Paint(fine, {0, 0, 640, 480});
    EXPECT_TRUE(fine.FiguresOf(Type::Line).empty());
}

// A resize of a zoomed window gives its scroll bars the range of the new
// size; the drawing point at the top left stays there, unless the bars
// reached the view and no longer do, where it stops at their end. A view
// panned outside the bars' reach stays where it is; at actual size the
// range does not depend on the size.
struct ResizeCase {
    const char* name;
    double zoom;
    IntSize from;      // the client area when zoomed
    IntPoint position; // the scroll bars then
    IntPoint dragged;  // then a middle-button drag by this on the screen
    IntSize to;        // the client area resized to
    IntSize range;     // the scroll range after the resize
    IntPoint scroll;   // the view's scroll after it
};

void PrintTo(const ResizeCase& c, std::ostream* out) {
    *out << c.name;
}

class ZoomedResizeTest : public ZoomTest, public ::testing::WithParamInterface<ResizeCase> {};

TEST_P(ZoomedResizeTest, TheScrollBarsFollowTheNewSize) {
    const ResizeCase& c = GetParam();
    FakeWindow& window = ActiveWindow();
    window.Resize(c.from);
    ZoomFromTheOrigin(c.zoom);
    window.SetScrollPosition(c.position);
    Active().Scrolled(ScrollBar::Horizontal, ScrollAction::ThumbPosition);
    Active().Scrolled(ScrollBar::Vertical, ScrollAction::ThumbPosition);
    window.SetPointer({100, 100});
    Active().MiddleButtonDown({});
    window.SetPointer(IntPoint{100, 100} + c.dragged);
    Active().PointerMove({});
    Active().MiddleButtonUp({});

    window.Resize(c.to);
    EXPECT_EQ(window.ClientRect(), (IntRect{0, 0, c.to.width, c.to.height}));
    EXPECT_EQ(window.ScrollRange(), c.range);
    EXPECT_EQ(View().scroll, c.scroll);
    EXPECT_EQ(View().zoom, c.zoom);
    // The scroll bars hold what they can of the view's scroll.
    const auto held = [](std::int32_t scroll, std::int32_t range) {
        return std::clamp(scroll >= 0 ? scroll / kScrollUnit : -1, 0, range);
    };
    EXPECT_EQ(window.ScrollPosition(),
              (IntPoint{held(c.scroll.x, c.range.width), held(c.scroll.y, c.range.height)}));
    if (c.zoom == 1) {
        EXPECT_EQ(State().scrollX, c.scroll.x);
        EXPECT_EQ(State().scrollY, c.scroll.y);
    }
}

// The range of a window at zoom z with a client area of c pixels is
// ceil(((1000 + c) * z - c) / 50) units, from the new window's 20 x 20.
const ResizeCase kResizeCases[] = {
    {"ActualSizeKeepsItsRange", 1, {640, 480}, {5, 5}, {}, {320, 240}, {20, 20}, {250, 250}},
    {"TwiceGrown", 2, {640, 480}, {10, 10}, {}, {1024, 768}, {61, 56}, {500, 500}},
    {"TwiceShrunk", 2, {640, 480}, {10, 10}, {}, {320, 240}, {47, 45}, {500, 500}},
    {"ThreeHalvesPannedWithinAUnit",
     1.5,
     {640, 480},
     {3, 3},
     {-20, -20},
     {400, 300},
     {34, 33},
     {170, 170}},
    {"ThirtyTwoTimesMaximised",
     32,
     {640, 480},
     {1000, 900},
     {},
     {1280, 1024},
     {1434, 1275},
     {50000, 45000}},
    {"HalfGrownWithinTheRange", 0.5, {640, 480}, {2, 3}, {}, {800, 600}, {2, 4}, {100, 150}},
    {"HalfGrownPastTheEnd", 0.5, {640, 480}, {4, 6}, {}, {800, 600}, {2, 4}, {100, 200}},
    {"AThirdRestoredToWhereTheDrawingAlmostFits",
     1.0 / 3,
     {200, 150},
     {4, 5},
     {},
     {640, 480},
     {0, 1},
     {0, 50}},
    {"HalfPannedPastTheOrigin",
     0.5,
     {640, 480},
     {0, 0},
     {100, 80},
     {320, 240},
     {7, 8},
     {-100, -80}},
    {"ASixteenthShrunk", 1.0 / 16, {640, 480}, {0, 0}, {}, {64, 48}, {1, 1}, {0, 0}},
};

INSTANTIATE_TEST_SUITE_P(Resizes, ZoomedResizeTest, ::testing::ValuesIn(kResizeCases),
                         [](const ::testing::TestParamInfo<ResizeCase>& info) {
                             return std::string(info.param.name);
                         });

} // namespace
} // namespace zolt::testing
