#pragma once

#include "editor/commands/CommandTable.h"

namespace zolt {

// The commands a drawing window of the 2.0 edition answers, with the enable
// rules of the menu update: the editor's edit, selection, file, tool, brush
// setup, shape and line commands, and the menu items whose commands are still to
// come (they are enabled and grayed with the selection, and do nothing).
CommandTable MakeCommands20();

} // namespace zolt
