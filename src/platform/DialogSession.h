#pragma once

#include "platform/Colour.h"
#include "platform/Desktop.h"
#include "platform/DialogTemplate.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace zolt {

// What a control tells its dialog while the dialog runs.
enum class ControlEvent : std::uint8_t {
    Clicked,          // a button, check box or radio button was pressed
    SelectionChanged, // the selected item of a list changed
};

// The controls of a running dialog, addressed by id, as the core sees them.
// Asking for a control the dialog does not have gives an empty answer and
// changes nothing.
class DialogControls {
public:
    virtual ~DialogControls() = default;

    // Edits and the captions of the other controls.
    virtual std::string Text(ControlId id) const = 0;
    virtual void SetText(ControlId id, std::string_view text) = 0;

    // Check boxes and radio buttons. Checking a radio button unchecks the
    // others of its group.
    virtual bool IsChecked(ControlId id) const = 0;
    virtual void SetChecked(ControlId id, bool checked) = 0;

    virtual bool IsEnabled(ControlId id) const = 0;
    virtual void Enable(ControlId id, bool enabled) = 0;

    // Lists: replaces the items (owner-drawn lists show one colour per item
    // and ignore the strings); the selected item's index, or -1 for none.
    virtual void SetListItems(ControlId id, const std::vector<std::string>& items) = 0;
    virtual int SelectedItem(ControlId id) const = 0;
    virtual void SelectItem(ControlId id, int index) = 0;

    // Draws an owner-drawn control again with what the dialog supplies now.
    virtual void Repaint(ControlId id) = 0;

    // Selects an edit's whole text and gives a control the keyboard focus.
    virtual void SelectAllText(ControlId id) = 0;
    virtual void SetFocus(ControlId id) = 0;

    // A message box over the dialog.
    virtual MessageAnswer ShowMessage(std::string_view text, std::string_view caption,
                                      MessageButtons buttons, MessageIcon icon) = 0;
};

// The core's side of a running dialog: what the controls show first, what
// happens when they are used, and whether OK may close the dialog. Cancel
// (the Cancel button, Escape, closing the window) reaches no method: it
// checks nothing and transfers nothing.
class DialogSession {
public:
    virtual ~DialogSession() = default;

    // Called once, after the controls exist and before the dialog is shown.
    virtual void Start(DialogControls& controls) = 0;

    // A control was used. Clicks on OK and Cancel do not come here.
    virtual void ControlUsed(DialogControls& /*controls*/, ControlId /*id*/,
                             ControlEvent /*event*/) {}

    // OK was pressed: check the controls and, when they are acceptable,
    // transfer their values out and answer true to close the dialog.
    virtual bool Accept(DialogControls& controls) = 0;

    // The colour an owner-drawn control shows: item index of a colour list,
    // or -1 for a swatch button.
    virtual Colour OwnerDrawnColour(ControlId /*id*/, int /*item*/) const { return kWhite; }
};

} // namespace zolt
