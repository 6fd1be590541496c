#pragma once

#include "platform/DialogTemplate.h"

// The control ids of the text dialogs, shared by their templates
// (resources/TextDialogs.h) and the code that runs them.
namespace zolt::textdialogs {

// TEXT_SETUP: the current font and colour of new text lines.
namespace setup {
inline constexpr ControlId kFaceList = 200;
inline constexpr ControlId kHeight = 100;
inline constexpr ControlId kNormal = 110;
inline constexpr ControlId kBold = 111;
inline constexpr ControlId kOther = 112;
inline constexpr ControlId kOtherWeight = 101;
inline constexpr ControlId kItalic = 120;
inline constexpr ControlId kUnderline = 121;
inline constexpr ControlId kRed = 102;
inline constexpr ControlId kGreen = 103;
inline constexpr ControlId kBlue = 104;
} // namespace setup

// TEXT_ALTER: increments for the selected text lines.
namespace alter {
inline constexpr ControlId kFaceList = 100;
inline constexpr ControlId kHeight = 101;
inline constexpr ControlId kWidth = 102;
inline constexpr ControlId kWeight = 103;
inline constexpr ControlId kRed = 104;
inline constexpr ControlId kGreen = 105;
inline constexpr ControlId kBlue = 106;
inline constexpr ControlId kItalic = 113;
inline constexpr ControlId kUnderline = 114;
} // namespace alter

// TEXT_MOVE: shift and rotation of the selected text lines.
namespace move {
inline constexpr ControlId kShiftX = 100;
inline constexpr ControlId kShiftY = 101;
inline constexpr ControlId kRotation = 102;
} // namespace move

// TEXT_EDIT: the characters of the selected text lines.
namespace edit {
inline constexpr ControlId kText = 100;
} // namespace edit

// TEXT_LOOK: one text line's font as the window realises it.
namespace look {
inline constexpr ControlId kFace = 100;
inline constexpr ControlId kHeight = 101;
inline constexpr ControlId kWidth = 102;
inline constexpr ControlId kWeight = 103;
inline constexpr ControlId kRed = 104;
inline constexpr ControlId kGreen = 105;
inline constexpr ControlId kBlue = 106;
inline constexpr ControlId kWeightName = 110;
} // namespace look

// The longest text a text line keeps, and so the longest Text Edit takes.
inline constexpr std::int32_t kTextEditChars = 150;

} // namespace zolt::textdialogs
