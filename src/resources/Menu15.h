#pragma once

#include "platform/MenuTemplate.h"

namespace zolt {

// MAIN_MENU, the menu bar of the 1.5 edition's main window: "&File",
// "&Edit", "&Strokes", "&Text", "Se&lectors", the command item "O&ptions"
// (750) and "&Help". Its accelerators are the 2.0 edition's EDIT_HOT_KEYS.
MenuTemplate Menu15();

} // namespace zolt
