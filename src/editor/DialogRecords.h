#pragma once

#include "editor/TextEntry.h"
#include "objects/TextLineDialogs.h"

namespace zolt {

// The program-wide records of the object dialogs and of typing: values the
// dialogs keep between uses, shared by every drawing window. The
// application object owns them.
struct DialogRecords {
    // Text lines: the faces, the current text settings and the line being
    // typed; TEXT_SETUP and TEXT_MOVE as last used.
    TextEntry textEntry;
    TextSetupRecord textSetup;
    TextMoveRecord textMove;
};

} // namespace zolt
