#include "shell20/frame/Commands20.h"

#include "editor/DrawingEditor.h"
#include "editor/commands/EditorCommands.h"
#include "resources/BrushDialogs.h"
#include "resources/CommandIds20.h"
#include "resources/TextDialogs.h"

namespace zolt {

namespace {

bool KindSelected(const DrawingEditor& editor, std::int32_t SelectionCounts::*kind) {
    return CountSelected(editor.Drawing()).*kind > 0;
}

// Menu items that follow the selection before their commands exist.
void RegisterPendingItems(CommandTable& table) {
    using namespace commands;
    const auto shapes = [](const DrawingEditor& e) {
        return KindSelected(e, &SelectionCounts::shapes);
    };
    const auto lines = [](const DrawingEditor& e) {
        return KindSelected(e, &SelectionCounts::lines);
    };
    for (const int id : {kAlterUniformly, kAlterVariable, kMoveStrokes, kOutline})
        table.Register(id, {{}, StrokesSelected});
    for (const int id : {kShapeAlter, kShapeMove})
        table.Register(id, {{}, shapes});
    for (const int id : {kLineAlter, kLineMove})
        table.Register(id, {{}, lines});
    for (const int id : {kPrint, kCopyToClipboard})
        table.Register(id, {{}, HoldsObjects});
}

} // namespace

CommandTable MakeCommands20() {
    CommandTable table;
    RegisterEditCommands(table);
    RegisterSelectionCommands(table);
    RegisterFileCommands(table, commands::kOpen);
    RegisterToolCommands(table);
    RegisterBrushSetupCommands(table, StrokeSetupUniform(), StrokeSetupVariable());
    RegisterTextCommands(table, {TextSetupDialogTemplate(), TextAlterDialogTemplate(),
                                 TextMoveDialogTemplate(), TextEditDialogTemplate()});
    RegisterPendingItems(table);
    return table;
}

} // namespace zolt
