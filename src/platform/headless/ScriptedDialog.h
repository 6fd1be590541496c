#pragma once

#include "platform/DialogSession.h"
#include "platform/DialogTemplate.h"

#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace zolt::testing {

// The state of one control of a scripted dialog.
struct ScriptedControl {
    const ControlTemplate* control = nullptr;
    std::string text;
    bool checked = false;
    bool enabled = true;
    std::vector<std::string> items;
    int selected = -1;
    bool textAllSelected = false;
    int repaints = 0;
};

// What one run of a dialog left behind, for tests to read.
struct DialogRun {
    std::string name;    // the template's resource name
    std::string caption; // the template's caption
    bool owned = false;  // run over a window
    DialogResult result = DialogResult::Cancel;
    int okPresses = 0;
    ControlId focus = kNoControlId;                     // the control with the focus at the end
    std::map<ControlId, ScriptedControl> controls;      // every control's state at the end
    std::vector<std::pair<ControlId, Colour>> repaints; // owner-drawn repaints, swatch colour
    std::vector<std::string> ignoredSteps; // steps that named no usable control or did not parse

    const ScriptedControl* Control(ControlId id) const {
        const auto found = controls.find(id);
        return found == controls.end() ? nullptr : &found->second;
    }
};

// A dialog without a screen: it keeps its controls' states, lets the
// session fill and check them, and plays a script of what the user does.
//
// A script is a list of steps separated by ";":
//     103 := '201'   type this text into control 103 (a quote inside is '')
//     120 := 1       check (1) or clear (0) check box or radio button 120:
//                    a change, or a radio button set to 1, is a click
//     107 := 33      select item 33 of list 107
//     click 200      click a button, check box or radio button
//     select 107 33  select item 33 of list 107
//     OK             press OK (Enter)
//     Cancel         press Cancel (Escape)
// Typing is cut to the edit's maximum number of characters, as the edit
// control would. A script that ends with the dialog still open cancels it.
class ScriptedDialog : public DialogControls {
public:
    // Where the dialog's messages go, and what is told after each OK press
    // has been handled (the messages it showed can then note the focus).
    struct Hooks {
        std::function<MessageAnswer(std::string_view text, std::string_view caption, MessageButtons,
                                    MessageIcon)>
            showMessage;
        std::function<void(const ScriptedDialog&)> okHandled;
    };

    ScriptedDialog(const DialogTemplate& dialog, DialogSession& session, Hooks hooks);

    // Plays the script and answers how the dialog ended; afterwards is the record.
    DialogResult Play(const std::string& script);
    DialogRun& Record() { return run_; }

    // DialogControls
    std::string Text(ControlId id) const override;
    void SetText(ControlId id, std::string_view text) override;
    bool IsChecked(ControlId id) const override;
    void SetChecked(ControlId id, bool checked) override;
    bool IsEnabled(ControlId id) const override;
    void Enable(ControlId id, bool enabled) override;
    void SetListItems(ControlId id, const std::vector<std::string>& items) override;
    int SelectedItem(ControlId id) const override;
    void SelectItem(ControlId id, int index) override;
    void Repaint(ControlId id) override;
    void SelectAllText(ControlId id) override;
    void SetFocus(ControlId id) override;
    MessageAnswer ShowMessage(std::string_view text, std::string_view caption,
                              MessageButtons buttons, MessageIcon icon) override;

    ControlId Focus() const { return focus_; }
    bool FocusTextAllSelected() const;

private:
    ScriptedControl* Find(ControlId id);
    const ScriptedControl* Find(ControlId id) const;
    bool Step(const std::string& step); // false once the dialog has closed
    bool PressOk();
    void Click(ScriptedControl& control);
    bool Assign(ScriptedControl& control, const std::string& value);
    bool Choose(ScriptedControl& control, int index);

    const DialogTemplate& dialog_;
    DialogSession& session_;
    Hooks hooks_;
    std::map<ControlId, ScriptedControl> controls_;
    ControlId focus_ = kNoControlId;
    DialogRun run_;
};

} // namespace zolt::testing
