// The step "ID := VALUE" of the scripted dialog on check boxes, radio
// buttons and lists, beside the steps it stands for.
#include "platform/headless/ScriptedDesktop.h"

#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

namespace zolt {
namespace {

// An edit, a check box, two radio groups and a list, and the events the
// dialog heard.
DialogTemplate BoxesDialog() {
    DialogTemplate d{"BOXES", "Boxes", 100, 60, {}};
    // The lambda holds d by reference. The text limit of 5 goes to all the controls, though only
    // edit 100 is tested on it.
    auto add = [&](ControlId id, ControlKind kind, std::int32_t group = 0) {
        ControlTemplate c;
        c.id = id;
        c.kind = kind;
        c.radioGroup = group;
        c.maxChars = 5;
        d.controls.push_back(c);
    };
    add(100, ControlKind::NumberEdit);
    add(120, ControlKind::CheckBox);
    add(200, ControlKind::RadioButton, 1);
    add(201, ControlKind::RadioButton, 1);
    // Alone in group 2, so a click in group 1 that cleared too much would show here.
    add(210, ControlKind::RadioButton, 2);
    add(130, ControlKind::ListBox);
    add(kOkButtonId, ControlKind::PushButton);
    add(kCancelButtonId, ControlKind::PushButton);
    return d;
}

// Sets the starting state the table counts on and records what the dialog reports. The settings
// made in Start raise no event: the case that clears an already clear box expects an empty list
// although Start has checked two radio buttons.
class ListeningSession : public DialogSession {
public:
    void Start(DialogControls& controls) override {
        // Three items give the indexes 0 to 2, and nothing is selected yet, which reads as -1.
        controls.SetListItems(130, {"a", "b", "c"});
        controls.SetChecked(200, true);
        controls.SetChecked(210, true);
    }
    void ControlUsed(DialogControls&, ControlId id, ControlEvent event) override {
        events.emplace_back(id, event);
    }
    // Lets the OK step close the dialog, which the test of quoted text needs for its
    // DialogResult::Ok.
    bool Accept(DialogControls&) override { return true; }

