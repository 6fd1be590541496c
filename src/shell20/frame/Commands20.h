#pragma once

#include "editor/commands/CommandTable.h"

namespace zolt {

// The commands a drawing window of the 2.0 edition answers, with the enable
// rules of the menu update: the editor's edit, selection, file, tool, brush
// setup, stroke, shape, line, text, print and clipboard commands.
CommandTable MakeCommands20();

} // namespace zolt
