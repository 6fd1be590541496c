#pragma once

#include "platform/MenuTemplate.h"

#include <string>

namespace zolt {

// The "&File" popup both editions have; only the ids of New and Open differ.
MenuItemTemplate FilePopup(int newId, int openId);

// The "&Edit" popup both editions have, Preferences at its end; the
// clipboard item is written and starts differently in each. Redo is
// taken out of the menu while there is one undo step (ShowRedo).
MenuItemTemplate EditPopup(std::string clipboardText, bool clipboardGrayed);

} // namespace zolt
