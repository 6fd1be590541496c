#include "shell15/Commands15.h"

#include "editor/DrawingEditor.h"
#include "editor/commands/EditorCommands.h"
#include "resources/CommandIds15.h"
#include "resources/Dialogs15.h"
#include "resources/StrokeEditDialogs.h"
#include "resources/StrokeMoveDialog.h"

namespace zolt {

CommandTable MakeCommands15() {
    using namespace commands15;
    CommandTable table;
    for (const int id : {kPrint, kDisplaySelectors, kHideSelectors})
        table.Register(id, {{}, HoldsObjects});
    table.Register(kCopyToClipboard, {{}, AnySelected});
    for (const int id : {kTextAlter, kTextMove})
        table.Register(id, {{}, [](const DrawingEditor& e) {
                                return CountSelected(e.Drawing()).textLines > 0;
                            }});
    RegisterEditCommands(table);
    RegisterSelectionCommands(table);
    RegisterFileCommands(table, kOpen);
    RegisterBrushSetupCommands(table, StrokeDrawUniformly(), StrokeDrawVariable());
    RegisterStrokeMoveCommand(table, StrokeMoveDialog(), /*shiftWithinScreen=*/true);
    RegisterStrokeAlterCommands(table, StrokeAlterUniformly15(), StrokeAlterVariable15(),
                                StrokeOutline());
    return table;
}

} // namespace zolt
