#pragma once

#include "model/TransferBinding.h"
#include "platform/DialogTemplate.h"
#include "platform/headless/FakeWindow.h"
#include "platform/headless/ScriptedDesktop.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace zolt::dialog_test {

// The scripted desktop and the owner window of the brush commands that run
// a dialog, and what the last run of a dialog showed.
class DialogCommandTest : public ::testing::Test {
protected:
    const testing::DialogRun& LastRun() const { return desktop.Dialogs().back(); }
    std::string Shown(ControlId id) const { return LastRun().Control(id)->text; }
    bool Checked(ControlId id) const { return LastRun().Control(id)->checked; }
    std::vector<std::string> MessageTexts() const {
        std::vector<std::string> texts;
        for (const auto& m : desktop.Messages())
            texts.push_back(m.text);
        return texts;
    }

    testing::ScriptedDesktop desktop;
    testing::FakeWindow window;
};

// The controls of a binding, in the order it asks them.
inline std::vector<ControlId> BoundControls(const TransferBinding& binding) {
    std::vector<ControlId> bound;
    for (const auto& field : binding.Fields())
        bound.push_back(field->Id());
    return bound;
}

// The number edits and radio buttons of a dialog, in the order it creates
// them.
inline std::vector<ControlId> NumberAndRadioControls(const DialogTemplate& dialog) {
    std::vector<ControlId> created;
    for (const ControlTemplate& c : dialog.controls)
        if (c.kind == ControlKind::NumberEdit || c.kind == ControlKind::RadioButton)
            created.push_back(c.id);
    return created;
}

// Every control lies inside the dialog.
inline void ExpectControlsInside(const DialogTemplate& d) {
    for (const ControlTemplate& c : d.controls) {
        EXPECT_LE(c.rect.x + c.rect.width, d.width) << d.name << " " << c.id;
        EXPECT_LE(c.rect.y + c.rect.height, d.height) << d.name << " " << c.id;
    }
}

} // namespace zolt::dialog_test
