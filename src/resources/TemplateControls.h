#pragma once

#include "platform/DialogTemplate.h"

#include <string>
#include <vector>

// Short ways to write the controls of a dialog template: position and size in
// dialog units, as x, y, width, height.
namespace zolt::controls {

// The height of a row of labels, edits, check boxes and radio buttons.
inline constexpr std::int16_t kRowHeight = 12;
// The size of the OK and Cancel buttons.
inline constexpr std::int16_t kButtonWidth = 46;
inline constexpr std::int16_t kButtonHeight = 14;

inline ControlTemplate Control(ControlId id, ControlKind kind, std::string text, DialogRect r) {
    ControlTemplate c;
    c.id = id;
    c.kind = kind;
    c.text = std::move(text);
    c.rect = r;
    return c;
}

inline ControlTemplate Label(std::string text, DialogRect r) {
    return Control(kNoControlId, ControlKind::StaticText, std::move(text), r);
}

inline ControlTemplate Group(std::string caption, DialogRect r) {
    return Control(kNoControlId, ControlKind::GroupBox, std::move(caption), r);
}

inline ControlTemplate NumberEdit(ControlId id, std::int32_t maxChars, DialogRect r) {
    ControlTemplate c = Control(id, ControlKind::NumberEdit, "", r);
    c.maxChars = maxChars;
    return c;
}

inline ControlTemplate TextEdit(ControlId id, std::int32_t maxChars, DialogRect r,
                                bool multiLine = false) {
    ControlTemplate c =
        Control(id, multiLine ? ControlKind::MultiLineEdit : ControlKind::TextEdit, "", r);
    c.maxChars = maxChars;
    return c;
}

inline ControlTemplate CheckBox(ControlId id, std::string text, DialogRect r) {
    return Control(id, ControlKind::CheckBox, std::move(text), r);
}

inline ControlTemplate Radio(ControlId id, std::string text, std::int32_t group, DialogRect r) {
    ControlTemplate c = Control(id, ControlKind::RadioButton, std::move(text), r);
    c.radioGroup = group;
    return c;
}

inline ControlTemplate List(ControlId id, DialogRect r) {
    return Control(id, ControlKind::ListBox, "", r);
}

inline ControlTemplate ColourList(ControlId id, IntSize itemSize, DialogRect r) {
    ControlTemplate c = Control(id, ControlKind::ColourList, "", r);
    c.itemSize = itemSize;
    return c;
}

inline ControlTemplate Swatch(ControlId id, DialogRect r) {
    ControlTemplate c = Control(id, ControlKind::SwatchButton, "", r);
    c.disabled = true;
    return c;
}

inline ControlTemplate Button(ControlId id, std::string text, DialogRect r) {
    return Control(id, ControlKind::PushButton, std::move(text), r);
}

inline ControlTemplate OkButton(std::int16_t x, std::int16_t y) {
    return Button(kOkButtonId, "&OK", {x, y, kButtonWidth, kButtonHeight});
}

inline ControlTemplate CancelButton(std::int16_t x, std::int16_t y) {
    return Button(kCancelButtonId, "&Cancel", {x, y, kButtonWidth, kButtonHeight});
}

// OK at (x, y) with Cancel below it, as at the right of a dialog.
inline void OkCancelColumn(std::vector<ControlTemplate>& c, std::int16_t x, std::int16_t y) {
    c.push_back(OkButton(x, y));
    c.push_back(CancelButton(x, std::int16_t(y + 18)));
}

// OK at (x, y) with Cancel beside it, as along the bottom of a dialog.
inline void OkCancelRow(std::vector<ControlTemplate>& c, std::int16_t x, std::int16_t y) {
    c.push_back(OkButton(x, y));
    c.push_back(CancelButton(std::int16_t(x + 52), y));
}

} // namespace zolt::controls
