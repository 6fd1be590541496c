/*
 * Drives the rectangle, rounded rectangle, ellipse and line tools by pointer gestures on a fake
 * window, then checks the object added and what was drawn and repainted on the way. A gesture is a
 * press, some moves and a release, with the pointer placed before each press and move. During the
 * drag a dotted rubber band is drawn in XOR mode, and the recording canvas lets the tests prove
 * that it was taken off again. Later tests hand the finished objects to the pointer and skew
 * tools.
 */
#include "EditorFixture.h"
#include "editor/tools/LineTool.h"
#include "editor/tools/ShapeTools.h"
#include "objects/Line.h"
#include "objects/Shape.h"

#include <map>

namespace zolt::testing {
namespace {

using Type = DrawnFigure::Type;

// Whether every dotted XOR figure of the type drawn on the canvas was drawn
// an even number of times: the rubber band is gone from the screen. Also
// how many were drawn at all.
struct XorBalance {
    // Also true when nothing was drawn, so a test that needs a rubber band to have appeared must
    // look at drawn as well.
    bool cancelled = true;
    std::size_t drawn = 0;
};
// Drawing the same figure twice in XOR mode restores the pixels, so the figures are counted by
// their points and each count must be even. A band shown at A and then at B leaves A twice and B
// twice; an odd count means one is still on the screen.
XorBalance DottedXorBalance(const RecordingCanvas& canvas, Type type) {
    std::map<std::vector<std::pair<int, int>>, int> counts;
    XorBalance balance;
    for (const DrawnFigure& f : canvas.FiguresOf(type)) {
        // Other figures drawn on the same canvas are passed over, since they are not meant to
        // cancel out.
        if (f.mix != MixMode::Xor || f.pen.style != PenStyle::Dot)
            continue;
        std::vector<std::pair<int, int>> points;
        for (const IntPoint p : f.points)
            points.emplace_back(p.x, p.y);
        ++counts[points];
        ++balance.drawn;
    }
    for (const auto& [points, count] : counts)
        balance.cancelled = balance.cancelled && count % 2 == 0;
    return balance;
}

class ShapeLineToolTest : public EditorTest {
protected:
    // Press at from, move through the points, release.
    void Drag(IntPoint from, std::initializer_list<IntPoint> moves) {
        // The release happens where the last move left the pointer. An empty list of moves makes a
        // plain click.
        host.window.SetPointer(from);
        editor.Press({});
        for (const IntPoint p : moves) {
            host.window.SetPointer(p);
            editor.Move({true});
        }
        editor.Release({});
    }

