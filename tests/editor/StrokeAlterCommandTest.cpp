/*
 * Runs the three commands that alter selected strokes (uniformly, variably along the stroke, and
 * by reworking the outline), each through a scripted dialog. The fixture registers them with one
 * shared set of records and keeps its own pointer to it, so a test can compare what the dialogs
 * remember with what happened to the marks. A test fills the drawing, queues a script, runs the
 * command and then looks at marks, repainted areas, the modified flag and undo. Unselected strokes
 * and selected rectangles stand beside the strokes under test to show that the commands pass them
 * over.
 */
#include "EditorFixture.h"
#include "brush/StrokeEditRecords.h"
#include "resources/StrokeEditDialogs.h"

namespace zolt::testing {
namespace {

using namespace commands;

// The editor with the stroke commands, their records in view.
class StrokeAlterCommands : public EditorTest {
protected:
    StrokeAlterCommands() {
        RegisterStrokeAlterCommands(commands, StrokeAlterUniformly(), StrokeAlterVariable(),
                                    StrokeOutline(), records);
    }

    // The dialog opens inside the command, so its script has to be in the queue before Run.
    void RunWith(int id, const std::string& script) {
        desktop.QueueDialogScript(script);
        Run(id);
    }

    // Throws std::bad_cast if the object at i is not a stroke. Each call looks the stroke up
    // afresh, so no reference has to be held across an undo.
    Stroke& StrokeAt(std::int32_t i) { return dynamic_cast<Stroke&>(editor.Drawing().At(i)); }

    // A stroke of horizontal nibs (half-size 5) on a row of centres 10
    // apart, starting at x, y, each mark red 100.
    Stroke& AddRow(double x, double y, int marks, bool selected) {
        auto stroke = std::make_unique<Stroke>();
        for (int i = 0; i < marks; ++i)
            stroke->AddMark(BrushMark(x + 10 * i - 5, y, x + 10 * i + 5, y, {100, 0, 0}));
        stroke->RecomputeBounds();
        stroke->SetSelected(selected);
        // Taken before the move, because the unique_ptr is empty afterwards; the reference stays
        // good while the drawing owns the stroke.
        Stroke& added = *stroke;
        EXPECT_TRUE(editor.Drawing().Append(std::move(stroke)));
        return added;
    }

    std::string Shown(ControlId id) const { return desktop.Dialogs().back().Control(id)->text; }

