/*
 * Follows the Edit menu of the 2.0 edition and the state that must be kept in step with it: the
 * paste buffer, the single undo step, the selection and the hovered handle. Commands go through
 * the host as the menu or an accelerator would send them, and the tests compare the graying of
 * items with what the drawing really did. The last tests cover strokes that end without joining
 * the drawing, where the ribbon already painted must be invalidated to vanish.
 */
#include "Shell20Fixture.h"
#include "resources/SharedStrings.h"

namespace zolt::testing {
namespace {

using namespace commands;

TEST_F(Shell20Test, PasteBufferIsSharedAndOutlivesTheWindowItCameFrom) {
    DrawStroke();
    // Kept because New makes another window the active one, and this first one must still be
    // closed by hand.
    DrawingWindow& first = Active();
    host.SendCommand(kCopy);
    desktop.QueueAnswer(MessageAnswer::No); // New asks about the changed drawing
    host.SendCommand(kNew);
    ASSERT_EQ(host.ChildCount(), 2);
    // The first window is closed; its copies stay in the buffer.
    desktop.QueueAnswer(MessageAnswer::No);
    ASSERT_TRUE(host.UserClosesChild(first));
    ASSERT_EQ(host.ChildCount(), 1);

    host.SendCommand(kPaste);
    ASSERT_EQ(Active().Drawing().Count(), 1);
    EXPECT_TRUE(Active().Drawing().At(0).IsSelected());
    EXPECT_TRUE(Active().IsModified());
}

TEST_F(Shell20Test, AcceleratorsDoNothingWhileTheirItemIsGrayed) {
    DrawStroke();
    host.SendCommand(kDeselectAll);
    ASSERT_FALSE(host.IsMenuItemEnabled(kDelete));
    ASSERT_FALSE(host.IsMenuItemEnabled(kUndo));
    // Commands sent while their item is gray have to be ignored, as a key press does not look at
    // the menu.
    host.SendCommand(kDelete); // Del
    host.SendCommand(kUndo);   // Alt+Backspace
    EXPECT_EQ(Active().Drawing().Count(), 1);

    host.SendCommand(kSelectAll);
    EXPECT_TRUE(host.IsMenuItemEnabled(kDelete));
    host.SendCommand(kDelete);
    EXPECT_TRUE(Active().Drawing().IsEmpty());
    EXPECT_TRUE(host.IsMenuItemEnabled(kUndo));
    host.SendCommand(kUndo);
    EXPECT_EQ(Active().Drawing().Count(), 1);
    // Only one step is kept: once it is taken back, Undo is gray again.
    EXPECT_FALSE(host.IsMenuItemEnabled(kUndo));
}

TEST_F(Shell20Test, StrokeStartAndClickSelectionGrayUndo) {
    DrawStroke();
    host.SendCommand(kCopy);
    // Copying alone already makes Undo available, which gives the stroke and the click below
    // something to gray.
    ASSERT_TRUE(host.IsMenuItemEnabled(kUndo));
    Drag({{50, 150}, {60, 150}, {70, 150}, {80, 150}, {90, 150}});
    EXPECT_FALSE(host.IsMenuItemEnabled(kUndo));

    host.SendCommand(kCopy);
    host.SendCommand(kPointerTool);
    Click({70, 50});
    EXPECT_FALSE(host.IsMenuItemEnabled(kUndo));
}

TEST_F(Shell20Test, AStrokeFinishedOnAFullDrawingIsReportedAndItsRibbonRepainted) {
    // The fillers sit far from the stroke, so a repaint around (70, 50) cannot be on their
    // account.
    while (!Active().Drawing().IsFull())
        AddObject({600, 400, 610, 410});
    ActiveWindow().ClearInvalidations();

    DrawStroke();

    EXPECT_EQ(Active().Drawing().Count(), ObjectCollection::kMaxItems);
    ASSERT_EQ(desktop.Messages().size(), 1u);
    EXPECT_EQ(desktop.Messages()[0].caption, "ZOLT");
    EXPECT_EQ(desktop.Messages()[0].text, texts::kDrawingFull);
    // The stroke ran along y = 50 from x = 50 to 90: its area is repainted.
    bool repainted = false;
    // Other areas may be invalidated too. One that covers the middle of the ribbon and also erases
    // the background is enough.
    for (const FakeWindow::Invalidation& i : ActiveWindow().Invalidations())
        repainted = repainted || (i.area.Contains({70, 50}) && i.erase);
    EXPECT_TRUE(repainted);
}

TEST_F(Shell20Test, TheHoveredHandleIsForgottenWhenTheToolChanges) {
    host.SendCommand(kPointerTool);
    AddObject({100, 100, 200, 200}).SetSelected(true);
    ActiveWindow().SetPointer({100, 100});
    Active().PointerMove({});
    ASSERT_EQ(State().hoverHandle, 0);
    ASSERT_EQ(Active().ChooseCursor(), CursorId::SizeNWSE);

    // The pointer does not move between the two checks, so the tool command itself has to reset
    // the handle. Otherwise the sizing cursor would stay on under the brush.
    host.SendCommand(kCalligraphicBrushSimple);
    EXPECT_EQ(State().hoverHandle, -1);
    EXPECT_EQ(Active().ChooseCursor(), CursorId::UNIFORM_CONST);
}

TEST_F(Shell20Test, EscapeDuringABrushDragDropsTheStrokeAndRepaintsItsRibbon) {
    FakeWindow& window = ActiveWindow();
    window.SetPointer({50, 50});
    Active().LeftButtonDown({});
    for (int x = 60; x <= 120; x += 10) {
        desktop.clock.Advance(10);
        window.SetPointer({x, 50});
        Active().PointerMove({});
    }
    // From here on the record holds only what Escape invalidates, so its first entry can be
    // checked.
    window.ClearInvalidations();
    Active().KeyDown(Key::Escape);
    EXPECT_FALSE(State().buttonDown);
    EXPECT_FALSE(window.HasCapture());
    ASSERT_FALSE(window.Invalidations().empty());
    EXPECT_TRUE(window.Invalidations()[0].area.Contains({80, 50}));

    // The real button is still down after Escape and its release arrives later. It must not finish
    // the dropped stroke after all.
    Active().LeftButtonUp({});
    EXPECT_TRUE(Active().Drawing().IsEmpty());
    EXPECT_FALSE(Active().IsModified());
}

} // namespace
} // namespace zolt::testing
