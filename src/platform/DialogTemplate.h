#pragma once

#include "platform/IntGeometry.h"

#include <cstdint>
#include <string>
#include <vector>

namespace zolt {

// A control's id inside its dialog. Static texts and group boxes that no code
// addresses use kNoControlId.
using ControlId = std::int32_t;
inline constexpr ControlId kNoControlId = -1;
inline constexpr ControlId kOkButtonId = 1;
inline constexpr ControlId kCancelButtonId = 2;

enum class ControlKind : std::uint8_t {
    StaticText,    // a label; its "&" mnemonic moves the focus to the next control
    GroupBox,      // a captioned frame drawn behind the controls placed inside it
    NumberEdit,    // a single-line edit holding a whole number
    TextEdit,      // a single-line edit holding text
    MultiLineEdit, // a multi-line edit holding text
    CheckBox,
    RadioButton,  // exclusive among the radio buttons of its radioGroup
    ListBox,      // a list of strings
    ColourList,   // an owner-drawn list: each item shows a colour the dialog supplies
    SwatchButton, // an owner-drawn button showing one colour the dialog supplies
    PushButton,   // OK (1), Cancel (2) or a button of the dialog's own
};

// A position and size in dialog units: a horizontal unit is a quarter of the
// dialog font's average character width, a vertical unit an eighth of its
// height.
struct DialogRect {
    std::int16_t x = 0;
    std::int16_t y = 0;
    std::int16_t width = 0;
    std::int16_t height = 0;

    friend constexpr bool operator==(const DialogRect&, const DialogRect&) = default;
};

struct ControlTemplate {
    ControlId id = kNoControlId;
    ControlKind kind = ControlKind::StaticText;
    std::string text; // caption with "&" before the mnemonic letter; "&&" is a plain "&"
    DialogRect rect;
    std::int32_t maxChars = 0;   // edits: the most characters the control accepts (0: no limit)
    std::int32_t radioGroup = 0; // radio buttons: buttons with the same number exclude each other
    bool disabled = false;       // created disabled
    IntSize itemSize;            // owner-drawn lists: each item's size in pixels
};

// A dialog resource: its name (as the code asks for it), caption, size in
// dialog units and controls in creation order, which is also the tab order.
struct DialogTemplate {
    std::string name;
    std::string caption;
    std::int16_t width = 0;
    std::int16_t height = 0;
    std::vector<ControlTemplate> controls;

    // The control with this id, or null.
    const ControlTemplate* Find(ControlId id) const {
        for (const ControlTemplate& control : controls)
            if (control.id == id && id != kNoControlId)
                return &control;
        return nullptr;
    }
};

// How a modal dialog ended.
enum class DialogResult : std::uint8_t { Ok, Cancel };

// The kinds that take typed text.
constexpr bool IsEditKind(ControlKind kind) {
    return kind == ControlKind::NumberEdit || kind == ControlKind::TextEdit ||
           kind == ControlKind::MultiLineEdit;
}

constexpr bool IsListKind(ControlKind kind) {
    return kind == ControlKind::ListBox || kind == ControlKind::ColourList;
}

} // namespace zolt