    std::shared_ptr<StrokeEditRecords> records = std::make_shared<StrokeEditRecords>();
};

TEST_F(StrokeAlterCommands, AlterUniformlyRepaintsTheStrokesAsTheyWereAndAreAndCanBeUndone) {
    AddStroke({10, 10, 30, 30}, true); // two vertical nibs of size 20
    AddStroke({200, 200, 220, 220}, false);
    state.scrollX = 5;
    state.scrollY = 3;
    host.window.ClearInvalidations();
    RunWith(kAlterUniformly, "100 := '20'; OK");

    // The entry is added to the full size: 20 + 20 = 40, so the half-size goes from 10 to 20 and
    // the nibs, centred on y 20, now reach from 0 to 40.
    EXPECT_NEAR(StrokeAt(0).marks[0].HalfSize(), 20, 1e-9);
    EXPECT_NEAR(StrokeAt(0).bounds.top, 0, 1e-9);
    EXPECT_NEAR(StrokeAt(0).bounds.bottom, 40, 1e-9);
    EXPECT_NEAR(StrokeAt(1).marks[0].HalfSize(), 10, 1e-9);
    ASSERT_EQ(host.window.Invalidations().size(), 1u);
    // (10, 0, 30, 40) grown by 11, less the scroll offset.
    EXPECT_EQ(host.window.Invalidations()[0].area, (IntRect{-6, -14, 36, 48}));
    EXPECT_TRUE(host.window.Invalidations()[0].erase);
    EXPECT_TRUE(editor.File().modified);
    EXPECT_TRUE(editor.Undo().IsEnabled());
    EXPECT_EQ(host.window.ShownCursor(), CursorId::Arrow);

    Run(kUndo);
    EXPECT_EQ(StrokeAt(0).bounds, (RealRect{10, 10, 30, 30}));
    EXPECT_NEAR(StrokeAt(0).marks[0].HalfSize(), 10, 1e-9);
}

TEST_F(StrokeAlterCommands, ZeroIncrementsTouchNoStrokeButStillTakeUndoCopies) {
    Stroke& stroke = AddRow(10, 10, 4, true);
    const std::vector<BrushMark> before = stroke.marks.Marks();
    RunWith(kAlterUniformly, "OK");
    EXPECT_EQ(stroke.marks.Marks(), before);
    EXPECT_TRUE(editor.File().modified);
    EXPECT_TRUE(editor.Undo().IsEnabled());
    RunWith(kAlterVariable, "OK");
    EXPECT_EQ(stroke.marks.Marks(), before);
    RunWith(kOutline, "OK");
    EXPECT_EQ(stroke.marks.Marks(), before);
}

TEST_F(StrokeAlterCommands, AlterVariableByIndexGivesTheIncrementsAlongTheStroke) {
    Stroke& stroke = AddRow(10, 10, 5, true);
    Stroke& other = AddRow(10, 100, 5, false);
    RunWith(kAlterVariable, "click 202; 100 := '-100'; 101 := '100'; OK");
    // Mark k of 5 gets -100 + 200 * (k + 1) / 5, that is -60, -20, 20, 60 and 100 on top of red
    // 100. The last mark receives the full end value, while the first is already one step past the
    // start value.
    const int reds[] = {40, 80, 120, 160, 200};
    for (std::int32_t k = 0; k < 5; ++k) {
        EXPECT_EQ(stroke.marks[k].red, reds[k]) << k;
        EXPECT_EQ(other.marks[k].red, 100) << k;
    }
    // The values stay for next time.
    RunWith(kAlterVariable, "Cancel");
    EXPECT_EQ(Shown(100), "-100");
    EXPECT_TRUE(desktop.Dialogs().back().Control(202)->checked);
}

TEST_F(StrokeAlterCommands, OutlineRunsEachPassAndResetsItsFields) {
    Stroke& stroke = AddRow(10, 10, 4, true);
    AddRectangle({300, 300, 340, 340}, true);
    // The counts below fit one new mark in each gap: 4 + 3 = 7, then 7 + 6 = 13.
    RunWith(kOutline, "100 := '1'; 101 := '1'; 102 := '1'; OK");
    // 4 -> 7 by adding, smoothed, then 13 by curve fitting.
    EXPECT_EQ(stroke.MarkCount(), 13);
    // Unlike the values of the variable alteration, these go back to 0 once the passes have run,
    // so another OK does not repeat them.
    EXPECT_EQ(records->outline.addRemove, 0);
    EXPECT_EQ(records->outline.smooth, 0);
    EXPECT_EQ(records->outline.curveFit, 0);
    RunWith(kOutline, "Cancel");
    EXPECT_EQ(Shown(100), "0");
    EXPECT_EQ(Shown(101), "0");
    EXPECT_EQ(Shown(102), "0");
}

TEST_F(StrokeAlterCommands, OutlineWithNoStrokeSelectedDoesNothingAndKeepsItsFields) {
    AddRow(10, 10, 4, false);
    AddRectangle({300, 300, 340, 340}, true);
    host.window.ClearInvalidations();
    RunWith(kOutline, "100 := '-2'; 102 := '3'; OK");
    EXPECT_EQ(StrokeAt(0).MarkCount(), 4);
    EXPECT_TRUE(host.window.Invalidations().empty());
    EXPECT_FALSE(editor.File().modified);
    EXPECT_FALSE(editor.Undo().IsEnabled());
    // With no stroke to work on, the entries are kept rather than reset to 0.
    EXPECT_EQ(records->outline.addRemove, -2);
    EXPECT_EQ(records->outline.curveFit, 3);
}

// The menu grays these items without a selected stroke, but a command can
// still arrive (an accelerator, a script): nothing is repainted or changed.
TEST_F(StrokeAlterCommands, AlterationsWithNoStrokeSelectedChangeAndRepaintNothing) {
    Stroke& stroke = AddRow(10, 10, 4, false);
    AddRectangle({300, 300, 340, 340}, true);
    const std::vector<BrushMark> before = stroke.marks.Marks();
    host.window.ClearInvalidations();
    RunWith(kAlterUniformly, "100 := '20'; 102 := '50'; OK");
    RunWith(kAlterVariable, "100 := '20'; 107 := '50'; OK");
    // Both dialogs did open and take their OK, so it is the missing selection that stops the
    // change.
    EXPECT_EQ(desktop.Dialogs().size(), 2u);
    EXPECT_EQ(stroke.marks.Marks(), before);
    EXPECT_TRUE(host.window.Invalidations().empty());
    EXPECT_FALSE(editor.File().modified);
    EXPECT_FALSE(editor.Undo().IsEnabled());
}

TEST_F(StrokeAlterCommands, WaitWhileTheButtonIsHeld) {
    AddRow(10, 10, 4, true);
    state.buttonDown = true;
    for (int id : {kAlterUniformly, kAlterVariable, kOutline})
        RunWith(id, "OK");
    // The held button stops the command before its dialog opens, which leaves the queued scripts
    // unused.
    EXPECT_TRUE(desktop.Dialogs().empty());
    EXPECT_FALSE(editor.File().modified);
}

TEST_F(StrokeAlterCommands, AreEnabledWhileAStrokeIsSelected) {
    AddRectangle({300, 300, 340, 340}, true);
    DrawingObject& stroke = AddRow(10, 10, 4, false);
    for (int id : {kAlterUniformly, kAlterVariable, kOutline})
        EXPECT_FALSE(editor.IsCommandEnabled(id)) << id;
    stroke.SetSelected(true);
    for (int id : {kAlterUniformly, kAlterVariable, kOutline})
        EXPECT_TRUE(editor.IsCommandEnabled(id)) << id;
}

} // namespace
} // namespace zolt::testing
