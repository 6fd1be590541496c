/*
 * Drives the cutting and joining tools with simulated mouse presses and compares the strokes left
 * in the drawing, mark by mark, with copies taken beforehand. A cut needs one click on a stroke's
 * ribbon. A join needs two clicks, each near the anchor of a selected stroke, and the tool
 * remembers the first stroke between them. Much of the testing is about that memory, which has to
 * be dropped on Escape, a change of tool, an undo of the whole drawing, a deletion of the stroke
 * or a refused join.
 */
#include "EditorFixture.h"
#include "brush/StrokeLook.h"
#include "editor/tools/JoinTool.h"
#include "resources/CommandIds20.h"
#include "resources/StrokeCutJoinTexts.h"

#include <string>
#include <vector>

namespace zolt::testing {
namespace {

using namespace commands;
using Marks = std::vector<BrushMark>;

// Vertical marks of height 10 at x, x + 10, ... centred on y, the first end
// below; the anchor at the first mark's centre (x, y), as the brush leaves
// it.
std::unique_ptr<Stroke> Ribbon(double x, double y, std::uint8_t red, int count = 3) {
    auto stroke = std::make_unique<Stroke>();
    for (int i = 0; i < count; ++i)
        stroke->AddMark(BrushMark(x + 10 * i, y + 5, x + 10 * i, y - 5, Colour{red, 0, 0}));
    stroke->SetAnchor(x, y);
    stroke->RecomputeBounds();
    return stroke;
}

// Returns a copy, so the marks can still be compared after a cut or join has removed the object.
// The object must have marks, since the pointer is used unchecked.
Marks MarksOf(const DrawingObject& object) {
    return object.GetMarks()->Marks();
}

// The order a join has to produce: the marks of the stroke chosen first, then those of the second,
// with nothing added between them.
Marks Joined(const Marks& a, const Marks& b) {
    Marks all = a;
    all.insert(all.end(), b.begin(), b.end());
    return all;
}

class StrokeToolsTest : public EditorTest {
protected:
    // Strokes are selected unless the caller says otherwise, because a join accepts no others. The
    // returned reference ends with the stroke, so after a cut, join or delete it serves for its
    // address alone.
    DrawingObject& Add(std::unique_ptr<Stroke> stroke, bool selected = true) {
        stroke->SetSelected(selected);
        DrawingObject& added = *stroke;
        EXPECT_TRUE(editor.Drawing().Append(std::move(stroke)));
        return added;
    }

    // A press and release at the client point p.
    void Click(IntPoint p) {
        // Press receives only the key state, so the pointer has to be in place before it.
        host.window.SetPointer(p);
        editor.Press(KeyState{true, false, false, false});
        editor.Release(KeyState{});
    }

    // Compares addresses and never reads through the pointer, so it can be asked about a stroke
    // that has already been removed.
    bool Holds(const DrawingObject* object) const {
        for (const DrawingObject& o : editor.Drawing())
            if (&o == object)
                return true;
        return false;
    }

