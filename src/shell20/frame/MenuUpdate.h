#pragma once

#include "model/ObjectCollection.h"

#include <utility>
#include <vector>

namespace zolt {

// The enabled state of every item the menu update sets, from the drawing of
// the active window and the paste buffer: (command id, enabled).
std::vector<std::pair<int, bool>> MenuStatesFor(const ObjectCollection& drawing,
                                                const ObjectCollection& pasteBuffer);

} // namespace zolt