    // The cast is to a reference, so an object of the wrong kind throws std::bad_cast and fails
    // the test.
    const Shape& ShapeAt(int i) { return dynamic_cast<const Shape&>(editor.Drawing().At(i)); }
    const Line& LineAt(int i) { return dynamic_cast<const Line&>(editor.Drawing().At(i)); }
};

TEST_F(ShapeLineToolTest, EachShapeToolMakesItsOwnKind) {
    const std::pair<ToolKind, ObjectKind> tools[] = {
        {ToolKind::Rectangle, ObjectKind::Rectangle},
        {ToolKind::RoundedRectangle, ObjectKind::RoundRectangle},
        {ToolKind::Ellipse, ObjectKind::Ellipse},
        {ToolKind::Line, ObjectKind::Line},
    };
    int i = 0;
    // Each drag adds one object at the end of the drawing, so the object of round i is found at
    // index i.
    for (const auto& [tool, kind] : tools) {
        editor.ChooseTool(tool);
        Drag({10, 10}, {{60, 40}});
        ASSERT_EQ(editor.Drawing().Count(), i + 1);
        EXPECT_EQ(editor.Drawing().At(i).Kind(), kind);
        ++i;
    }
    // Only the newest is selected.
    EXPECT_EQ(SelectedFlags(), (std::vector<bool>{false, false, false, true}));
}

TEST_F(ShapeLineToolTest, ADragUpAndLeftGivesOrderedCornersAndBoundsHalfTheLineSizeOut) {
    editor.ChooseTool(ToolKind::Rectangle);
    // The count is taken before the drag, as only an increase can show that this drag updated the
    // menus.
    const int updates = host.menuUpdates;
    Drag({110, 70}, {{80, 50}, {10, 20}});

    ASSERT_EQ(editor.Drawing().Count(), 1);
    const Shape& s = ShapeAt(0);
    // The press was at the lower right and the drag ended at the upper left, yet first holds the
    // smaller coordinates of both.
    EXPECT_EQ(Point(s.first), (Point{10, 20}));
    EXPECT_EQ(Point(s.second), (Point{110, 70}));
    // The default line size is 4.
    EXPECT_EQ(s.bounds, (RealRect{8, 18, 112, 72}));
    EXPECT_TRUE(s.IsSelected());
    EXPECT_TRUE(editor.File().modified);
    EXPECT_GT(host.menuUpdates, updates);
    EXPECT_FALSE(host.window.HasCapture());
    EXPECT_EQ(editor.Records().dialogs.shapes.settings.lineSize.Value(), 4.0);

    // The rubber rectangle is gone, its area (half the line size and the
    // margin beyond the corners) is repainted, the handles are drawn.
    const XorBalance rubber = DottedXorBalance(host.window.Immediate(), Type::Polyline);
    EXPECT_GT(rubber.drawn, 0u);
    EXPECT_TRUE(rubber.cancelled);
    ASSERT_FALSE(host.window.Invalidations().empty());
    // The corners 10, 20 and 110, 70 are grown by 13, which is 2 for half the line size and 11 for
    // the margin.
    EXPECT_EQ(host.window.Invalidations().back().area, (IntRect{-3, 7, 123, 83}));
    EXPECT_TRUE(host.window.Invalidations().back().erase);
    // These are the handles of the new, selected shape. The rubber band is a polyline and is not
    // counted here.
    EXPECT_EQ(host.window.Immediate().FiguresOf(Type::Rectangle).size(), 8u);
    EXPECT_EQ(host.window.ImmediateCanvasesOpen(), 0);
}

// A drag no longer than the line size (4) adds nothing; one pixel more
// does. The rubber band goes either way.
TEST_F(ShapeLineToolTest, TheDragMustBeLongerThanTheLineSize) {
    // The length is measured along the drag, not on each axis: (3, 3) is below 4 both ways but
    // 4.24 long, so it adds an object.
    struct Case {
        const char* name;
        IntPoint release;
        bool added;
    } cases[] = {
        {"a click", {100, 100}, false},
        {"exactly the line size across", {104, 100}, false},
        {"exactly the line size down", {100, 96}, false},
        {"one pixel more", {105, 100}, true},
        {"a diagonal of 4.24", {103, 103}, true},
        {"a diagonal of 2.83", {98, 98}, false},
    };
    for (const ToolKind tool :
         {ToolKind::Rectangle, ToolKind::RoundedRectangle, ToolKind::Ellipse, ToolKind::Line}) {
        editor.ChooseTool(tool);
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + " with tool " + std::to_string(int(tool)));
            // The drawing and the records are emptied for each case, otherwise the objects and
            // rubber bands of the case before would be counted again.
            editor.Drawing().FreeAll();
            host.window.Immediate().Clear();
            host.window.ClearInvalidations();
            // A click is sent without a move, because a move to the pressed point would be a
            // different gesture.
            if (c.release == IntPoint{100, 100})
                Drag({100, 100}, {});
            else
                Drag({100, 100}, {c.release});
            EXPECT_EQ(editor.Drawing().Count(), c.added ? 1 : 0);
            const Type rubberType = tool == ToolKind::Line ? Type::Line : Type::Polyline;
            EXPECT_TRUE(DottedXorBalance(host.window.Immediate(), rubberType).cancelled);
            // The area is repainted even when the drag was too short and added nothing.
            EXPECT_FALSE(host.window.Invalidations().empty());
        }
    }
}

TEST_F(ShapeLineToolTest, NewObjectsTakeTheCurrentSettings) {
    DialogRecords& d = editor.Records().dialogs;
    // The values are the line size, the line colour, whether to fill and the fill colour. Lines
    // have their own record with size and colour only, so the two kinds are given different
    // numbers to show they are not mixed up.
    d.shapes.settings = {7.0, {1, 2, 3}, true, {4, 5, 6}};
    d.lines.settings = {9.0, {7, 8, 9}};
    editor.ChooseTool(ToolKind::Ellipse);
    Drag({10, 10}, {{60, 40}});
    editor.ChooseTool(ToolKind::Line);
    Drag({10, 100}, {{60, 140}});

    const Shape& s = ShapeAt(0);
    EXPECT_EQ(s.GetLineSize(), 7.0);
    EXPECT_EQ(s.lineColour, (Colour{1, 2, 3}));
    EXPECT_TRUE(s.filled);
    EXPECT_EQ(s.fillColour, (Colour{4, 5, 6}));
    const Line& l = LineAt(1);
    EXPECT_EQ(l.GetLineSize(), 9.0);
    EXPECT_EQ(l.lineColour, (Colour{7, 8, 9}));
    EXPECT_EQ(Point(l.start), (Point{10, 100}));
    EXPECT_EQ(Point(l.end), (Point{60, 140}));
}

