#pragma once

#include "platform/DialogTemplate.h"

namespace zolt {

namespace printdialog {
inline constexpr ControlId kScaling = 101;
} // namespace printdialog

// PRINT_GRAPHIC, "ZOLT - print graphic": the print scaling in percent
// (3 characters), OK and Cancel.
const DialogTemplate& PrintGraphicDialog();

// CANCEL_PRINT, "ZOLT - printing": "Click on button to cancel printing" and
// a Cancel button, shown while a print job runs.
const DialogTemplate& CancelPrintDialog();

} // namespace zolt
