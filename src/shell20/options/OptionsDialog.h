#pragma once

#include "model/CheckedDialog.h"
#include "model/FieldRange.h"
#include "shell20/options/OptionsRecord.h"

#include <cstdint>

namespace zolt {

class Desktop;
class Window;

// The ranges the OPTIONS dialog accepts in its number fields.
inline constexpr FieldRange kGridSpacingRange{1, 100};
inline constexpr FieldRange kAngleStepRange{1, 90};
inline constexpr FieldRange kDisplayStepRange{1, 9};

// The controls of OPTIONS bound to the record, in the order the dialog
// creates them. The colour list is not among them.
TransferBinding OptionsBinding(OptionsRecord& record);

// The running OPTIONS dialog. It edits the record itself: OK transfers the
// fields out once every number is in its range; Cancel transfers nothing.
// The colour list starts with the 48 background colours and nothing
// selected; choosing a colour sets the record's background index at once and
// repaints the swatch, so the choice stays even when the dialog is then
// cancelled (the swatch shows it next time and the next OK applies it).
class OptionsDialog : public CheckedDialog {
public:
    explicit OptionsDialog(OptionsRecord& record);
};

// Command 750 "O&ptions": runs OPTIONS modally over owner (the frame) with
// the record as its transfer record, and answers true when it closed with OK
// (then apply it: ApplyOptions in OptionsApply.h). The caller does nothing
// while the left button is held in a drawing window.
bool RunOptionsDialog(Desktop& desktop, const Window* owner, OptionsRecord& record);

} // namespace zolt
