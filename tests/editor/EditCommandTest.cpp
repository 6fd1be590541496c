/*
 * Drives the edit and selection commands through the editor's command entry and checks the
 * drawing, the paste buffer, the undo record and the host's window afterwards. Objects are
 * appended straight to the drawing, so no command has run before the first one a test sends. Each
 * test gets a new fixture, but within a test the buffer and undo state carry over from one command
 * to the next, so the order of the calls matters. Expected positions follow from the small integer
 * bounds given to each object.
 */
#include "EditorFixture.h"

namespace zolt::testing {
namespace {

using namespace commands;

TEST_F(EditorTest, TwoPastesLandTwelveAndTwentyFourPixelsOnWithOnlyTheCopiesSelected) {
    AddStroke({10, 10, 30, 30}, true);
    AddStroke({100, 10, 120, 30}, true);
    AddStroke({200, 200, 220, 220}, false);
    Run(kCopy);
    EXPECT_EQ(pasteBuffer.Count(), 2);
    EXPECT_TRUE(editor.Undo().IsEnabled());

    // The copies go to the end of the drawing, at indexes 3 and 4, and the unselected third stroke
    // has none. Each lands 12 pixels on, so a left or top edge of 10 becomes 22. The marks are
    // checked as well as the bounds, since both have to shift together.
    Run(kPaste);
    ASSERT_EQ(editor.Drawing().Count(), 5);
    EXPECT_EQ(editor.Drawing().At(3).bounds.left, 22.0);
    EXPECT_EQ(editor.Drawing().At(4).bounds.top, 22.0);
    EXPECT_EQ((*editor.Drawing().At(3).GetMarks())[0].x1, 22.0);
    EXPECT_EQ(SelectedFlags(), (std::vector<bool>{false, false, false, true, true}));
    EXPECT_TRUE(editor.File().modified);

    // The same buffer now lands 24 pixels from the originals: 10 becomes 34 and 100 becomes 124.
    // The copies of the first paste lose their selection, leaving just the newest pair selected.
    Run(kPaste);
    ASSERT_EQ(editor.Drawing().Count(), 7);
    EXPECT_EQ(editor.Drawing().At(5).bounds.left, 34.0);
    EXPECT_EQ(editor.Drawing().At(6).bounds.left, 124.0);
    EXPECT_EQ((*editor.Drawing().At(6).GetMarks())[0].y1, 34.0);
    EXPECT_EQ(SelectedFlags(), (std::vector<bool>{false, false, false, false, false, true, true}));
}

TEST_F(EditorTest, UndoAfterPasteRemovesTheCopiesAndReselectsWhatWasSelected) {
    AddStroke({10, 10, 30, 30}, true);
    AddStroke({100, 10, 120, 30}, false);
    Run(kCopy);
    Run(kPaste);
    ASSERT_EQ(editor.Drawing().Count(), 3);

    // The one paste was the last recorded change, so taking it back uses up the record and Undo is
    // disabled again. The flags return to those before the paste, which had cleared the first
    // stroke's selection in favour of its copy.
    Run(kUndo);
    EXPECT_EQ(editor.Drawing().Count(), 2);
    EXPECT_EQ(SelectedFlags(), (std::vector<bool>{true, false}));
    EXPECT_FALSE(editor.Undo().IsEnabled());
    EXPECT_EQ(host.items[kUndo], false);
}

TEST_F(EditorTest, UndoAfterDeleteRestoresEveryObjectWithItsOwnSelectedFlag) {
    // An unselected object comes first and the kinds alternate, so a restored object in the wrong
    // place would show up as a wrong kind or flag at its index.
    AddRectangle({10, 10, 50, 50}, false);
    AddStroke({100, 10, 120, 30}, true);
    AddRectangle({200, 10, 250, 50}, true);
    Run(kDelete);
    ASSERT_EQ(editor.Drawing().Count(), 1);
    EXPECT_EQ(editor.Drawing().At(0).Kind(), ObjectKind::Rectangle);

    Run(kUndo);
    ASSERT_EQ(editor.Drawing().Count(), 3);
    EXPECT_EQ(SelectedFlags(), (std::vector<bool>{false, true, true}));
    EXPECT_EQ(editor.Drawing().At(1).Kind(), ObjectKind::Stroke);
    // One level only.
    EXPECT_FALSE(editor.Undo().IsEnabled());
}

TEST_F(EditorTest, CutThenUndoRestoresAndTheBufferStillPastes) {
    AddStroke({10, 10, 30, 30}, true);
    AddStroke({100, 10, 120, 30}, false);
    Run(kCut);
    ASSERT_EQ(editor.Drawing().Count(), 1);
    EXPECT_TRUE(editor.Undo().IsEnabled());
    Run(kUndo);
    EXPECT_EQ(editor.Drawing().Count(), 2);
    // Undoing the cut leaves the buffer alone, so the stroke exists both in the drawing and in the
    // buffer. The copy follows the two restored strokes at index 2, with its left edge at 10 + 12
    // = 22.
    Run(kPaste);
    EXPECT_EQ(editor.Drawing().Count(), 3);
    EXPECT_EQ(editor.Drawing().At(2).bounds.left, 22.0);
}

TEST_F(EditorTest, UndoOfSelectedObjectsPutsTheSavedCopiesBackInPlace) {
    DrawingObject& moved = AddStroke({10, 10, 30, 30}, true);
    AddStroke({100, 10, 120, 30}, false);
    editor.Edit(ChangeScope::Selected(),
                [&] { moved.Shift(40, 0); }); // the bounds move; enough for the record
    // Forget the repaints asked for so far, so that the single one counted below belongs to Undo.
    host.window.ClearInvalidations();

    Run(kUndo);
    EXPECT_EQ(editor.Drawing().At(0).bounds.left, 10.0);
    EXPECT_TRUE(editor.Drawing().At(0).IsSelected());
    // The area before and after, grown by 11 pixels.
    ASSERT_EQ(host.window.Invalidations().size(), 1u);
    // The bounds were 10 to 30 across before Undo's target state was left and 50 to 70 after the
    // shift, both 10 to 30 down. Together they span 10, 10, 70, 30, and 11 more pixels on each
    // side give -1, -1, 81, 41.
    EXPECT_EQ(host.window.Invalidations()[0].area, (IntRect{-1, -1, 81, 41}));
}

TEST_F(EditorTest, UndoOfSelectedObjectsDoesNothingWhenTheSelectionNoLongerMatches) {
    AddStroke({10, 10, 30, 30}, true);
    AddStroke({100, 10, 120, 30}, false);
    // An edit that changes nothing still saves a copy of the selected stroke, which is all this
    // test needs.
    editor.Edit(ChangeScope::Selected(), [] {});
    // Selected behind the record's back: two selected, one copy saved.
    editor.Drawing().At(1).SetSelected(true);

    Run(kUndo);
    ASSERT_EQ(editor.Drawing().Count(), 2);
    EXPECT_EQ(editor.Drawing().At(1).bounds.left, 100.0);
    EXPECT_EQ(SelectedFlags(), (std::vector<bool>{true, true}));
}

TEST_F(EditorTest, SelectionChangesForgetTheUndoCopies) {
    AddStroke({10, 10, 30, 30}, true);
    AddStroke({100, 10, 120, 30}, false);
    // The selection carries over from one pass to the next: both strokes are selected after Select
    // All, neither after Deselect All, and both again after Toggle All. The streamed id tells
    // which command failed.
    for (int change : {kSelectAll, kDeselectAll, kToggleAll}) {
        editor.Edit(ChangeScope::Selected(), [] {});
        Run(change);
        EXPECT_FALSE(editor.Undo().CanTakeBack()) << change;
    }
    // Select All then Undo changes nothing.
    editor.Edit(ChangeScope::WholeDrawing(), [] {});
    Run(kSelectAll);
    Run(kUndo);
    EXPECT_EQ(SelectedFlags(), (std::vector<bool>{true, true}));
}

TEST_F(EditorTest, ToggleAllSwapsTheSelectionAndItsHandles) {
    AddStroke({10, 10, 30, 30}, true);
    AddStroke({100, 10, 120, 30}, false);
    AddStroke({200, 10, 220, 30}, false);
    // XOR drawing erases what it draws a second time, so the stroke that loses its selection needs
    // its squares drawn too, not just the two that gain it.
    Run(kToggleAll);
    EXPECT_EQ(SelectedFlags(), (std::vector<bool>{false, true, true}));
    // Eight XOR squares for each of the three objects.
    EXPECT_EQ(host.window.Immediate().FiguresOf(DrawnFigure::Type::Rectangle).size(), 24u);
}

TEST_F(EditorTest, DeleteWithNothingSelectedSavesNothingAndRepaintsNothing) {
    AddStroke({10, 10, 30, 30}, false);
    host.window.ClearInvalidations();
    Run(kDelete);
    EXPECT_EQ(editor.Drawing().Count(), 1);
    EXPECT_FALSE(editor.Undo().CanTakeBack());
    EXPECT_TRUE(host.window.Invalidations().empty());
    EXPECT_FALSE(editor.File().modified);
}

TEST_F(EditorTest, PasteOfAnEmptyBufferRepaintsNothing) {
    AddStroke({10, 10, 30, 30}, true);
    host.window.ClearInvalidations();
    Run(kPaste);
    EXPECT_EQ(editor.Drawing().Count(), 1);
    EXPECT_TRUE(host.window.Invalidations().empty());
    // Undo brings back the selection Paste cleared.
    Run(kUndo);
    EXPECT_EQ(SelectedFlags(), (std::vector<bool>{true}));
}

TEST_F(EditorTest, CopyWithNothingSelectedEmptiesTheBuffer) {
    AddStroke({10, 10, 30, 30}, true);
    Run(kCopy);
    ASSERT_EQ(pasteBuffer.Count(), 1);
    Run(kDeselectAll);
    // Copy replaces the buffer's contents even when there is nothing to put in, so the stroke
    // copied earlier does not survive.
    Run(kCopy);
    EXPECT_TRUE(pasteBuffer.IsEmpty());
}

TEST_F(EditorTest, EditCommandsWaitWhileTheButtonIsHeld) {
    AddStroke({10, 10, 30, 30}, true);
    AddStroke({100, 10, 120, 30}, true);
    host.window.SetPointer({300, 300});
    editor.Press({});
    // While the button is down each command still returns true but has no effect. Had one run, the
    // object count, the flags or the buffer checked after the release could differ.
    for (int id : {kDelete, kCut, kCopy, kPaste, kUndo, kSelectAll, kDeselectAll, kToggleAll})
        EXPECT_TRUE(editor.Command(id)) << id;
    host.window.SetPointer({340, 300});
    editor.Move({});
    editor.Release({});
    EXPECT_EQ(editor.Drawing().Count(), 2);
    EXPECT_EQ(SelectedFlags(), (std::vector<bool>{true, true}));
    EXPECT_TRUE(pasteBuffer.IsEmpty());
}

TEST_F(EditorTest, MenuRulesFollowTheSelectionBufferAndUndo) {
    EXPECT_FALSE(editor.IsCommandEnabled(kCut));
    EXPECT_FALSE(editor.IsCommandEnabled(kPaste));
    EXPECT_FALSE(editor.IsCommandEnabled(kUndo));
    EXPECT_FALSE(editor.IsCommandEnabled(kSelectAll));
    AddStroke({10, 10, 30, 30}, true);
    EXPECT_TRUE(editor.IsCommandEnabled(kCut));
    EXPECT_TRUE(editor.IsCommandEnabled(kSelectAll));
    // Copy enables two items at once: Paste, because the buffer is filled, and Undo, although the
    // drawing itself has not changed.
    Run(kCopy);
    EXPECT_TRUE(editor.IsCommandEnabled(kPaste));
    EXPECT_TRUE(editor.IsCommandEnabled(kUndo));
}

} // namespace
} // namespace zolt::testing
