/*
 * Runs one of two brush setup dialogs on the editor's brush records and switches to the brush tool
 * when the dialog reports success. The command table reaches both through lambdas registered by
 * menu id.
 */
#include "brush/BrushSetupCommands.h"

#include "editor/DrawingEditor.h"
#include "editor/commands/EditorCommands.h"
#include "resources/CommandIds.h"

namespace zolt {

void SetUpUniformBrush(DrawingEditor& editor, const DialogTemplate& dialog) {
    Window* window = editor.HostWindow();
    // Without a window no dialog is run and the current tool stays.
    if (window != nullptr &&
        SetupUniformBrush(editor.GetDesktop(), *window, dialog, editor.Records().brushes))
        editor.ChooseTool(ToolKind::Brush);
}

void SetUpVariableBrush(DrawingEditor& editor, const DialogTemplate& dialog) {
    Window* window = editor.HostWindow();
    if (window != nullptr &&
        SetupVariableBrush(editor.GetDesktop(), *window, dialog, editor.Records().brushes))
        editor.ChooseTool(ToolKind::Brush);
}

void RegisterBrushSetupCommands(CommandTable& table, const DialogTemplate& uniform,
                                const DialogTemplate& variable) {
    using namespace commands;
    // The lambdas hold references, so both templates must outlive the table.
    table.Register(kSetupBrushSimple,
                   {[&uniform](DrawingEditor& editor) { SetUpUniformBrush(editor, uniform); }});
    table.Register(kSetupBrushComplex,
                   {[&variable](DrawingEditor& editor) { SetUpVariableBrush(editor, variable); }});
}

} // namespace zolt
