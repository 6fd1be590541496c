#include "shell20/frame/Commands20.h"

#include "editor/DrawingEditor.h"
#include "editor/commands/EditorCommands.h"
#include "resources/BrushDialogs.h"
#include "resources/CommandIds20.h"
#include "resources/StrokeMoveDialog.h"
#include "resources/StrokeEditDialogs.h"

namespace zolt {

namespace {

bool KindSelected(const DrawingEditor& editor, std::int32_t SelectionCounts::*kind) {
    return CountSelected(editor.Drawing()).*kind > 0;
}

// Menu items that follow the selection before their commands exist.
void RegisterPendingItems(CommandTable& table) {
    using namespace commands;
    const auto texts = [](const DrawingEditor& e) {
        return KindSelected(e, &SelectionCounts::textLines);
    };
    for (const int id : {kTextAlter, kTextMove, kTextEdit})
        table.Register(id, {{}, texts});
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
    return table;
}

} // namespace zolt
