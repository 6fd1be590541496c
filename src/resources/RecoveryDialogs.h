#pragma once

#include "platform/DialogTemplate.h"

#include <string_view>

namespace zolt {

// RECOVER_DRAWINGS, shown at start when recovery copies of drawings whose
// program stopped without saving them are found: the list of them (each
// one's name, the time of its last change and its number of objects),
// "&Recover" (the default button), "&Discard" and Cancel.
namespace recovery_ids {
inline constexpr ControlId kCopyList = 101;
inline constexpr ControlId kRecover = kOkButtonId;
inline constexpr ControlId kDiscard = 103;
} // namespace recovery_ids

const DialogTemplate& RecoverDrawingsDialog();

namespace texts {
inline constexpr std::string_view kRecoverCaption = "ZOLT - recover drawings";
inline constexpr std::string_view kUntitledCopyName = "untitled";
// "%s" stands for the drawing's name.
inline constexpr std::string_view kDiscardQuestion =
    "Delete the recovery copy of %s? Its unsaved changes are lost for good.";
// "%s" stands for the reason.
inline constexpr std::string_view kCopyNotWritten =
    "A recovery copy could not be written (%s). Editing goes on; the copy is tried again "
    "after the next change.";
} // namespace texts

} // namespace zolt
