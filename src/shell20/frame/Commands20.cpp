/*
 * Assembles the command table of the drawing windows from the editor's groups of commands. Each
 * Register call adds one group to the same table, and the groups that open dialogs are given this
 * edition's templates, so the editor code need not know which edition it serves. FrameWindow
 * builds the table once and shares it with its drawing windows.
 */
#include "shell20/frame/Commands20.h"

#include "editor/DrawingEditor.h"
#include "editor/commands/EditorCommands.h"
#include "resources/BrushDialogs.h"
#include "resources/CommandIds20.h"
#include "resources/ExportDialog.h"
#include "resources/PrintDialogs.h"
#include "resources/StrokeEditDialogs.h"
#include "resources/StrokeMoveDialog.h"
#include "resources/TextDialogs.h"

namespace zolt {

CommandTable MakeCommands20() {
    CommandTable table;
    RegisterEditCommands(table);
    RegisterSelectionCommands(table);
    RegisterFileCommands(table, commands::kOpen);
    RegisterToolCommands(table);
    RegisterBrushSetupCommands(table, StrokeSetupUniform(), StrokeSetupVariable());
    RegisterStrokeMoveCommand(table, StrokeMoveDialog());
    RegisterStrokeAlterCommands(table, StrokeAlterUniformly(), StrokeAlterVariable(),
                                StrokeOutline());
    RegisterShapeLineCommands(table);
    RegisterPrintCommands(table, PrintGraphicDialog(), CancelPrintDialog());
    RegisterExportCommands(table, ExportDialog());
    RegisterClipboardCommand(table);
    RegisterViewCommands(table);
    // The edit template is passed by address, which works because its function returns a reference
    // and not a temporary.
    RegisterTextCommands(table, {TextSetupDialogTemplate(), TextAlterDialogTemplate(),
                                 TextMoveDialogTemplate(), &TextEditDialogTemplate()});
    return table;
}

} // namespace zolt
