#pragma once

#include "editor/commands/CommandTable.h"

namespace zolt {

// The commands the 1.5 editor answers, with the enable rules of its menu:
// the editor's edit, selection, file, brush, move, alteration and outline
// commands with the 1.5 dialogs, and the items that follow the drawing.
CommandTable MakeCommands15();

} // namespace zolt
