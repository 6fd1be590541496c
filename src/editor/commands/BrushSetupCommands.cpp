#include "brush/BrushSetupCommands.h"

#include "editor/DrawingEditor.h"
#include "editor/commands/EditorCommands.h"
#include "resources/CommandIds.h"

namespace zolt {

void RegisterBrushSetupCommands(CommandTable& table, const DialogTemplate& uniform,
                                const DialogTemplate& variable) {
    using namespace commands;
    table.Register(kSetupBrushSimple, {[&uniform](DrawingEditor& editor) {
                                           Window* window = editor.HostWindow();
                                           if (window != nullptr &&
                                               SetupUniformBrush(editor.GetDesktop(), *window,
                                                                 uniform, editor.Records().brushes))
                                               editor.ChooseTool(ToolKind::Brush);
                                       },
                                       {}});
    table.Register(kSetupBrushComplex,
                   {[&variable](DrawingEditor& editor) {
                        Window* window = editor.HostWindow();
                        if (window != nullptr &&
                            SetupVariableBrush(editor.GetDesktop(), *window, variable,
                                               editor.Records().brushes))
                            editor.ChooseTool(ToolKind::Brush);
                    },
                    {}});
}

} // namespace zolt
