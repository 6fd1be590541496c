/*
 * Assembles the command table of the 1.5 edition by passing one table through the editor's
 * Register functions, together with the dialog templates this edition uses.
 */
#include "shell15/Commands15.h"

#include "editor/DrawingEditor.h"
#include "editor/commands/EditorCommands.h"
#include "resources/CommandIds15.h"
#include "resources/Dialogs15.h"
#include "resources/ExportDialog.h"
#include "resources/PrintDialogs.h"
#include "resources/StrokeEditDialogs.h"
#include "resources/TextDialogs.h"

namespace zolt {

CommandTable MakeCommands15() {
    using namespace commands15;
    CommandTable table;
    RegisterEditCommands(table);
    RegisterSelectionCommands(table);
    RegisterFileCommands(table, kOpen);
    RegisterStrokeMoveCommand(table, StrokeMove15(), /*shiftWithinScreen=*/true);
    // Moving and altering strokes use templates made for 1.5, while the outline and text templates
    // are the general ones from resources.
    RegisterStrokeAlterCommands(table, StrokeAlterUniformly15(), StrokeAlterVariable15(),
                                StrokeOutline());
    // The 1.5 Text menu has no Edit... item.
    RegisterTextCommands(
        table, {TextSetupDialogTemplate(), TextAlterDialogTemplate(), TextMoveDialogTemplate()});
    RegisterPrintCommands(table, PrintGraphicDialog(), CancelPrintDialog());
    RegisterExportCommands(table, ExportDialog());
    RegisterClipboardCommand(table);
    // The 1.5 menu offers the clipboard copy with a selection only.
    table.SetEnableRule(kCopyToClipboard, AnySelected);
    // The clipboard rule is set after its command is registered, so that it has the last word.
    return table;
}

} // namespace zolt
