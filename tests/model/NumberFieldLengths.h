#pragma once

#include "model/CheckedDialog.h"
#include "model/DialogFields.h"
#include "platform/MenuTemplate.h"
#include "platform/headless/ScriptedDesktop.h"

#include <cstdint>
#include <string>
#include <vector>

namespace zolt::testing {

// A number field of a dialog that was run: its range, and how many
// characters its edit takes.
struct NumberFieldLength {
    std::string dialog;
    ControlId id = kNoControlId;
    std::int32_t lo = 0;
    std::int32_t hi = 0;
    std::int32_t maxChars = 0;

    // Whether both ends of the range can be typed whole.
    bool HoldsItsRange() const {
        return maxChars >= std::int32_t(std::to_string(lo).size()) &&
               maxChars >= std::int32_t(std::to_string(hi).size());
    }
};

// A scripted desktop that notes every checked number field of every dialog
// it runs, as the dialog's own binding and template have it.
class FieldLengthDesktop : public ScriptedDesktop {
public:
    DialogResult RunDialog(const Window* owner, const DialogTemplate& dialog,
                           DialogSession& session) override {
        if (auto* checked = dynamic_cast<CheckedDialog*>(&session))
            NoteNumberFields(dialog, *checked);
        return ScriptedDesktop::RunDialog(owner, dialog, session);
    }

    std::vector<NumberFieldLength> numberFields;

private:
    void NoteNumberFields(const DialogTemplate& dialog, CheckedDialog& session) {
        for (const auto& field : session.Binding().Fields()) {
            const auto* number = dynamic_cast<const NumberField*>(field.get());
            const ControlTemplate* control = dialog.Find(field->Id());
            if (number != nullptr && control != nullptr)
                numberFields.push_back(
                    {dialog.name, field->Id(), number->Lo(), number->Hi(), control->maxChars});
        }
    }
};

// Every command id of menu items, in menu order.
inline void CollectCommandIds(const std::vector<MenuItemTemplate>& items, std::vector<int>& ids) {
    for (const MenuItemTemplate& item : items) {
        if (item.id != 0)
            ids.push_back(item.id);
        CollectCommandIds(item.items, ids);
    }
}

// Every command id of a menu, those on the menu bar itself included.
inline std::vector<int> CommandIds(const MenuTemplate& menu) {
    std::vector<int> ids;
    CollectCommandIds(menu.popups, ids);
    return ids;
}

} // namespace zolt::testing
