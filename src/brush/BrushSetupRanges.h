#pragma once

#include "brush/BrushSettings.h"
#include "model/FieldRange.h"

#include <array>
#include <cstdint>

// The ranges the brush setup dialogs accept in their number fields, also
// used wherever brush values come from elsewhere (zoltcli replay).
namespace zolt::brushsetup {

inline constexpr FieldRange kColourRange{0, 255};
inline constexpr FieldRange kSizeRange{3, 200};
inline constexpr FieldRange kAngleRange{-180, 180};
inline constexpr FieldRange kDelayRange{0, 999};
inline constexpr FieldRange kAverageRange{1, 20};

// Length, Speed lo, Speed hi, Index, Curvature and Slope, in the dialog's
// units.
inline constexpr std::array<FieldRange, kBrushAttributeCount> kAttributeRanges{
    {{0, 3000}, {1, 20}, {1, 99}, {1, 500}, {0, 60}, {0, 90}}};

} // namespace zolt::brushsetup
