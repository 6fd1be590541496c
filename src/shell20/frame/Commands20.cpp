#include "shell20/frame/Commands20.h"

#include "editor/DrawingEditor.h"
#include "editor/commands/EditorCommands.h"
#include "resources/BrushDialogs.h"
#include "resources/CommandIds20.h"
#include "resources/StrokeEditDialogs.h"
#include "resources/StrokeMoveDialog.h"
#include "resources/TextDialogs.h"

namespace zolt {

namespace {

// Menu items that follow the selection before their commands exist.
void RegisterPendingItems(CommandTable& table) {
    using namespace commands;
    for (const int id : {kPrint, kCopyToClipboard})
        table.Register(id, {{}, HoldsObjects});
}

} // namespace

CommandTable MakeCommands20() {
    CommandTable table;
    // First, so that a real command registered below takes the item over.
    RegisterPendingItems(table);
    RegisterEditCommands(table);
    RegisterSelectionCommands(table);
    RegisterFileCommands(table, commands::kOpen);
    RegisterToolCommands(table);
    RegisterBrushSetupCommands(table, StrokeSetupUniform(), StrokeSetupVariable());
    RegisterStrokeMoveCommand(table, StrokeMoveDialog());
    RegisterStrokeAlterCommands(table, StrokeAlterUniformly(), StrokeAlterVariable(),
                                StrokeOutline());
    RegisterShapeLineCommands(table);
    RegisterTextCommands(table, {TextSetupDialogTemplate(), TextAlterDialogTemplate(),
                                 TextMoveDialogTemplate(), TextEditDialogTemplate()});
    return table;
}

} // namespace zolt