TEST_F(ShapeLineToolTest, AScrolledWindowDrawsInDrawingCoordinates) {
    host.window.SetScrollPosition({1, 2}); // 50 and 100 pixels
    editor.ChooseTool(ToolKind::Rectangle);
    // The pointer at client (10, 10) is (60, 110) in the drawing: 50 is added across and 100 down.
    Drag({10, 10}, {{60, 40}});
    editor.ChooseTool(ToolKind::Line);
    // Dragged backwards on purpose. The rectangle tool puts its corners in order, while the line
    // keeps the pressed point as its start.
    Drag({60, 40}, {{10, 10}});

    EXPECT_EQ(Point(ShapeAt(0).first), (Point{60, 110}));
    EXPECT_EQ(Point(ShapeAt(0).second), (Point{110, 140}));
    EXPECT_EQ(Point(LineAt(1).start), (Point{110, 140}));
    EXPECT_EQ(Point(LineAt(1).end), (Point{60, 110}));
    // The rubber line's area is in client coordinates.
    EXPECT_EQ(host.window.Invalidations().back().area, (IntRect{-3, -3, 73, 53}));
}

TEST_F(ShapeLineToolTest, TheSecondCornerIsTheSnappedCornerTheRubberRectangleShowed) {
    options.gridSnap = true; // spacing 20
    editor.ChooseTool(ToolKind::Rectangle);
    host.window.SetPointer({13, 17});
    editor.Press({});
    // With a spacing of 20, 52 goes to 60 and 49 goes to 40, so the band is shown with its corner
    // at (60, 40).
    host.window.SetPointer({52, 49});
    editor.Move({true});
    // Released elsewhere without a move: the corner as shown counts.
    host.window.SetPointer({75, 75});
    editor.Release({});

    ASSERT_EQ(editor.Drawing().Count(), 1);
    // The anchor keeps the pressed pixel.
    EXPECT_EQ(Point(ShapeAt(0).first), (Point{13, 17}));
    EXPECT_EQ(Point(ShapeAt(0).second), (Point{60, 40}));
}

TEST_F(ShapeLineToolTest, ALineWithAngleSnapKeepsThePointerDistance) {
    options.angleSnap = true;
    // The step is held in radians, so the 45 degrees are converted here.
    options.angleStep = 45 * DegToRad;
    editor.ChooseTool(ToolKind::Line);
    // The offset is 30 across and 40 down. Turning it to 45 degrees keeps the length of 50, so
    // both parts become 35 after rounding.
    Drag({10, 10}, {{40, 50}}); // 50 long, at 53 degrees: snapped to 45
    ASSERT_EQ(editor.Drawing().Count(), 1);
    EXPECT_EQ(Point(LineAt(0).end), (Point{45, 45})); // 10 + round(50 cos 45)
}

TEST_F(ShapeLineToolTest, EscapeRemovesTheRubberBandAndAddsNothing) {
    for (const ToolKind tool : {ToolKind::Ellipse, ToolKind::Line}) {
        SCOPED_TRACE(int(tool));
        editor.ChooseTool(tool);
        // Clears what the tool of the round before drew, so the balance covers this gesture alone.
        host.window.Immediate().Clear();
        host.window.SetPointer({10, 10});
        editor.Press({});
        host.window.SetPointer({80, 60});
        editor.Move({true});
        // Escape ends the gesture at once: the button state and the capture are given up without
        // waiting for the release.
        editor.KeyDown(Key::Escape);
        EXPECT_FALSE(state.buttonDown);
        EXPECT_FALSE(host.window.HasCapture());
        const Type rubberType = tool == ToolKind::Line ? Type::Line : Type::Polyline;
        // Checked before the release, so it is Escape itself that has taken the band off.
        EXPECT_TRUE(DottedXorBalance(host.window.Immediate(), rubberType).cancelled);
        // A later release belongs to no gesture.
        editor.Release({});
        EXPECT_EQ(editor.Drawing().Count(), 0);
        EXPECT_FALSE(editor.File().modified);
    }
}

