/*
 * Supplies conditions that decide whether a command is available, and registers the three commands
 * that change the selection across the whole drawing. Each condition looks at the drawing anew
 * when asked and keeps nothing between calls.
 */
#include "editor/DrawingEditor.h"
#include "editor/commands/EditorCommands.h"
#include "resources/CommandIds.h"

namespace zolt {

bool AnySelected(const DrawingEditor& editor) {
    return CountSelected(editor.Drawing()).Total() > 0;
}

bool HoldsObjects(const DrawingEditor& editor) {
    return !editor.Drawing().IsEmpty();
}

bool StrokesSelected(const DrawingEditor& editor) {
    return CountSelected(editor.Drawing()).strokes > 0;
}

void RegisterSelectionCommands(CommandTable& table) {
    using namespace commands;
    // A pending mode works on the selection: it is not changed under it.
    table.Register(kSelectAll, {[](DrawingEditor& editor) { editor.SelectAll(); }, HoldsObjects,
                                WhileModePending::Waits});
    // Needs objects in the drawing, not a selection: with nothing selected the command stays
    // available and has nothing to clear.
    table.Register(kDeselectAll, {[](DrawingEditor& editor) { editor.DeselectAll(); }, HoldsObjects,
                                  WhileModePending::Waits});
    table.Register(kToggleAll, {[](DrawingEditor& editor) { editor.ToggleAll(); }, HoldsObjects,
                                WhileModePending::Waits});
}

} // namespace zolt
