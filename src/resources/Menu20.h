#pragma once

#include "platform/MenuTemplate.h"

#include <vector>

namespace zolt {

// The menu bar of the 2.0 frame (resource "ZOLT"), top level in this order:
// "&File", "&Edit", "&View", "&Tools", "&Objects" (with the sub-menus "&Strokes",
// "S&hapes", "&Lines", "&Text"), "Se&lectors", the command item "O&ptions"
// (750; a top-level entry with an id and no items), "&Windows" and "&Help".
MenuTemplate Menu20();

// The index of the top-level popup ("&Windows") that lists the open drawing
// windows after its own items.
inline constexpr int kChildMenuPosition = 7;

// EDIT_HOT_KEYS: Alt+Backspace, Alt+x, Alt+c, Ins, Del.
std::vector<AcceleratorTemplate> EditHotKeys();

// The keys of the View menu: Ctrl++ (and Ctrl+=), Ctrl+-, Ctrl+0, Ctrl+9,
// Ctrl+8.
std::vector<AcceleratorTemplate> ViewHotKeys();

} // namespace zolt
