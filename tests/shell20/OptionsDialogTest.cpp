/*
 * Covers the options dialog from its template to the settings the program works with. Scripts
 * drive RunOptionsDialog, which fills the dialog from an OptionsRecord and writes the fields back
 * on an accepted OK; a chosen background goes into the record at once. ApplyOptions then copies
 * the record into WorkingOptions and returns an OptionsPlan saying what to repaint. It finds the
 * changes by comparing the two, so it needs working options that still hold the state from before
 * the dialog.
 */
#include "shell20/options/OptionsDialog.h"

#include "brush/Stroke.h"
#include "model/ObjectCollection.h"
#include "platform/headless/FakeWindow.h"
#include "platform/headless/ScriptedDesktop.h"
#include "resources/OptionsDialog20.h"
#include "shell20/BackgroundColours.h"
#include "shell20/options/OptionsApply.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <ostream>
#include <string>
#include <vector>

namespace zolt {

// GoogleTest finds PrintTo by argument-dependent lookup, so it has to stay outside the unnamed
// namespace below; otherwise a failing comparison would print raw bytes.
void PrintTo(const OptionsRecord& r, std::ostream* os) {
    *os << "{grid " << r.gridSpacing << " visible " << r.gridVisible << " snap " << r.gridSnap
        << ", angle " << r.angleStepDegrees << " snap " << r.angleSnap << ", every "
        << r.displayStep << " frame only " << r.frameOnly << ", background " << r.backgroundIndex
        << "}";
}

// The cast makes the step print as a number even if its type is a character-sized integer, which a
// stream would write as a character.
void PrintTo(const OptionsPlan& p, std::ostream* os) {
    *os << "{all " << p.repaintAllWindows << " background " << p.backgroundChanged << " active "
        << p.repaintActiveOnly << " every " << int(p.displayStep) << " frame only " << p.frameOnly
        << "}";
}

namespace {

class OptionsDialogTest : public ::testing::Test {
protected:
    // Returns true when the script ends in an accepted OK and false when it is cancelled or ends
    // on a refused one. The record lives as long as the test, so a second Run opens with whatever
    // the first one left in it.
    bool Run(const std::string& script) {
        desktop.QueueDialogScript(script);
        return RunOptionsDialog(desktop, &frame, record);
    }
    // Needs at least one earlier Run, since back() on an empty list is undefined.
    const testing::DialogRun& LastRun() const { return desktop.Dialogs().back(); }
    // The id has to name a control of the last dialog, because the result of the lookup is
    // dereferenced unchecked.
    const testing::ScriptedControl& Shown(ControlId id) const { return *LastRun().Control(id); }

    // Gathers the messages of the whole test in order, not just those of the last Run.
    std::vector<std::string> MessageTexts() const {
        std::vector<std::string> texts;
        for (const auto& m : desktop.Messages())
            texts.push_back(m.text);
        return texts;
    }

