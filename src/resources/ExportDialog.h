#pragma once

#include "platform/DialogTemplate.h"

namespace zolt {

namespace exportdialog {
inline constexpr ControlId kSelectedOnly = 100;
inline constexpr ControlId kScale = 101;
inline constexpr ControlId kTransparent = 102;
} // namespace exportdialog

// EXPORT, "ZOLT - export": "&Selected objects only", the PNG scale in
// percent (4 characters) and "&Transparent background", OK and Cancel.
const DialogTemplate& ExportDialog();

} // namespace zolt
