#include "EditorFixture.h"
#include "editor/commands/StrokeMoveCommand.h"
#include "editor/tools/PointerTool.h"
#include "editor/tools/SkewTool.h"

#include <cmath>

namespace zolt::testing {
namespace {

// Hover at the first point (as the pointer arrives there with the button
// up), press there, move through the others and release at the last.
class FrameTest : public EditorTest {
protected:
    void Gesture(std::initializer_list<IntPoint> points, KeyState keys = {}) {
        auto it = points.begin();
        host.window.SetPointer(*it);
        editor.Move(keys);
        editor.Press(keys);
        for (++it; it != points.end(); ++it) {
            host.window.SetPointer(*it);
            editor.Move(keys);
        }
        editor.Release(keys);
    }

    // A selected stroke of two vertical marks whose bounds are exactly r.
    DrawingObject& Selected(IntRect r) { return AddStroke(r, true); }

    static RealRect Bounds(const DrawingObject& o) { return o.bounds; }
};

struct SizeCase {
    const char* name;
    IntRect selection;
    IntPoint press; // on a handle
    IntPoint release;
    RealRect expected;
};

class SizeFrameCases : public FrameTest, public ::testing::WithParamInterface<SizeCase> {};

TEST_P(SizeFrameCases, ScalesTheSelectionToTheFrame) {
    const SizeCase& c = GetParam();
    DrawingObject& object = Selected(c.selection);
    Gesture({c.press, c.release});
    EXPECT_TRUE(editor.Undo().CanTakeBack());
    const RealRect b = object.bounds;
    EXPECT_DOUBLE_EQ(b.left, c.expected.left);
    EXPECT_DOUBLE_EQ(b.top, c.expected.top);
    EXPECT_DOUBLE_EQ(b.right, c.expected.right);
    EXPECT_DOUBLE_EQ(b.bottom, c.expected.bottom);
    EXPECT_EQ(state.hoverHandle, -1);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SizeFrameCases,
    ::testing::Values(
        // 150 x 60 asked of a 100 x 50 selection: the height governs, the
        // width follows at 0.5, 120 % about the upper left.
        SizeCase{
            "CornerKeepsProportions", {10, 10, 110, 60}, {110, 60}, {160, 70}, {10, 10, 130, 70}},
        // The right edge: 130 % across, exactly 100 % down, about the middle
        // of the left edge.
        SizeCase{"EdgeSizesOneAxis", {10, 10, 110, 60}, {110, 35}, {140, 35}, {10, 10, 140, 60}},
        // Dragged past the opposite corner: the selection turns over and its
        // bounds stay in order.
        SizeCase{"ThroughTheOppositeCorner",
                 {10, 10, 110, 60},
                 {110, 60},
                 {-90, -40},
                 {-90, -40, 10, 10}},
        // A vertical stroke has no width: the corner moves the bottom edge
        // only, and the width stays 100 %.
        SizeCase{"FlatSelectionCorner", {50, 10, 50, 60}, {50, 60}, {80, 110}, {50, 10, 50, 110}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(FrameTest, EdgeSizingOfFractionalBoundsLeavesTheOtherAxisExactlyAsItWas) {
    DrawingObject& object = Selected({10, 10, 110, 60});
    object.SetBounds(10.3, 10.4, 110.3, 60.4);
    const RealRect before = object.bounds;
    Gesture({{110, 35}, {140, 35}});
    EXPECT_EQ(object.bounds.top.Value(), before.top.Value());
    EXPECT_EQ(object.bounds.bottom.Value(), before.bottom.Value());
}

TEST_F(FrameTest, AFrameSqueezedToNoHeightAppliesNothing) {
    DrawingObject& object = Selected({10, 10, 110, 60});
    Gesture({{60, 60}, {60, 10}}); // the bottom edge onto the top one
    EXPECT_FALSE(editor.Undo().CanTakeBack());
    EXPECT_FALSE(editor.File().modified);
    EXPECT_DOUBLE_EQ(object.bounds.bottom, 60.0);
}

TEST_F(FrameTest, EdgeHandlesSnapToTheGridHalvesToEven) {
    options.gridSnap = true;
    options.gridSpacing = 20;
    DrawingObject& object = Selected({10, 10, 110, 60});
    // The right edge would land on 150 = 7.5 grid steps: it snaps to 160.
    Gesture({{110, 35}, {150, 35}});
    EXPECT_DOUBLE_EQ(object.bounds.right, 160.0);
    // 130 = 6.5 steps snaps down to 120.
    Gesture({{160, 35}, {130, 35}});
    EXPECT_DOUBLE_EQ(object.bounds.right, 120.0);
}

TEST_F(FrameTest, DragMovesTheSelectionWithItsCornerOnTheGrid) {
    options.gridSnap = true;
    options.gridSpacing = 20;
    DrawingObject& object = Selected({10, 10, 110, 60});
    Gesture({{50, 30}, {83, 65}});
    EXPECT_DOUBLE_EQ(object.bounds.left, 40.0);
    EXPECT_DOUBLE_EQ(object.bounds.top, 40.0);
    EXPECT_DOUBLE_EQ((*object.GetMarks())[0].x1, 40.0);
    // Undo puts it back.
    Run(commands::kUndo);
    EXPECT_DOUBLE_EQ(editor.Drawing().At(0).bounds.left, 10.0);
}

TEST_F(FrameTest, ShiftHeldSnapsTheDragAsTheGridSnapWould) {
    DrawingObject& object = Selected({10, 10, 110, 60});
    state.shiftDown = true;
    Gesture({{50, 30}, {83, 65}});
    EXPECT_DOUBLE_EQ(object.bounds.left, 40.0);
}

TEST_F(FrameTest, RotateTurnsAFlatSelectionByTheSnappedAngle) {
    options.angleSnap = true;
    options.angleStep = 15 * DegToRad;
    // A horizontal line of marks: no height at all.
    auto stroke = std::make_unique<Stroke>();
    stroke->AddMark(BrushMark(0, 100, 0, 100, kBlack));
    stroke->AddMark(BrushMark(200, 100, 200, 100, kBlack));
    stroke->RecomputeBounds();
    DrawingObject& object = *stroke;
    ASSERT_TRUE(editor.Drawing().Append(std::move(stroke)));
    // Pressed right of the centre (100, 100), swept to about 80 degrees
    // below: snapped to 75.
    Gesture({{300, 100}, {300, 200}, {135, 299}});
    const double turned = 75 * DegToRad;
    const BrushMark& end = (*object.GetMarks())[1];
    EXPECT_NEAR(end.x1, 100 + 100 * std::cos(turned), 1e-6);
    EXPECT_NEAR(end.y1, 100 + 100 * std::sin(turned), 1e-6);
    EXPECT_LT(object.bounds.top, object.bounds.bottom);
}

TEST_F(FrameTest, SkewOfAFlatSelectionStaysFinite) {
    editor.ChooseTool(ToolKind::Skew);
    auto stroke = std::make_unique<Stroke>();
    stroke->AddMark(BrushMark(0, 100, 0, 100, kBlack));
    stroke->AddMark(BrushMark(200, 100, 200, 100, kBlack));
    stroke->RecomputeBounds();
    DrawingObject& object = *stroke;
    ASSERT_TRUE(editor.Drawing().Append(std::move(stroke)));
    Gesture({{100, 100}, {110, 100}, {130, 100}});
    for (const BrushMark& m : *object.GetMarks())
        EXPECT_TRUE(std::isfinite(m.x1) && std::isfinite(m.x2));
    EXPECT_TRUE(std::isfinite(object.bounds.left));
}

TEST_F(FrameTest, SkewMovesTheTopRightAndTheBottomLeft) {
    editor.ChooseTool(ToolKind::Skew);
    DrawingObject& object = Selected({10, 10, 110, 60});
    Gesture({{60, 35}, {61, 35}, {71, 35}});
    const MarkCollection& marks = *object.GetMarks();
    // The left mark runs from the top (10, 10) to the bottom (10, 60).
    EXPECT_DOUBLE_EQ(marks[0].x1, 20.0);
    EXPECT_DOUBLE_EQ(marks[0].x2, 0.0);
}

TEST_F(FrameTest, AClickWithoutAMoveChangesNothing) {
    DrawingObject& object = Selected({10, 10, 110, 60});
    Gesture({{110, 60}});  // on a handle: a click, not a size
    Gesture({{200, 200}}); // outside: a click that deselects
    EXPECT_FALSE(object.IsSelected());
    object.SetSelected(true);
    editor.ChooseTool(ToolKind::Skew);
    Gesture({{50, 30}});
    EXPECT_DOUBLE_EQ(object.bounds.left, 10.0);
    EXPECT_FALSE(editor.Undo().CanTakeBack());
    EXPECT_FALSE(editor.File().modified);
}

TEST_F(FrameTest, OutlinesAreRemovedExactly) {
    Selected({10, 10, 110, 60});
    Gesture({{50, 30}, {60, 40}, {70, 50}});
    // Every outline drawn is drawn again: an even count of each.
    std::map<std::vector<std::pair<int, int>>, int> drawn;
    for (const DrawnFigure& f : host.window.Immediate().FiguresOf(DrawnFigure::Type::Polyline)) {
        std::vector<std::pair<int, int>> key;
        for (const IntPoint& p : f.points)
            key.emplace_back(p.x, p.y);
        ++drawn[key];
        EXPECT_EQ(f.mix, MixMode::Xor);
    }
    ASSERT_FALSE(drawn.empty());
    for (const auto& [points, count] : drawn)
        EXPECT_EQ(count % 2, 0);
}

TEST_F(FrameTest, AHandleLeftHoveredArmsNoFrameWithoutASelection) {
    DrawingObject& object = Selected({10, 10, 110, 60});
    host.window.SetPointer({110, 60});
    editor.Move({});
    ASSERT_EQ(state.hoverHandle, 2);
    Run(commands::kDelete);
    EXPECT_EQ(state.hoverHandle, -1);
    (void)object;
    Gesture({{110, 60}, {150, 90}});
    EXPECT_TRUE(editor.Drawing().IsEmpty());
}

TEST_F(FrameTest, EscapeRemovesTheFrameAndChangesNothing) {
    DrawingObject& object = Selected({10, 10, 110, 60});
    host.window.SetPointer({50, 30});
    editor.Press({});
    host.window.SetPointer({80, 30});
    editor.Move({});
    editor.KeyDown(Key::Escape);
    editor.Release({});
    EXPECT_DOUBLE_EQ(object.bounds.left, 10.0);
    EXPECT_FALSE(state.dragging);
}

TEST_F(FrameTest, LosingTheFocusEndsTheDragAsAReleaseAndClearsShift) {
    DrawingObject& object = Selected({10, 10, 110, 60});
    state.shiftDown = true;
    host.window.SetPointer({50, 30});
    editor.Press({});
    host.window.SetPointer({90, 30});
    editor.Move({});
    editor.FocusLost();
    EXPECT_FALSE(state.buttonDown);
    EXPECT_FALSE(state.shiftDown);
    EXPECT_DOUBLE_EQ(object.bounds.left, 40.0); // Shift snapped it to 40
}

TEST_F(FrameTest, MoveCommandShiftsThenRotatesAboutThePivotBeforeTheShift) {
    DrawingObject& object = Selected({0, 0, 100, 50});
    StrokeMoveRecord record;
    record.shiftX = 100;
    record.rotationDegrees = 180;
    MoveSelectedStrokes(editor, record);
    // Pivot (50, 25); the left mark, shifted to x = 100, turns to x = 0.
    const MarkCollection& marks = *object.GetMarks();
    EXPECT_NEAR(marks[0].x1, 0.0, 1e-9);
    EXPECT_NEAR(marks[0].y1, 50.0, 1e-9);
    EXPECT_NEAR(marks[1].x1, -100.0, 1e-9);
    EXPECT_TRUE(editor.Undo().CanTakeBack());
    // The record is neutral again.
    EXPECT_EQ(record.shiftX, 0);
    EXPECT_EQ(record.rotationDegrees, 0);
    EXPECT_EQ(record.scaleX, 100);
}

TEST_F(FrameTest, MoveCommandScalesAfterTheShiftAboutTheOldPivot) {
    DrawingObject& object = Selected({0, 0, 100, 50});
    StrokeMoveRecord record;
    record.shiftX = 10;
    record.scaleX = 200;
    MoveSelectedStrokes(editor, record);
    // px = 50: the left end goes to 50 + (0 + 10 - 50) * 2.
    EXPECT_DOUBLE_EQ((*object.GetMarks())[0].x1, -30.0);
}

TEST_F(FrameTest, MoveCommandFlipsTwiceBackToTheStart) {
    DrawingObject& object = Selected({0, 0, 100, 50});
    for (int i = 0; i < 2; ++i) {
        StrokeMoveRecord record;
        record.flipVertically = 1;
        MoveSelectedStrokes(editor, record);
    }
    EXPECT_DOUBLE_EQ((*object.GetMarks())[0].x1, 0.0);
    EXPECT_DOUBLE_EQ((*object.GetMarks())[1].x1, 100.0);
}

} // namespace
} // namespace zolt::testing
