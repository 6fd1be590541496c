#pragma once

#include "model/CheckedDialog.h"
#include "model/DialogFields.h"
#include "platform/headless/ScriptedDesktop.h"

#include <cstdint>
#include <functional>
#include <gtest/gtest.h>
#include <set>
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

// Opens each menu command but Exit through openedBy (which starts the
// program afresh and hands back the number fields of the dialogs the
// command ran), checks that every field holds its range, and answers the
// dialogs that were reached.
inline std::set<std::string>
CheckEveryNumberField(const std::vector<int>& commands, int exitCommand,
                      const std::function<std::vector<NumberFieldLength>(int command)>& openedBy) {
    std::set<std::string> dialogs;
    for (const int command : commands) {
        if (command == exitCommand)
            continue;
        for (const NumberFieldLength& field : openedBy(command)) {
            dialogs.insert(field.dialog);
            EXPECT_TRUE(field.HoldsItsRange())
                << field.dialog << " control " << field.id << ": " << field.maxChars
                << " characters for " << field.lo << " to " << field.hi;
        }
    }
    return dialogs;
}

} // namespace zolt::testing
