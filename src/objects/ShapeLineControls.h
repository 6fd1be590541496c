#pragma once

#include "model/FieldRange.h"
#include "platform/DialogTemplate.h"

#include <cstdint>

// The control ids and field ranges of the shape and line dialogs, shared by
// their templates and the code that fills and reads them.
//
// The setup and alter dialogs number their controls alike: the line size and
// the line colour (100-103), then, for shapes only, the fill check box
// ("Filled" or "Toggle fill", 104) and the fill colour (105-107). Setup
// takes values, alter takes increments.
namespace zolt::shapeline {

inline constexpr ControlId kLineSize = 100;
inline constexpr ControlId kRed = 101;
inline constexpr ControlId kGreen = 102;
inline constexpr ControlId kBlue = 103;
inline constexpr ControlId kFill = 104;
inline constexpr ControlId kFillRed = 105;
inline constexpr ControlId kFillGreen = 106;
inline constexpr ControlId kFillBlue = 107;

inline constexpr FieldRange kSetupSizeRange{0, 99};
inline constexpr FieldRange kSetupColourRange{0, 255};
inline constexpr FieldRange kAlterSizeRange{-999, 999};
inline constexpr FieldRange kAlterColourRange{-255, 255};

// SHAPE_MOVE and LINE_MOVE.
inline constexpr ControlId kShiftX = 100;
inline constexpr ControlId kShiftY = 101;
inline constexpr ControlId kScaleX = 102;
inline constexpr ControlId kScaleY = 103;

inline constexpr FieldRange kShiftRange{-999, 999};
inline constexpr FieldRange kScaleRange{1, 999};

} // namespace zolt::shapeline