    std::vector<std::pair<ControlId, ControlEvent>> events;
};

// One script with the state it must leave behind. The fields from box to item describe the end of
// the run, while events and ignored keep the order in which the steps came.
struct AssignCase {
    const char* name;
    const char* script;
    bool box;    // 120 checked at the end
    bool first;  // 200
    bool second; // 201
    bool other;  // 210
    int item;    // of 130
    std::vector<std::pair<ControlId, ControlEvent>> events;
    // Steps the dialog could not carry out, as written in the script but without the semicolons.
    std::vector<std::string> ignored;
};

class ScriptedDialogAssign : public ::testing::TestWithParam<AssignCase> {};

TEST_P(ScriptedDialogAssign, SetsTheControlAsTheUserWould) {
    const AssignCase& c = GetParam();
    testing::ScriptedDesktop desktop;
    const DialogTemplate dialog = BoxesDialog();
    ListeningSession session;
    // The script must be queued before RunDialog, which plays it; the finished run is then the
    // last entry of Dialogs().
    desktop.QueueDialogScript(c.script);
    desktop.RunDialog(nullptr, dialog, session);
    const testing::DialogRun& run = desktop.Dialogs().back();
    EXPECT_EQ(run.Control(120)->checked, c.box);
    EXPECT_EQ(run.Control(200)->checked, c.first);
    EXPECT_EQ(run.Control(201)->checked, c.second);
    EXPECT_EQ(run.Control(210)->checked, c.other);
    EXPECT_EQ(run.Control(130)->selected, c.item);
    EXPECT_EQ(session.events, c.events);
    EXPECT_EQ(run.ignoredSteps, c.ignored);
}

constexpr auto kClicked = ControlEvent::Clicked;
constexpr auto kSelected = ControlEvent::SelectionChanged;

// Each row starts from 200 and 210 checked, 120 clear and no list item selected. "210 := 0" clears
// its button without an event, because a click sets a radio button rather than clearing it. In the
// last row 2 is neither 0 nor 1, '1' is quoted text, 3 and -1 lie outside the indexes, the edit
// wants quoted text and x is no number; those steps change nothing and do not stop the ones after
// them. The function at the end makes test names of the row names, so they must be unique and made
// of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Steps, ScriptedDialogAssign,
    ::testing::Values(
        // A check box set to what it shows is not clicked; a change is a click.
        AssignCase{"CheckBoxChangeIsAClick",
                   "120 := 1; 120 := 1",
                   true,
                   true,
                   false,
                   true,
                   -1,
                   {{120, kClicked}},
                   {}},
        AssignCase{"CheckBoxClearedAgain",
                   "120 := 1; 120 := 0",
                   false,
                   true,
                   false,
                   true,
                   -1,
                   {{120, kClicked}, {120, kClicked}},
                   {}},
        AssignCase{"CheckBoxAlreadyClear", "120 := 0", false, true, false, true, -1, {}, {}},
        // A radio button set to 1 is clicked: its group clears, the other
        // group stays.
        AssignCase{"RadioSetClearsItsGroup",
                   "201 := 1",
                   false,
                   false,
                   true,
                   true,
                   -1,
                   {{201, kClicked}},
                   {}},
        AssignCase{"RadioClearedStraight", "210 := 0", false, true, false, false, -1, {}, {}},
        AssignCase{
            "ListIndexSelects", "130 := 2", false, true, false, true, 2, {{130, kSelected}}, {}},
        AssignCase{"SelectStillSelects",
                   "select 130 1",
                   false,
                   true,
                   false,
                   true,
                   1,
                   {{130, kSelected}},
                   {}},
        AssignCase{"ClickStillToggles",
                   "click 120; click 201",
                   true,
                   false,
                   true,
                   true,
                   -1,
                   {{120, kClicked}, {201, kClicked}},
                   {}},
        AssignCase{"WhatTheControlCannotTake",
                   "120 := 2; 120 := '1'; 130 := 3; 130 := -1; 100 := 7; 200 := x",
                   false,
                   true,
                   false,
                   true,
                   -1,
                   {},
                   {"120 := 2", "120 := '1'", "130 := 3", "130 := -1", "100 := 7", "200 := x"}}),
    [](const ::testing::TestParamInfo<AssignCase>& info) { return std::string(info.param.name); });

TEST(ScriptedDialogText, QuotedTextStillGoesIntoAnEdit) {
    testing::ScriptedDesktop desktop;
    const DialogTemplate dialog = BoxesDialog();
    ListeningSession session;
    desktop.QueueDialogScript("100 := '123456'; OK");
    EXPECT_EQ(desktop.RunDialog(nullptr, dialog, session), DialogResult::Ok);
    EXPECT_EQ(desktop.Dialogs().back().Control(100)->text, "12345"); // cut to the edit's length
}

TEST(ScriptedDesktopAnswers, UnqueuedAnswersAreTheFirstButtonOrOkAndNo) {
    struct Case {
        MessageButtons buttons;
        MessageAnswer firstButton;
        MessageAnswer okOrNo;
    };
    const Case cases[] = {
        {MessageButtons::Ok, MessageAnswer::Ok, MessageAnswer::Ok},
        {MessageButtons::OkCancel, MessageAnswer::Ok, MessageAnswer::Ok},
        {MessageButtons::YesNo, MessageAnswer::Yes, MessageAnswer::No},
        {MessageButtons::YesNoCancel, MessageAnswer::Yes, MessageAnswer::No},
    };
    for (const Case& c : cases) {
        // A fresh desktop for each row, so neither the OkOrNo setting nor a queued answer carries
        // over from the row before.
        testing::ScriptedDesktop desktop;
        EXPECT_EQ(desktop.ShowMessage(nullptr, "t", "c", c.buttons, MessageIcon::None),
                  c.firstButton);
        desktop.unqueuedAnswer = testing::ScriptedDesktop::UnqueuedAnswer::OkOrNo;
        EXPECT_EQ(desktop.ShowMessage(nullptr, "t", "c", c.buttons, MessageIcon::None), c.okOrNo);
        // A queued answer goes before the setting and is given back as it stands, even for Ok and
        // YesNo, which offer no Cancel button.
        desktop.QueueAnswer(MessageAnswer::Cancel);
        EXPECT_EQ(desktop.ShowMessage(nullptr, "t", "c", c.buttons, MessageIcon::None),
                  MessageAnswer::Cancel);
    }
}

} // namespace
} // namespace zolt