    testing::ScriptedDesktop desktop;
    testing::FakeWindow frame;
    OptionsRecord record;
};

TEST(OptionsTemplate, HasEveryControlWithItsKindTextAndLength) {
    const DialogTemplate& d = OptionsDialog20();
    EXPECT_EQ(d.name, "OPTIONS");
    EXPECT_EQ(d.caption, "ZOLT - options");

    struct Expected {
        ControlId id;
        ControlKind kind;
        std::string text;
        std::int32_t maxChars;
    };
    // The rows stand in creation order, which is compared as well as the contents. The lengths fit
    // the largest number each edit takes: three characters for 100, two for 90 and one for 9.
    const Expected controls[] = {
        {100, ControlKind::NumberEdit, "", 3},
        {101, ControlKind::CheckBox, "&visible grid", 0},
        {102, ControlKind::CheckBox, "'&snap to'", 0},
        {103, ControlKind::NumberEdit, "", 2},
        {104, ControlKind::CheckBox, "'&snap to'", 0},
        {105, ControlKind::NumberEdit, "", 1},
        {106, ControlKind::CheckBox, "&frame only", 0},
        {107, ControlKind::ColourList, "", 0},
        {120, ControlKind::SwatchButton, "", 0},
        {kOkButtonId, ControlKind::PushButton, "&OK", 0},
        {kCancelButtonId, ControlKind::PushButton, "&Cancel", 0},
    };
    std::vector<ControlId> created;
    // Controls without an id of their own, such as plain texts, are left out here; their wording
    // is checked further down.
    for (const ControlTemplate& c : d.controls)
        if (c.id != kNoControlId)
            created.push_back(c.id);
    std::vector<ControlId> expectedOrder;
    for (const Expected& e : controls) {
        expectedOrder.push_back(e.id);
        const ControlTemplate* c = d.Find(e.id);
        // Stops the test before the null pointer would be dereferenced in the next lines.
        ASSERT_NE(c, nullptr) << e.id;
        EXPECT_EQ(c->kind, e.kind) << e.id;
        EXPECT_EQ(c->text, e.text) << e.id;
        EXPECT_EQ(c->maxChars, e.maxChars) << e.id;
        // The swatch, 120, is the one control in the table created disabled: it shows a colour and
        // takes no clicks.
        EXPECT_EQ(c->disabled, e.id == 120) << e.id;
    }
    EXPECT_EQ(created, expectedOrder);
    EXPECT_EQ(d.Find(107)->itemSize, (IntSize{60, 16}));

    std::vector<std::string> texts;
    for (const ControlTemplate& c : d.controls)
        if (c.kind == ControlKind::StaticText || c.kind == ControlKind::GroupBox)
            texts.push_back(c.text);
    for (const char* text :
         {"Drag/size constraint:", "pixel spacing", "Angle constraint:", "degrees",
          "Brush stroke display:", "Every", "brush mark(s)", "Background colour:"})
        EXPECT_EQ(std::count(texts.begin(), texts.end(), text), 1) << text;

    // No control may stick out of the dialog on any side; an edge that touches the border is still
    // allowed.
    for (const ControlTemplate& c : d.controls) {
        EXPECT_GE(c.rect.x, 0) << c.text;
        EXPECT_GE(c.rect.y, 0) << c.text;
        EXPECT_LE(c.rect.x + c.rect.width, d.width) << c.id << " " << c.text;
        EXPECT_LE(c.rect.y + c.rect.height, d.height) << c.id << " " << c.text;
    }
}

// "Every" stands before the display step's field and "brush mark(s)" after it.
TEST(OptionsTemplate, DisplayStepSitsBetweenItsTwoTexts) {
    const DialogTemplate& d = OptionsDialog20();
    // Gives the rectangle of the first control with this text. A text that is not found yields a
    // default rectangle, so a renamed label shows up as a wrong position.
    auto label = [&](const std::string& text) {
        for (const ControlTemplate& c : d.controls)
            if (c.text == text)
                return c.rect;
        return DialogRect{};
    };
    const DialogRect step = d.Find(105)->rect;
    EXPECT_LE(label("Every").x + label("Every").width, step.x);
    EXPECT_GE(label("brush mark(s)").x, step.x + step.width);
    EXPECT_EQ(label("Every").y, step.y);
    EXPECT_EQ(label("brush mark(s)").y, step.y);
}

// Compares only number edits and check boxes, that is 100 to 106. The colour list is deliberately
// absent from both sides: its choice does not travel with the binding but is written when it is
// made, which is why it outlives a Cancel.
TEST(OptionsTemplate, TheBindingFollowsTheCreationOrder) {
    OptionsRecord r;
    const TransferBinding binding = OptionsBinding(r);
    std::vector<ControlId> bound, created;
    for (const auto& field : binding.Fields())
        bound.push_back(field->Id());
    for (const ControlTemplate& c : OptionsDialog20().controls)
        if (c.kind == ControlKind::NumberEdit || c.kind == ControlKind::CheckBox)
            created.push_back(c.id);
    EXPECT_EQ(bound, created);
}

TEST_F(OptionsDialogTest, OpensWithTheRecordAndFortyEightUnselectedColours) {
    // Two fields differ from the defaults, so the checks below tell values taken from the record
    // (35, checked 104) from default ones (15 degrees, step 1).
    record.gridSpacing = 35;
    record.angleSnap = 1;
    EXPECT_FALSE(Run("Cancel"));
    EXPECT_TRUE(LastRun().owned);
    EXPECT_EQ(Shown(100).text, "35");
    EXPECT_EQ(Shown(103).text, "15");
    EXPECT_EQ(Shown(105).text, "1");
    EXPECT_FALSE(Shown(101).checked);
    EXPECT_FALSE(Shown(102).checked);
    EXPECT_TRUE(Shown(104).checked);
    EXPECT_FALSE(Shown(106).checked);
    EXPECT_EQ(Shown(107).items.size(), 48u);
    // The list opens with nothing selected although the record holds a valid background index; the
    // swatch is what shows the current colour.
    EXPECT_EQ(Shown(107).selected, -1);
    EXPECT_FALSE(Shown(120).enabled);

    // A session made directly on the record can be asked for its colours without running a dialog.
    // List items answer by their index, while the swatch takes its colour from the record, and
    // index 0 is white.
    OptionsDialog session(record);
    for (int i = 0; i < kBackgroundColourCount; ++i)
        EXPECT_EQ(session.OwnerDrawnColour(107, i), kBackgroundColours[std::size_t(i)]) << i;
    EXPECT_EQ(session.OwnerDrawnColour(120, -1), kWhite);
}

// A refused number: one message naming the range, the field's text selected
// and focused, and the dialog still open for the correction.
struct RefusalCase {
    const char* name;
    ControlId field;
    const char* typed;
    const char* message;
};

class OptionsRefusals : public OptionsDialogTest,
                        public ::testing::WithParamInterface<RefusalCase> {};

// Types the bad text, presses OK, corrects it to 5 and presses OK again. The number 5 lies in all
// three ranges (1 to 100, 1 to 90, 1 to 9), so one script serves each case. Two counted presses in
// the last run prove that the dialog stayed open instead of being opened anew.
TEST_P(OptionsRefusals, KeepTheDialogOpenOnTheField) {
    const RefusalCase& c = GetParam();
    const std::string field = std::to_string(c.field);
    ASSERT_TRUE(Run(field + " := '" + c.typed + "'; OK; " + field + " := '5'; OK"));
    ASSERT_EQ(MessageTexts(), std::vector<std::string>{c.message});
    const auto& shown = desktop.Messages().front();
    EXPECT_EQ(shown.caption, "Data error");
    EXPECT_EQ(shown.icon, MessageIcon::Exclamation);
    EXPECT_EQ(shown.buttons, MessageButtons::Ok);
    EXPECT_TRUE(shown.owned);
    EXPECT_EQ(shown.focus, c.field);
    EXPECT_TRUE(shown.focusTextAllSelected);
    EXPECT_EQ(LastRun().okPresses, 2);
    EXPECT_EQ(*OptionsBinding(record).NumberValue(c.field), 5);
}

// The cases sit just outside each range, plus text that is empty or not a number, which gets the
// same range message as a number that is too large or too small. Each typed text fits the length
// of its edit, so none is cut before it is checked.
INSTANTIATE_TEST_SUITE_P(
    Cases, OptionsRefusals,
    ::testing::Values(RefusalCase{"DegreesZero", 103, "0", "Number must be between 1 and 90"},
                      RefusalCase{"Degrees91", 103, "91", "Number must be between 1 and 90"},
                      RefusalCase{"DegreesEmpty", 103, "", "Number must be between 1 and 90"},
                      RefusalCase{"GridZero", 100, "0", "Number must be between 1 and 100"},
                      RefusalCase{"GridNegative", 100, "-1", "Number must be between 1 and 100"},
                      RefusalCase{"GridNotANumber", 100, "2x", "Number must be between 1 and 100"},
                      RefusalCase{"DisplayStepZero", 105, "0", "Number must be between 1 and 9"},
                      RefusalCase{"DisplayStepEmpty", 105, "", "Number must be between 1 and 9"}),
    [](const auto& info) { return std::string(info.param.name); });

// Three fields are wrong, but only the spacing, the first in order, gives a message. The grid box
// was clicked and is valid on its own, yet it stays out of the record too: the transfer is all or
// nothing.
TEST_F(OptionsDialogTest, TheFirstRefusedFieldSpeaksAloneAndNothingIsTransferred) {
    EXPECT_FALSE(Run("100 := '0'; 103 := '91'; 105 := '0'; click 101; OK"));
    EXPECT_EQ(MessageTexts(), std::vector<std::string>{"Number must be between 1 and 100"});
    EXPECT_EQ(record, OptionsRecord{});
}

// What each field takes; the edits' lengths cut longer typing.
struct AcceptCase {
    const char* name;
    ControlId field;
    const char* typed;
    std::int32_t value;
};

class OptionsAccepted : public OptionsDialogTest,
                        public ::testing::WithParamInterface<AcceptCase> {};

TEST_P(OptionsAccepted, TransferTheNumber) {
    const AcceptCase& c = GetParam();
    ASSERT_TRUE(Run(std::to_string(c.field) + " := '" + c.typed + "'; OK"));
    EXPECT_TRUE(desktop.Messages().empty());
    // Reads the number back through a fresh binding on the same record, so one test body can serve
    // fields of different names.
    EXPECT_EQ(*OptionsBinding(record).NumberValue(c.field), c.value);
}

// Both ends of each range are accepted. A leading $ marks hexadecimal, so $F gives 15. The step
// edit holds one character, so typing 10 leaves 1, which is in range and passes without a message.
INSTANTIATE_TEST_SUITE_P(Cases, OptionsAccepted,
                         ::testing::Values(AcceptCase{"GridOne", 100, "1", 1},
                                           AcceptCase{"Grid99", 100, "99", 99},
                                           AcceptCase{"Grid100", 100, "100", 100},
                                           AcceptCase{"GridInHex", 100, "$F", 15},
                                           AcceptCase{"DegreesOne", 103, "1", 1},
                                           AcceptCase{"Degrees90", 103, "90", 90},
                                           AcceptCase{"DisplayStep9", 105, "9", 9},
                                           AcceptCase{"DisplayStep10IsCut", 105, "10", 1}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(OptionsDialogTest, OkCopiesEveryValueAndCheckBoxesTransferOneOrZero) {
    ASSERT_TRUE(Run("100 := '32'; click 101; click 102; 103 := '45'; click 104; 105 := '3'; "
                    "click 106; OK"));
    // The values follow the record's field order: spacing, grid visible, grid snap, degrees, angle
    // snap, display step, frame only, background.
    const OptionsRecord checked{32, 1, 1, 45, 1, 3, 1, 0};
    EXPECT_EQ(record, checked);

    // The boxes now start checked, so the same clicks clear them: 101 and 104 go to 0, while 102
    // and 106 are left alone and are written back as 1.
    ASSERT_TRUE(Run("click 101; click 104; OK"));
    EXPECT_TRUE(Shown(102).checked); // shown from the record
    const OptionsRecord unchecked{32, 0, 1, 45, 0, 3, 1, 0};
    EXPECT_EQ(record, unchecked);
}

TEST_F(OptionsDialogTest, CancelKeepsOnlyTheChosenBackground) {
    EXPECT_FALSE(Run("100 := '50'; click 101; select 107 33; 105 := '4'; Cancel"));
    // Starts from the defaults and changes the background alone; the typed 50 and 4 and the
    // clicked grid box must not appear in the record.
    OptionsRecord expected;
    expected.backgroundIndex = 33;
    EXPECT_EQ(record, expected);
    // The swatch was repainted with the chosen colour at once...
    ASSERT_EQ(LastRun().repaints.size(), 1u);
    EXPECT_EQ(LastRun().repaints[0], std::make_pair(ControlId(120), kBlack));
    // ...and shows it when the dialog opens next time.
    OptionsDialog next(record);
    EXPECT_EQ(next.OwnerDrawnColour(120, -1), kBlack);
}

// Index 34 is red and 39 is blue. Each selection overwrites the record and asks for one repaint of
// the swatch, so the two repaints come in the order of the choices and the record ends at 39.
TEST_F(OptionsDialogTest, EachChoiceRepaintsTheSwatchAndTheLastOneStays) {
    ASSERT_TRUE(Run("select 107 34; select 107 39; OK"));
    EXPECT_EQ(record.backgroundIndex, 39);
    const std::vector<std::pair<ControlId, Colour>> repaints{{120, {255, 0, 0}},
                                                             {120, {0, 0, 255}}};
    EXPECT_EQ(LastRun().repaints, repaints);
}

TEST_F(OptionsDialogTest, AChoiceBeforeARefusedOkStaysWhenTheDialogIsCancelled) {
    // The zero makes OK fail after the colour was picked. The refusal neither undoes the colour
    // nor lets the degrees through, so 12 is kept next to the old 15.
    EXPECT_FALSE(Run("select 107 12; 103 := '0'; OK; Cancel"));
    EXPECT_EQ(record.backgroundIndex, 12);
    EXPECT_EQ(record.angleStepDegrees, 15);
}

// The colour chosen in a cancelled dialog reaches the windows with the next OK.
TEST_F(OptionsDialogTest, TheNextOkAppliesABackgroundChosenBeforeACancel) {
    // Taken before the first dialog, so it still holds background 0 after the Cancel while the
    // record already says 33. That difference is what the later OK turns into a repaint.
    WorkingOptions working = WorkingOptionsFrom(record);
    EXPECT_FALSE(Run("select 107 33; Cancel"));
    EXPECT_EQ(working.backgroundIndex, 0);
    // Read before the dialog runs, because an accepted OK overwrites the flag in the record and
    // the old value would be lost.
    const bool frameOnlyBefore = record.frameOnly != 0;
    ASSERT_TRUE(Run("OK"));
    const OptionsPlan plan = ApplyOptions(record, frameOnlyBefore, working);
    EXPECT_TRUE(plan.backgroundChanged);
    EXPECT_TRUE(plan.repaintAllWindows);
    EXPECT_EQ(working.backgroundIndex, 33);
}

TEST(OptionsWorking, StartUpGivesTheDefaultWorkingSettings) {
    const WorkingOptions fromRecord = WorkingOptionsFrom(OptionsRecord{});
    const WorkingOptions defaults;
    EXPECT_EQ(fromRecord.gridSpacing, defaults.gridSpacing);
    EXPECT_EQ(fromRecord.gridVisible, defaults.gridVisible);
    EXPECT_EQ(fromRecord.gridSnap, defaults.gridSnap);
    // Comparing the stored bytes demands the very same value, not merely a close one, so both ways
    // of setting the default angle must round alike.
    EXPECT_EQ(fromRecord.angleStep.ToBytes(), defaults.angleStep.ToBytes());
    EXPECT_EQ(fromRecord.angleSnap, defaults.angleSnap);
    EXPECT_EQ(fromRecord.backgroundIndex, defaults.backgroundIndex);
    EXPECT_EQ(fromRecord.gridSpacing, 20);
    EXPECT_NEAR(fromRecord.angleStep, 15 * kPi / 180, 1e-11);
}

TEST(OptionsWorking, OkCopiesTheSettingsAndTheAngleInRadians) {
    WorkingOptions working;
    // By field order this is spacing 64, visible and snapping grid, 45 degrees with angle snap,
    // step 2, no frame only and background 7.
    const OptionsRecord r{64, 1, 1, 45, 1, 2, 0, 7};
    ApplyOptions(r, false, working);
    EXPECT_EQ(working.gridSpacing, 64);
    EXPECT_TRUE(working.gridVisible);
    EXPECT_TRUE(working.gridSnap);
    EXPECT_TRUE(working.angleSnap);
    EXPECT_EQ(working.backgroundIndex, 7);
    // Degrees times the stored pi/180, rounded to six bytes.
    EXPECT_EQ(working.angleStep.ToBytes(), Real48(45 * DegToRad.Value()).ToBytes());
    // Six bytes hold fewer digits than a double, hence a tolerance here instead of an exact
    // comparison.
    EXPECT_NEAR(working.angleStep, kPi / 4, 1e-11);
}

// What the frame repaints after OK, from the record before and after.
struct PlanCase {
    const char* name;
    OptionsRecord before;
    OptionsRecord after;
    OptionsPlan plan;
};

// A changed background, a grid switched on or off, or a new spacing of a visible grid repaints all
// windows; a new spacing of a hidden grid repaints none. A changed frame-only flag asks for the
// active window alone, and just when no full repaint is due: with background 5 chosen as well, the
// plan has repaintAllWindows set and repaintActiveOnly clear. A new display step is only passed on
// in the plan.
class OptionsPlans : public ::testing::TestWithParam<PlanCase> {};

TEST_P(OptionsPlans, RepaintWhatChanged) {
    const PlanCase& c = GetParam();
    // Stands for the program's state before OK. ApplyOptions compares against it and then
    // overwrites it, so the checks after the call see the new values.
    WorkingOptions working = WorkingOptionsFrom(c.before);
    EXPECT_EQ(ApplyOptions(c.after, c.before.frameOnly != 0, working), c.plan);
    EXPECT_EQ(working.backgroundIndex, c.after.backgroundIndex);
    EXPECT_EQ(working.gridSpacing, c.after.gridSpacing);
    EXPECT_EQ(working.gridVisible, c.after.gridVisible != 0);
}

// OptionsPlan fields: repaintAllWindows, backgroundChanged, repaintActiveOnly,
// displayStep, frameOnly.
INSTANTIATE_TEST_SUITE_P(
    Cases, OptionsPlans,
    ::testing::Values(
        PlanCase{"NothingChanged", {}, {}, {false, false, false, 1, false}},
        PlanCase{"Background", {}, {.backgroundIndex = 33}, {true, true, false, 1, false}},
        PlanCase{"BackgroundBack",
                 {.backgroundIndex = 33},
                 {.backgroundIndex = 0},
                 {true, true, false, 1, false}},
        PlanCase{"GridShown", {}, {.gridVisible = 1}, {true, false, false, 1, false}},
        PlanCase{"GridHidden", {.gridVisible = 1}, {}, {true, false, false, 1, false}},
        PlanCase{"SpacingOfAVisibleGrid",
                 {.gridVisible = 1},
                 {.gridSpacing = 30, .gridVisible = 1},
                 {true, false, false, 1, false}},
        PlanCase{"SpacingOfAHiddenGrid", {}, {.gridSpacing = 30}, {false, false, false, 1, false}},
        PlanCase{"SnapsAndAngle",
                 {},
                 {.gridSnap = 1, .angleStepDegrees = 45, .angleSnap = 1},
                 {false, false, false, 1, false}},
        PlanCase{"FrameOnlyOn", {}, {.frameOnly = 1}, {false, false, true, 1, true}},
        PlanCase{"FrameOnlyOff", {.frameOnly = 1}, {}, {false, false, true, 1, false}},
        PlanCase{
            "FrameOnlyKept", {.frameOnly = 1}, {.frameOnly = 1}, {false, false, false, 1, true}},
        PlanCase{"FrameOnlyWithBackground",
                 {},
                 {.frameOnly = 1, .backgroundIndex = 5},
                 {true, true, false, 1, true}},
        PlanCase{"FrameOnlyWithGrid",
                 {},
                 {.gridVisible = 1, .frameOnly = 1},
                 {true, false, false, 1, true}},
        PlanCase{"DisplayStepAlone", {}, {.displayStep = 4}, {false, false, false, 4, false}}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace zolt