// The frames call the objects' own Shift, Rotate and Skew.
TEST_F(ShapeLineToolTest, ThePointerToolDragsAndRotatesShapesAndLines) {
    editor.ChooseTool(ToolKind::Rectangle);
    // The new shape is selected, so the pointer tool can take hold of it without a click to select
    // it first.
    Drag({10, 20}, {{110, 70}}); // bounds 8, 18, 112, 72
    editor.ChooseTool(ToolKind::Pointer);
    // Dragged from inside by (20, 15).
    Drag({30, 30}, {{40, 40}, {50, 45}});
    EXPECT_EQ(Point(ShapeAt(0).first), (Point{30, 35}));
    EXPECT_EQ(Point(ShapeAt(0).second), (Point{130, 85}));

    // Half a turn round the centre (80, 60), pressed outside: the shape
    // stays where it is.
    Drag({180, 60}, {{80, 160}, {-20, 60}});
    // Rotation goes through sines and cosines, so the corners are compared with a small tolerance.
    EXPECT_NEAR(ShapeAt(0).first.x, 30, 1e-9);
    EXPECT_NEAR(ShapeAt(0).first.y, 35, 1e-9);
    EXPECT_NEAR(ShapeAt(0).second.x, 130, 1e-9);
    EXPECT_NEAR(ShapeAt(0).second.y, 85, 1e-9);
    EXPECT_TRUE(editor.Undo().IsEnabled());

    editor.ChooseTool(ToolKind::Line);
    Drag({200, 100}, {{300, 150}}); // centre (250, 125)
    editor.ChooseTool(ToolKind::Pointer);
    Drag({350, 125}, {{250, 225}, {150, 125}});
    // The line makes the turn visible: its ends have changed places, where the rectangle looks the
    // same as before.
    EXPECT_NEAR(LineAt(1).start.x, 300, 1e-9);
    EXPECT_NEAR(LineAt(1).start.y, 150, 1e-9);
    EXPECT_NEAR(LineAt(1).end.x, 200, 1e-9);
    EXPECT_NEAR(LineAt(1).end.y, 100, 1e-9);
}

TEST_F(ShapeLineToolTest, SkewingAFlatSelectionMovesNothing) {
    // Size 0 for both kinds makes the bounds follow the points exactly, so objects drawn along y =
    // 50 give a selection with no height at all. A size above 0 would make it taller.
    dialogs.lines.settings.lineSize = 0;
    dialogs.shapes.settings.lineSize = 0;
    editor.ChooseTool(ToolKind::Line);
    Drag({20, 50}, {{120, 50}});
    editor.ChooseTool(ToolKind::Rectangle);
    // The drag is flat but 100 long, and it is the length that decides whether the rectangle is
    // added.
    Drag({150, 50}, {{250, 50}});
    // Needed because a new object is the only one selected after it is drawn, and the line has to
    // take part as well.
    editor.SelectAll();
    ASSERT_EQ(editor.SelectionBounds(), (RealRect{20, 50, 250, 50}));
    editor.ChooseTool(ToolKind::Skew);
    // The skew tool is really dragged, by 1 and then to 30 pixels across. With no height to skew
    // over, the points must come out exactly as they were.
    Drag({100, 50}, {{101, 50}, {130, 50}});
    EXPECT_EQ(Point(LineAt(0).start), (Point{20, 50}));
    EXPECT_EQ(Point(LineAt(0).end), (Point{120, 50}));
    EXPECT_EQ(Point(ShapeAt(1).first), (Point{150, 50}));
    EXPECT_EQ(Point(ShapeAt(1).second), (Point{250, 50}));
    // The bounds are checked along with the points, so a value spoiled by the zero height would
    // show here too.
    EXPECT_EQ(LineAt(0).bounds, (RealRect{20, 50, 120, 50}));
}

TEST_F(ShapeLineToolTest, EachToolShowsItsCursor) {
    const std::pair<ToolKind, CursorId> tools[] = {
        {ToolKind::Rectangle, CursorId::RECT},
        {ToolKind::RoundedRectangle, CursorId::ROUND_RECT},
        {ToolKind::Ellipse, CursorId::ELLIPSE},
        {ToolKind::Line, CursorId::LINE},
    };
    for (const auto& [tool, cursor] : tools) {
        editor.ChooseTool(tool);
        // The cursor is asked for straight after choosing the tool, with no gesture going on.
        EXPECT_EQ(editor.ChooseCursor(), cursor);
    }
}

} // namespace
} // namespace zolt::testing
