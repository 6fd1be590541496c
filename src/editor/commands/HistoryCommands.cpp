// Undo and Redo with an undo history (more than one undo step): each walks
// one step of the drawing's UndoHistory, with the selection the step had.
#include "editor/DrawingEditor.h"
#include "editor/WaitCursor.h"
#include "editor/commands/EditCommands.h"
#include "model/BoundsAccumulator.h"
#include "platform/Window.h"

namespace zolt {

namespace {

enum class Direction : std::uint8_t { Back, Forward };

// Takes the step back or makes it again. Back, the selection is first the
// one the step left (a change of the selected objects then finds them at
// their places), and taking the change back gives the one it found, which
// the step keeps; forward, the selection is first that one again, then the
// change is made again and the selection is the one it left. What changed
// is repainted.
void Walk(DrawingEditor& editor, Direction direction) {
    UndoRecord& undo = editor.Undo();
    UndoHistory& history = undo.History();
    HistoryStep* step = direction == Direction::Back ? history.NextUndo() : history.NextRedo();
    if (step == nullptr)
        return;
    WaitCursor wait(editor.HostWindow());
    const bool back = direction == Direction::Back;
    editor.SelectExactly(back ? step->selectedAfter : step->selectedBefore);
    BoundsAccumulator extent;
    extent.Add(editor.SelectionBounds());
    ObjectCollection& drawing = editor.Drawing();
    const bool walked =
        back ? step->change.StepBackIn(drawing) : step->change.StepForwardIn(drawing);
    if (!walked) {
        // The drawing is not the one the history was made on: none of its
        // steps can be trusted any more.
        undo.Forget();
        editor.Host().UpdateMenus();
        return;
    }
    if (back)
        step->selectedBefore = SelectedPositions(drawing);
    else
        editor.SelectExactly(step->selectedAfter);
    editor.MarkModified();
    if (step->change.Kind() == ChangeKind::WholeDrawing) {
        undo.CountTakenBack(step->change);
        if (Window* window = editor.HostWindow())
            window->InvalidateAll(true);
    } else {
        extent.Add(editor.SelectionBounds());
        editor.InvalidateExtent(extent.Get());
    }
    back ? history.SteppedBack() : history.SteppedForward();
    editor.SelectionChanged();
    editor.Host().UpdateMenus();
    undo.ShowState();
}

} // namespace

void UndoStep(DrawingEditor& editor) {
    Walk(editor, Direction::Back);
}

void RedoStep(DrawingEditor& editor) {
    Walk(editor, Direction::Forward);
}

} // namespace zolt