    JoinTool& Join() { return dynamic_cast<JoinTool&>(editor.ToolOf(ToolKind::JoinStrokes)); }
};

// The name becomes the last part of the generated test's name, so it must be unique and made of
// letters, digits or underscores.
struct ToolCase {
    const char* name;
    int command;
    ToolKind tool;
    CursorId cursor;
};

class StrokeToolChoice : public StrokeToolsTest, public ::testing::WithParamInterface<ToolCase> {};

TEST_P(StrokeToolChoice, TheCommandChoosesTheToolAndItsCursor) {
    const ToolCase& c = GetParam();
    // The drawing is empty here: choosing one of these tools needs no stroke, selected or
    // otherwise.
    EXPECT_TRUE(editor.IsCommandEnabled(c.command));
    Run(c.command);
    EXPECT_EQ(state.currentTool, c.tool);
    EXPECT_EQ(editor.ChooseCursor(), c.cursor);
}

INSTANTIATE_TEST_SUITE_P(
    Tools, StrokeToolChoice,
    ::testing::Values(
        ToolCase{"CutStroke", kCutStrokeTool, ToolKind::CutStroke, CursorId::HATCHET},
        ToolCase{"JoinStrokes", kJoinStrokesTool, ToolKind::JoinStrokes, CursorId::JOIN_SYMBOL},
        ToolCase{"LookAtBrushMark", kLookTool, ToolKind::LookAtMark, CursorId::MAG_GLASS}),
    [](const ::testing::TestParamInfo<ToolCase>& info) { return std::string(info.param.name); });

// Cut

TEST_F(StrokeToolsTest, CutReplacesTheClickedStrokeByItsPartsWithUndoOfTheWholeDrawing) {
    // An unselected stroke that comes first in the drawing, to show that the cut leaves it at its
    // index and appends the parts behind it.
    const DrawingObject& below = Add(Ribbon(200, 200, 1), false);
    const DrawingObject& source = Add(Ribbon(100, 50, 2));
    const Marks marks = MarksOf(source);
    host.window.SetScrollPosition({1, 0}); // 50 pixels to the right
    Run(kCutStrokeTool);
    Click({65, 50}); // drawing (115, 50), in the second quadrilateral

    ASSERT_EQ(editor.Drawing().Count(), 3);
    EXPECT_EQ(&editor.Drawing().At(0), &below);
    // The click lies between the marks at x 110 and 120. The first part keeps the marks up to 110
    // and the second begins at 120; no new mark is made at the cut.
    EXPECT_EQ(MarksOf(editor.Drawing().At(1)), (Marks{marks[0], marks[1]}));
    EXPECT_EQ(MarksOf(editor.Drawing().At(2)), (Marks{marks[2]}));
    // Only the first of the two parts ends up selected.
    EXPECT_EQ(SelectedFlags(), (std::vector<bool>{false, true, false}));
    EXPECT_TRUE(editor.File().modified);
    EXPECT_TRUE(editor.Undo().IsEnabled());
    EXPECT_EQ(editor.Undo().GetKind(), UndoRecord::Kind::WholeDrawing);
    // The old stroke's bounds (100, 45)-(120, 55), 8 more on every side,
    // on the scrolled window, repainted at once.
    ASSERT_FALSE(host.window.Invalidations().empty());
    // In x, 100 - 8 - 50 = 42 and 120 + 8 - 50 = 78, the 50 being the scroll offset; y is not
    // scrolled, so 45 - 8 = 37 and 55 + 8 = 63.
    EXPECT_EQ(host.window.Invalidations().back().area, (IntRect{42, 37, 78, 63}));
    EXPECT_TRUE(host.window.Invalidations().back().erase);
    EXPECT_TRUE(host.window.PendingArea().IsEmpty());

    Run(kUndo);
    ASSERT_EQ(editor.Drawing().Count(), 2);
    EXPECT_EQ(MarksOf(editor.Drawing().At(1)), marks);
}

TEST_F(StrokeToolsTest, CutTakesTheFirstStrokeWhoseRibbonIsUnderTheClick) {
    // The first stroke's bounds hold the click, its ribbon does not (it
    // turns down at its end); the next two both lie under it.
    auto bent = std::make_unique<Stroke>();
    bent->AddMark(BrushMark(0, 5, 0, -5, kBlack));
    bent->AddMark(BrushMark(10, 5, 10, -5, kBlack));
    // This lying mark bends the ribbon down. At the click's height, y 30, the last quadrilateral
    // spans about x 19 to 26, so x 35 misses it although the bounds reach to x 40.
    bent->AddMark(BrushMark(30, 60, 40, 60, kBlack));
    bent->RecomputeBounds();
    Add(std::move(bent));
    const DrawingObject& lower = Add(Ribbon(20, 30, 1));
    const DrawingObject& upper = Add(Ribbon(20, 30, 2));
    Run(kCutStrokeTool);
    Click({35, 30});
    ASSERT_EQ(editor.Drawing().Count(), 4);
    // The stroke earlier in the drawing is the one cut, even though the other lies under the click
    // as well. With it gone, the later stroke moves up to index 1 and the parts follow at 2 and 3.
    EXPECT_FALSE(Holds(&lower));
    EXPECT_EQ(&editor.Drawing().At(1), &upper);
    EXPECT_EQ(MarksOf(editor.Drawing().At(2)).size(), 2u);
    EXPECT_EQ(MarksOf(editor.Drawing().At(3)).size(), 1u);
}

TEST_F(StrokeToolsTest, CutBesideEveryStrokeChangesNothingAndKeepsTheUndoAsItWas) {
    Add(Ribbon(100, 50, 2));
    Run(kCutStrokeTool);
    Click({130, 50}); // on the last mark: the right edge of the last quadrilateral
    Click({300, 300});
    EXPECT_EQ(editor.Drawing().Count(), 1);
    EXPECT_FALSE(editor.File().modified);
    // A click that hits no ribbon must not take an undo copy, or Undo would be offered with
    // nothing to take back.
    EXPECT_FALSE(editor.Undo().IsEnabled());
}

// Both parts are appended before the stroke that was cut is removed.
TEST_F(StrokeToolsTest, CutWithoutRoomForBothPartsSaysSoAndKeepsTheStroke) {
    const DrawingObject& source = Add(Ribbon(100, 50, 2));
    // Leaves one free place. A cut adds only one object in the end, but it needs two places for a
    // moment, so it has to be refused. The assertion also ends the loop if an append fails, as the
    // count would then stop growing.
    while (editor.Drawing().Count() < ObjectCollection::kMaxItems - 1)
        ASSERT_TRUE(editor.Drawing().Append(std::make_unique<Stroke>()));
    Run(kCutStrokeTool);
    Click({105, 50});
    ASSERT_EQ(desktop.Messages().size(), 1u);
    EXPECT_EQ(desktop.Messages()[0].text, texts::kCutNeedsRoom);
    EXPECT_EQ(desktop.Messages()[0].caption, "ZOLT");
    EXPECT_EQ(editor.Drawing().Count(), ObjectCollection::kMaxItems - 1);
    EXPECT_EQ(&editor.Drawing().At(0), &source);
    EXPECT_EQ(MarksOf(source).size(), 3u);
    EXPECT_FALSE(editor.Undo().IsEnabled());
}

// Join

TEST_F(StrokeToolsTest, JoinChoosesTwoStrokesByTheirAnchorsAndJoinsThemAtTheRelease) {
    const DrawingObject& first = Add(Ribbon(100, 50, 1));
    const DrawingObject& second = Add(Ribbon(300, 80, 2, 2));
    const Marks expected = Joined(MarksOf(first), MarksOf(second));
    Run(kJoinStrokesTool);

    Click({104, 54}); // 5.7 from the first anchor
    EXPECT_EQ(Join().FirstChosen(), &first);
    // The circle is drawn straight onto the window by the click, without waiting for a repaint.
    // Its radius of 7 about the anchor (100, 50) matches the distance within which a click counts.
    const auto arcs = host.window.Immediate().FiguresOf(DrawnFigure::Type::Arc);
    ASSERT_EQ(arcs.size(), 1u);
    EXPECT_EQ(arcs[0].rect, (IntRect{93, 43, 107, 57}));
    // An arc whose start and end points are the same is drawn as a full circle.
    EXPECT_EQ(arcs[0].points, (std::vector<IntPoint>{{100, 42}, {100, 42}}));
    EXPECT_EQ(arcs[0].pen, (Pen{PenStyle::Dot, 1, Colour{255, 0, 255}}));
    EXPECT_EQ(editor.Drawing().Count(), 2);

    // Pressed and released by hand instead of through Click, so that the drawing can be checked in
    // between.
    host.window.SetPointer({296, 80});
    editor.Press(KeyState{true, false, false, false});
    EXPECT_EQ(editor.Drawing().Count(), 2); // joined at the release
    editor.Release(KeyState{});

    ASSERT_EQ(editor.Drawing().Count(), 1);
    const DrawingObject& joined = editor.Drawing().At(0);
    EXPECT_EQ(MarksOf(joined), expected);
    // The joined stroke takes over the anchor of the stroke chosen first.
    EXPECT_EQ(Point(joined.anchor), (Point{100, 50}));
    EXPECT_TRUE(joined.IsSelected());
    EXPECT_EQ(editor.Undo().GetKind(), UndoRecord::Kind::WholeDrawing);
    EXPECT_TRUE(editor.Undo().IsEnabled());
    EXPECT_EQ(Join().FirstChosen(), nullptr);
    // The joined stroke's bounds (100, 45)-(310, 85) and 8 more.
    bool repainted = false;
    // Looks through all the repaints, so the test does not depend on how many others there were or
    // in what order they came.
    for (const FakeWindow::Invalidation& i : host.window.Invalidations())
        repainted = repainted || (i.area == IntRect{92, 37, 318, 93} && i.erase);
    EXPECT_TRUE(repainted);

    Run(kUndo);
    ASSERT_EQ(editor.Drawing().Count(), 2);
    EXPECT_EQ(MarksOf(editor.Drawing().At(0)), Marks(expected.begin(), expected.begin() + 3));
}

TEST_F(StrokeToolsTest, JoinChoosesOnlySelectedStrokesCloserThanSevenAndNeverOneWithItself) {
    const DrawingObject& first = Add(Ribbon(100, 50, 1));
    Add(Ribbon(300, 50, 2), false);
    Add(Ribbon(500, 50, 3));
    Run(kJoinStrokesTool);
    // The limit is exclusive: 7 away is refused here, and 6 away is accepted below.
    Click({107, 50}); // exactly 7 away
    EXPECT_EQ(Join().FirstChosen(), nullptr);
    Click({300, 50}); // not selected
    EXPECT_EQ(Join().FirstChosen(), nullptr);
    Click({106, 50});
    EXPECT_EQ(Join().FirstChosen(), &first);
    // About 1.4 from the first stroke's own anchor. Were it taken as the second, the stroke would
    // be joined with itself.
    Click({101, 51}); // the first again
    EXPECT_EQ(Join().SecondChosen(), nullptr);
    Click({300, 50});
    EXPECT_EQ(Join().SecondChosen(), nullptr);
    EXPECT_EQ(editor.Drawing().Count(), 3);
    EXPECT_FALSE(editor.Undo().IsEnabled());
}

// Undo of a change of the whole drawing puts the drawing back as it was:
// the first stroke chosen before it counts as gone, and the next press
// chooses a first stroke again.
TEST_F(StrokeToolsTest, AfterUndoOfAWholeDrawingChangeTheJoinChoosesItsFirstStrokeAgain) {
    const DrawingObject& first = Add(Ribbon(100, 50, 1));
    const DrawingObject& other = Add(Ribbon(300, 50, 2));
    // Not selected, yet the cut below still works on it: cutting goes by the ribbon under the
    // click, while joining also asks for a selection.
    Add(Ribbon(500, 50, 3), false);
    Run(kCutStrokeTool);
    Click({515, 50});
    ASSERT_EQ(editor.Drawing().Count(), 4);
    Run(kJoinStrokesTool);
    Click({100, 50});
    ASSERT_EQ(Join().FirstChosen(), &first);

    Run(kUndo);
    ASSERT_EQ(editor.Drawing().Count(), 3);
    // The stroke is still in the drawing at the same address, so finding it there is not enough
    // reason to keep it as the first choice; the undo itself has to end the join.
    EXPECT_EQ(&editor.Drawing().At(0), &first); // the same stroke, left in place
    Click({300, 50});
    EXPECT_EQ(Join().FirstChosen(), &other);
    EXPECT_EQ(Join().SecondChosen(), nullptr);
    EXPECT_EQ(editor.Drawing().Count(), 3);
}

TEST_F(StrokeToolsTest, EscapeOrAnotherToolEndsAJoinHalfDoneAndTakesItsCircleAway) {
    Add(Ribbon(100, 50, 1));
    const DrawingObject& other = Add(Ribbon(300, 50, 2));
    Run(kJoinStrokesTool);
    Click({100, 50});
    host.window.ClearInvalidations();
    editor.KeyDown(Key::Escape);
    EXPECT_EQ(Join().FirstChosen(), nullptr);
    ASSERT_EQ(host.window.Invalidations().size(), 1u);
    // The circle's square (93, 43)-(107, 57) with 2 more on every side, which leaves room for the
    // pen.
    EXPECT_EQ(host.window.Invalidations()[0].area, (IntRect{91, 41, 109, 59}));

    Click({300, 50}); // a first stroke again, not a second
    EXPECT_EQ(Join().FirstChosen(), &other);
    EXPECT_EQ(editor.Drawing().Count(), 2);
    Run(kPointerTool);
    EXPECT_EQ(Join().FirstChosen(), nullptr);
}

TEST_F(StrokeToolsTest, ARepaintKeepsTheCircleUnlessTheJoinIsToldNotToMark) {
    Add(Ribbon(100, 50, 1));
    Run(kJoinStrokesTool);
    for (const bool marking : {true, false}) {
        Join().SetMarkingFirst(marking);
        host.window.Immediate().Clear();
        Click({100, 50});
        RecordingCanvas repaint;
        editor.Paint(repaint, host.window.ClientRect());
        // The setting governs both ways the circle appears: drawn at once by the click, and drawn
        // again by a repaint.
        const std::size_t circles = marking ? 1 : 0;
        EXPECT_EQ(host.window.Immediate().FiguresOf(DrawnFigure::Type::Arc).size(), circles);
        EXPECT_EQ(repaint.FiguresOf(DrawnFigure::Type::Arc).size(), circles);
        // Drops the chosen stroke, so that the click of the next round chooses a first stroke
        // again.
        editor.KeyDown(Key::Escape);
    }
}

// The first stroke is freed between the two clicks: the second click must
// not join with it (or even read it), and the join starts over.
TEST_F(StrokeToolsTest, AJoinWhoseFirstStrokeWasDeletedStartsOver) {
    const DrawingObject& doomed = Add(Ribbon(100, 50, 1));
    // These two start unselected so that the delete command takes only the first stroke. Selecting
    // everything afterwards makes them eligible for the join.
    const DrawingObject& b = Add(Ribbon(300, 50, 2), false);
    const DrawingObject& c = Add(Ribbon(500, 50, 3, 2), false);
    const Marks expected = Joined(MarksOf(b), MarksOf(c));
    Run(kJoinStrokesTool);
    Click({100, 50});
    ASSERT_EQ(Join().FirstChosen(), &doomed);
    Run(kDelete);
    Run(kSelectAll);
    ASSERT_EQ(editor.Drawing().Count(), 2);

    Click({300, 50});
    EXPECT_EQ(Join().FirstChosen(), &b);
    EXPECT_EQ(editor.Drawing().Count(), 2);
    Click({500, 50});
    ASSERT_EQ(editor.Drawing().Count(), 1);
    EXPECT_EQ(MarksOf(editor.Drawing().At(0)), expected);
}

TEST_F(StrokeToolsTest, AJoinPastTheMarkLimitIsRefusedWithAMessageAndChangesNothing) {
    auto big = std::make_unique<Stroke>();
    for (int i = 0; i < 16000; ++i)
        big->AddMark(BrushMark(100, 55, 100, 45, kBlack));
    big->SetAnchor(100, 50);
    big->RecomputeBounds();
    const DrawingObject& first = Add(std::move(big));
    // Each stroke is accepted on its own; together they would have 16000 + 381 = 16381 marks. The
    // clicks only need the anchors, so it does not matter that this ribbon runs on to x 4100.
    const DrawingObject& second = Add(Ribbon(300, 50, 2, 381));
    Run(kJoinStrokesTool);
    Click({100, 50});
    Click({300, 50});
    ASSERT_EQ(desktop.Messages().size(), 1u);
    EXPECT_EQ(desktop.Messages()[0].text, texts::kJoinTooManyMarks);
    EXPECT_EQ(desktop.Messages()[0].caption, "ZOLT");
    ASSERT_EQ(editor.Drawing().Count(), 2);
    EXPECT_EQ(&editor.Drawing().At(0), &first);
    EXPECT_EQ(&editor.Drawing().At(1), &second);
    EXPECT_EQ(MarksOf(first).size(), 16000u);
    EXPECT_EQ(MarksOf(second).size(), 381u);
    EXPECT_FALSE(editor.Undo().IsEnabled());
    EXPECT_FALSE(editor.File().modified);
    // A refused join also forgets its first stroke, so the next click begins a new one.
    EXPECT_EQ(Join().FirstChosen(), nullptr);
}

} // namespace
} // namespace zolt::testing
