/*
 * Carries out Undo, Copy, Delete, Cut and Paste on one drawing and registers them, with Redo, in
 * the command table. Copy fills the editor's paste buffer and Paste duplicates from it; Delete and
 * Paste change the drawing inside an Edit call, which makes the change one that Undo can take
 * back. Afterwards each command sets whether Undo is offered and only then updates the menus,
 * which read that state.
 */
#include "editor/commands/EditCommands.h"

#include "editor/DrawingEditor.h"
#include "editor/WaitCursor.h"
#include "editor/commands/EditorCommands.h"
#include "model/BoundsAccumulator.h"
#include "resources/CommandIds.h"

#include <vector>

namespace zolt {

namespace {

RealRect Union(const RealRect& a, const RealRect& b) {
    BoundsAccumulator extent;
    extent.Add(a);
    extent.Add(b);
    return extent.Get();
}

// Deselects everything for a paste as part of the change it is making:
// Undo after Paste selects them again.
void DeselectKeepingUndo(DrawingEditor& editor) {
    editor.SelectionChanged();
    const std::unique_ptr<Canvas> canvas = editor.SelectionCanvas();
    ObjectCollection& drawing = editor.Drawing();
    for (std::int32_t i = 0; i < drawing.Count(); ++i) {
        if (drawing.At(i).IsSelected()) {
            // The object is deselected even when there is no canvas to show it on.
            editor.DeselectInChange(i);
            if (canvas)
                editor.Host().ShowSelectionChange(*canvas, drawing.At(i));
        }
    }
}

// Moves a paste buffer object 12 pixels right and down: its anchor, centre
// and bounds here, its own points when it is duplicated with that offset.
void StepOn(DrawingObject& object, double offset) {
    // This moves the buffer's own object, so repeated pastes step across the drawing: an anchor at
    // x 100 is at 112 after the first paste and 124 after the second.
    object.SetAnchor(object.anchor.x + offset, object.anchor.y + offset);
    object.SetCentre(object.centre.x + offset, object.centre.y + offset);
    object.SetBounds(object.bounds.left + offset, object.bounds.top + offset,
                     object.bounds.right + offset, object.bounds.bottom + offset);
}

} // namespace

void UndoLastChange(DrawingEditor& editor) {
    UndoRecord& undo = editor.Undo();
    if (undo.KeepsHistory()) {
        UndoStep(editor);
        return;
    }
    // Copy and Delete offer Undo even when they have kept no change, so this can be reached with
    // nothing to take back.
    if (!undo.CanTakeBack())
        return;
    WaitCursor wait(editor.HostWindow());
    if (undo.GetKind() == ChangeKind::WholeDrawing) {
        if (!undo.RestoreInto(editor.Drawing()))
            return; // the drawing is no longer the one the edit left
        if (Window* window = editor.HostWindow())
            window->InvalidateAll(true);
    } else {
        // Restoring can move or resize the selection, so its bounds are taken before and after,
        // and the area it leaves is repainted along with the one it returns to.
        const RealRect before = editor.SelectionBounds();
        if (!undo.RestoreInto(editor.Drawing()))
            return; // the selection is no longer the one saved
        editor.InvalidateExtent(Union(before, editor.SelectionBounds()));
    }
    editor.NoteDrawingChanged();
    editor.SelectionChanged();
    editor.Host().UpdateMenus();
    // With one level there is nothing further to take back. The early returns above skip this, so
    // a refused restore leaves Undo as it was.
    undo.Gray();
}

void CopySelection(DrawingEditor& editor) {
    WaitCursor wait(editor.HostWindow());
    ObjectCollection& buffer = editor.PasteBuffer();
    buffer.FreeAll();
    // Copies go in drawing order. The first one that fails ends the loop, and the buffer keeps
    // those made before it.
    for (DrawingObject& object : editor.Drawing())
        if (object.IsSelected() && !object.DuplicateInto(buffer, 0))
            break;
    editor.Undo().Enable();
    editor.Host().UpdateMenus();
}

void DeleteSelection(DrawingEditor& editor) {
    WaitCursor wait(editor.HostWindow());
    if (CountSelected(editor.Drawing()).Total() > 0) {
        // Measured before the edit, because afterwards the selected objects are no longer in the
        // drawing to be measured.
        const RealRect extent = editor.SelectionBounds();
        editor.Edit(ChangeScope::WholeDrawing(), [&] {
            // The objects are gathered first because taking one out alters the collection being
            // walked. The pointers rely on the remaining objects keeping their addresses
            // meanwhile.
            std::vector<const DrawingObject*> selected;
            for (const DrawingObject& object : editor.Drawing())
                if (object.IsSelected())
                    selected.push_back(&object);
            for (const DrawingObject* object : selected)
                editor.TakeOutInChange(*object);
        });
        editor.SelectionChanged();
        editor.InvalidateExtent(extent);
    }
    editor.Undo().Enable();
    editor.Host().UpdateMenus();
}

void CutSelection(DrawingEditor& editor) {
    WaitCursor wait(editor.HostWindow());
    // The copy must come first, since deleting takes out the very objects it reads.
    CopySelection(editor);
    DeleteSelection(editor);
    editor.Undo().Enable();
    editor.Host().UpdateMenus();
}

void PasteBuffer(DrawingEditor& editor) {
    WaitCursor wait(editor.HostWindow());
    constexpr std::int16_t kPasteOffset = 12;
    Window* window = editor.HostWindow();
    const RealRect pasted = editor.Edit(ChangeScope::WholeDrawing(), [&] {
        DeselectKeepingUndo(editor);
        BoundsAccumulator extent;
        for (DrawingObject& object : editor.PasteBuffer()) {
            // The step comes before the bounds are added and the duplicate is made, so the
            // repainted extent is that of the new position.
            StepOn(object, kPasteOffset);
            extent.Add(object.bounds);
            if (window != nullptr)
                object.LayOut(*window);
            // When the drawing takes no more, the objects already pasted stay, selected, and the
            // rest of the buffer is not tried.
            if (!object.DuplicateInto(editor.Drawing(), kPasteOffset)) {
                editor.ReportDrawingFull();
                break;
            }
            editor.Drawing().Last().SetSelected(true);
        }
        return extent.Get();
    });
    editor.InvalidateExtent(pasted);
    if (window != nullptr)
        window->UpdateNow();
    editor.Undo().Enable();
    editor.Host().UpdateMenus();
}

void RegisterEditCommands(CommandTable& table) {
    using namespace commands;
    // Undo, Cut, Paste and Delete change what a pending mode works on;
    // Copy leaves it alone.
    table.Register(kUndo, {UndoLastChange,
                           [](const DrawingEditor& editor) { return editor.Undo().IsEnabled(); },
                           WhileModePending::Waits});
    // Redo is registered even with a single undo step; its rule is then false, because
    // IsRedoEnabled needs a history.
    table.Register(
        kRedo, {RedoStep, [](const DrawingEditor& editor) { return editor.Undo().IsRedoEnabled(); },
                WhileModePending::Waits});
    table.Register(kCut, {CutSelection, AnySelected, WhileModePending::Waits});
    table.Register(kCopy, {CopySelection, AnySelected});
    table.Register(kPaste,
                   {PasteBuffer,
                    [](const DrawingEditor& editor) { return !editor.PasteBuffer().IsEmpty(); },
                    WhileModePending::Waits});
    table.Register(kDelete, {DeleteSelection, AnySelected, WhileModePending::Waits});
}

} // namespace zolt
