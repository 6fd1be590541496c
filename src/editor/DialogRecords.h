#pragma once

#include "editor/TextEntry.h"
#include "objects/LineSettings.h"
#include "objects/ShapeSettings.h"
#include "objects/TextLineDialogs.h"

namespace zolt {

// The records of the object dialogs: what each dialog shows and keeps
// between uses, and the settings new objects are drawn with. One set for the
// whole program, shared by every drawing; the application object owns it.
struct DialogRecords {
    // Shapes and lines: SHAPE_SETUP/ALTER/MOVE and LINE_SETUP/ALTER/MOVE,
    // and the settings of the shape and line tools.
    ShapeDialogRecords shapes;
    LineDialogRecords lines;
    // Text lines: the faces, the current text settings and the line being
    // typed; TEXT_SETUP and TEXT_MOVE as last used.
    TextEntry textEntry;
    TextSetupRecord textSetup;
    TextMoveRecord textMove;
};

} // namespace zolt
