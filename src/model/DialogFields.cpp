/*
 * Carries numbers and text between the controls and the record values the fields refer to.
 * Transfers refuse nothing, and validation reads the control afresh, not the stored value.
 */
#include "model/DialogFields.h"

#include "model/DialogMessages.h"
#include "model/NumberText.h"

namespace zolt {

namespace {

// Puts the user back on a refused field: its whole text selected, the focus
// on it.
void ReturnTo(DialogControls& controls, ControlId id) {
    controls.SelectAllText(id);
    controls.SetFocus(id);
}

} // namespace

void NumberField::TransferIn(DialogControls& controls) const {
    controls.SetText(Id(), NumberText(value_));
}

void NumberField::TransferOut(const DialogControls& controls) {
    // A number outside lo..hi is stored as it stands, because only IsValid looks at the range.
    value_ = ParseNumberText(controls.Text(Id())).value_or(0);
}

bool NumberField::IsValid(DialogControls& controls) const {
    const auto value = ParseNumberText(controls.Text(Id()));
    // Both ends are allowed: with 1..10, 10 passes and 11 is refused, as is text that holds no
    // number.
    if (value && *value >= lo_ && *value <= hi_)
        return true;
    ShowDataError(controls, NumberRangeMessage(lo_, hi_));
    ReturnTo(controls, Id());
    return false;
}

void TextField::TransferIn(DialogControls& controls) const {
    controls.SetText(Id(), value_);
}

void TextField::TransferOut(const DialogControls& controls) {
    // Longer text is cut silently: of 250 characters the first 200 are kept.
    value_ = controls.Text(Id()).substr(0, kMaxLength);
}

bool TextField::IsValid(DialogControls& controls) const {
    if (!controls.Text(Id()).empty())
        return true;
    ShowDataError(controls, texts::kTextEmptyMessage);
    ReturnTo(controls, Id());
    return false;
}

} // namespace zolt
