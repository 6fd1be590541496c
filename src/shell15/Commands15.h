#pragma once

#include "editor/commands/CommandTable.h"

namespace zolt {

// The commands the 1.5 editor answers, with the enable rules of its menu:
// the editor's edit, selection, file, move, alteration, outline, text, print
// and clipboard commands with the 1.5 dialogs. The main window answers the
// rest itself (MainWindow15::WindowCommands), the brush dialogs among them.
CommandTable MakeCommands15();

} // namespace zolt
