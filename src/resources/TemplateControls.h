#pragma once

#include "platform/DialogTemplate.h"

#include <string>

// Short ways to write the controls of a dialog template: position and size in
// dialog units, as x, y, width, height.
namespace zolt::controls {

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

} // namespace zolt::controls
