#pragma once

#include "resources/CommandIds.h"

// The menu command ids of the 1.5 edition (menu MAIN_MENU): those both
// editions share, and these.
namespace zolt::commands15 {

using namespace zolt::commands;

inline constexpr int kNew = 101;
inline constexpr int kOpen = 102;
inline constexpr int kDisplaySelectors = 705;
inline constexpr int kHideSelectors = 706;

} // namespace zolt::commands15
