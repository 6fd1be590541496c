/*
 * Drives the simple and complex brush dialogs through scripted key and button input and checks
 * what they show, refuse and store. A test runs a dialog against the fixture's brush settings,
 * then reads the recorded run and the entered and applied values. An accepted OK updates both
 * sides and makes that dialog's brush the current one, Cancel by itself changes neither, and a
 * refused OK of the complex dialog stores the entries without applying them. Settings persist
 * between runs within one test, which is how the tests see what the next dialog will show.
 */
#include "DialogCommandFixture.h"
#include "brush/BrushSetupBindings.h"
#include "brush/BrushSetupCommands.h"
#include "resources/BrushDialogs.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace zolt {
namespace {

using namespace dialog_test;

enum class Which { Simple, Complex };

class BrushSetup : public DialogCommandTest {
protected:
    // The script has to be queued before the setup call, which consumes it while the dialog runs.
    // The result is true when OK was accepted and false after Cancel or when the script ends on a
    // refused OK.
    bool Run(Which which, const std::string& script) {
        desktop.QueueDialogScript(script);
        return which == Which::Simple
                   ? SetupUniformBrush(desktop, window, StrokeSetupUniform(), brushes)
                   : SetupVariableBrush(desktop, window, StrokeSetupVariable(), brushes);
    }
    // Shared by the runs of one test and built anew for the next test, so each test starts from
    // the defaults.
    BrushSettings brushes;
};

// The field checks as the two dialogs make them.
struct CheckCase {
    // Becomes the suffix of the test name, so it must be unique in the list and contain no blanks
    // or punctuation.
    const char* name;
    Which which;
    const char* script;
    std::vector<std::string> messages; // in the order shown
    ControlId focus; // where the focus is once OK is refused (kNoControlId: closed)
};

// Compared with the whole message text, so the wording and the limits in it are part of what is
// checked.
const char* const kSizeRange = "Number must be between 3 and 200";
// Also used to recognise the pair message, which treats focus and selection differently from a
// field's message.
const char* const kPair = "Maximum value must be greater than minimum value";

class BrushSetupChecks : public BrushSetup, public ::testing::WithParamInterface<CheckCase> {};

// Each script presses OK once. The test compares the messages in order, then whether the dialog
// closed, and lastly the focus and selection recorded with the final message.
TEST_P(BrushSetupChecks, RefuseOrAcceptOk) {
    const CheckCase& c = GetParam();
    const bool closed = Run(c.which, c.script);
    EXPECT_EQ(MessageTexts(), c.messages);
    EXPECT_EQ(closed, c.focus == kNoControlId);
    EXPECT_EQ(LastRun().okPresses, 1);
    for (const auto& m : desktop.Messages()) {
        EXPECT_EQ(m.caption, "Data error");
        EXPECT_EQ(m.icon, MessageIcon::Exclamation);
        EXPECT_EQ(m.buttons, MessageButtons::Ok);
    }
    // An accepted OK leaves no focus to check, and back() below needs at least one message.
    if (closed || desktop.Messages().empty())
        return;
    // A field's message selects that field's text and focuses it; the pair
    // message alone leaves the focus where the user was typing and selects
    // nothing.
    const auto& last = desktop.Messages().back();
    // With several messages the last one decides: PairThenField ends on the size message, so the
    // focus is on 107 and its text is selected, although the pair message came first.
    EXPECT_EQ(last.focus, c.focus);
    EXPECT_EQ(last.focusTextAllSelected, last.text != kPair);
}

// The cases sit on the edges of the rules. Sizes 2 and 201 are just outside 3 to 200, while angles
// -180 and 180 are both accepted and 181 is not. An attribute's maximum must be strictly greater
// than its minimum, so 5 and 5 is refused like 6 and 5, and 5 and 6 passes. Colour and size pairs
// have no such rule and may fall. A pair case expects the focus on the field typed last, such as
// 123, because that message does not move it.
INSTANTIATE_TEST_SUITE_P(
    Cases, BrushSetupChecks,
    ::testing::Values(
        CheckCase{"SizeTwo", Which::Simple, "103 := '2'; OK", {kSizeRange}, 103},
        CheckCase{"Size201", Which::Simple, "103 := '201'; OK", {kSizeRange}, 103},
        CheckCase{"SizeEmpty", Which::Simple, "103 := ''; OK", {kSizeRange}, 103},
        CheckCase{"SizeNotANumber", Which::Simple, "103 := '12a'; OK", {kSizeRange}, 103},
        // A three-character field has room for one blank before 25.
        CheckCase{"SizeAfterBlank", Which::Simple, "103 := ' 25'; OK", {}, kNoControlId},
        CheckCase{"AngleAfterBlanks", Which::Simple, "104 := '  25'; OK", {}, kNoControlId},
        CheckCase{"SizeInHex", Which::Simple, "103 := '$1F'; OK", {}, kNoControlId},
        CheckCase{"AngleMinus180", Which::Simple, "104 := '-180'; OK", {}, kNoControlId},
        CheckCase{"Angle180", Which::Simple, "104 := '180'; OK", {}, kNoControlId},
        CheckCase{"Angle181",
                  Which::Simple,
                  "104 := '181'; OK",
                  {"Number must be between -180 and 180"},
                  104},
        CheckCase{"ComplexAngleMinus180", Which::Complex, "140 := '-180'; OK", {}, kNoControlId},
        CheckCase{"SpeedLoEqual", Which::Complex, "122 := '5'; 123 := '5'; OK", {kPair}, 123},
        CheckCase{"SpeedLoFalling", Which::Complex, "122 := '6'; 123 := '5'; OK", {kPair}, 123},
        CheckCase{"SpeedLoRising", Which::Complex, "122 := '5'; 123 := '6'; OK", {}, kNoControlId},
        CheckCase{"SlopeEqual", Which::Complex, "130 := '90'; 131 := '90'; OK", {kPair}, 131},
        CheckCase{
            "ColourMayFall", Which::Complex, "100 := '200'; 101 := '10'; OK", {}, kNoControlId},
        CheckCase{"SizeMayFall", Which::Complex, "106 := '100'; 107 := '3'; OK", {}, kNoControlId},
        CheckCase{"PairThenField",
                  Which::Complex,
                  "122 := '5'; 123 := '5'; 107 := '201'; OK",
                  {kPair, kSizeRange},
                  107}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(BrushSetup, BlanksAndHexAreReadAsNumbers) {
    ASSERT_TRUE(Run(Which::Simple, "103 := ' 25'; 104 := '  25'; OK"));
    EXPECT_EQ(brushes.uniform.entered.size, 25);
    EXPECT_EQ(brushes.uniform.entered.angle, 25);
    EXPECT_EQ(brushes.uniform.applied.halfSize.Value(), 12.5);
    ASSERT_TRUE(Run(Which::Simple, "103 := '$1F'; OK"));
    // Hexadecimal 1F is 1 * 16 + 15 = 31. The number is stored, but the field keeps the text as it
    // was typed.
    EXPECT_EQ(brushes.uniform.entered.size, 31);
    EXPECT_EQ(Shown(103), "$1F");
}

TEST_F(BrushSetup, AFourCharacterFieldTakesMinus180ButNoFifthCharacter) {
    // The fifth character is dropped, leaving -180. If it were kept, -1805 would be out of range
    // and OK would be refused.
    ASSERT_TRUE(Run(Which::Simple, "104 := '-1805'; OK"));
    EXPECT_EQ(brushes.uniform.entered.angle, -180);
}

TEST_F(BrushSetup, TemplatesHaveTheirNamesCaptionsAndRadioGroups) {
    const DialogTemplate& simple = StrokeSetupUniform();
    EXPECT_EQ(simple.name, "STROKE_SETUP_UNIFORM");
    EXPECT_EQ(simple.caption, "ZOLT - setup brush (simple)");
    EXPECT_EQ(simple.Find(200)->text, "&Calligraphic,");
    EXPECT_EQ(simple.Find(201)->text, "&Normal");
    EXPECT_EQ(simple.Find(200)->radioGroup, simple.Find(201)->radioGroup);

    const DialogTemplate& complex = StrokeSetupVariable();
    EXPECT_EQ(complex.name, "STROKE_SETUP_VARIABLE");
    EXPECT_EQ(complex.caption, "ZOLT - setup brush (complex)");
    const char* attributes[] = {"L&ength", "Speed &lo",  "Speed &hi",
                                "Inde&x",  "C&urvature", "&Slope"};
    for (int i = 0; i < 6; ++i) {
        // Stops the test before the pointer is used if a radio button is absent from the template.
        ASSERT_NE(complex.Find(200 + i), nullptr);
        EXPECT_EQ(complex.Find(200 + i)->text, attributes[i]);
        EXPECT_EQ(complex.Find(200 + i)->radioGroup, complex.Find(200)->radioGroup);
    }
    EXPECT_EQ(complex.Find(220)->text, "&Callig.,");
    EXPECT_EQ(complex.Find(221)->radioGroup, complex.Find(220)->radioGroup);
    // The nib radios need a group of their own, otherwise choosing an attribute would clear the
    // chosen nib.
    EXPECT_NE(complex.Find(220)->radioGroup, complex.Find(200)->radioGroup);

    for (const DialogTemplate* d : {&simple, &complex}) {
        ASSERT_NE(d->Find(kOkButtonId), nullptr);
        ASSERT_NE(d->Find(kCancelButtonId), nullptr);
        ExpectControlsInside(*d);
    }
}

// The binding asks the fields in the order the dialog creates them, so the
// first invalid field to speak is the first one the user meets.
TEST_F(BrushSetup, BindingsFollowTheCreationOrderOfTheirDialog) {
    // These entries just give the bindings something to attach to; the comparison looks at control
    // ids and not at values.
    UniformBrushEntry u;
    VariableBrushEntry v;
    const std::pair<const DialogTemplate*, TransferBinding> pairs[] = {
        {&StrokeSetupUniform(), UniformBrushBinding(u)},
        {&StrokeSetupVariable(), VariableBrushBinding(v)}};
    for (const auto& [dialog, binding] : pairs) {
        EXPECT_EQ(BoundControls(binding), NumberAndRadioControls(*dialog)) << dialog->name;
    }
}

TEST_F(BrushSetup, DialogsShowTheDefaults) {
    // Shown and Checked read the latest run, so the checks must come before the next Run. The same
    // id can mean different things: 200 is Calligraphic in the simple dialog and Length in the
    // complex one.
    Run(Which::Simple, "Cancel");
    EXPECT_EQ(Shown(103), "49");
    EXPECT_EQ(Shown(104), "30");
    EXPECT_EQ(Shown(100), "0");
    EXPECT_TRUE(Checked(200));
    EXPECT_FALSE(Checked(201));
    EXPECT_TRUE(LastRun().owned);
    Run(Which::Complex, "Cancel");
    EXPECT_EQ(Shown(106), "24");
    EXPECT_EQ(Shown(107), "49");
    EXPECT_EQ(Shown(121), "300");
    EXPECT_EQ(Shown(131), "90");
    EXPECT_EQ(Shown(140), "30");
    EXPECT_EQ(Shown(160), "3");
    EXPECT_TRUE(Checked(200));
    EXPECT_FALSE(Checked(205));
    EXPECT_TRUE(Checked(220));
}

TEST_F(BrushSetup, OkOnTheSimpleDialogRemembersAndAppliesTheUniformBrush) {
    // Starts from the complex brush so that the check of simple below proves that OK switched
    // back.
    brushes.Choose(BrushKind::FixedVariable);
    ASSERT_TRUE(Run(Which::Simple, "click 201; 103 := '10'; 100 := '255'; 104 := '90'; "
                                   "105 := '20'; OK"));
    EXPECT_TRUE(brushes.simple);
    EXPECT_EQ(brushes.Kind(), BrushKind::SwivelUniform);
    EXPECT_EQ(brushes.uniform.applied.colour, (Colour{255, 0, 0}));
    EXPECT_EQ(brushes.uniform.applied.halfSize.Value(), 5.0);
    // An entered angle of 90 less the quarter turn is exactly 0.
    EXPECT_EQ(brushes.uniform.applied.nibAngle.Value(), 0.0);
    EXPECT_EQ(brushes.uniform.applied.delay, 20);
    Run(Which::Simple, "Cancel");
    EXPECT_EQ(Shown(103), "10");
    EXPECT_TRUE(Checked(201));
}

TEST_F(BrushSetup, OkOnTheComplexDialogRemembersAndAppliesTheVariableBrush) {
    ASSERT_TRUE(Run(Which::Complex, "click 205; click 221; 130 := '10'; 131 := '80'; "
                                    "100 := '255'; 161 := '7'; OK"));
    EXPECT_FALSE(brushes.simple);
    EXPECT_EQ(brushes.Kind(), BrushKind::SwivelVariable);
    const VariableBrush& a = brushes.variable.applied;
    EXPECT_TRUE(a.attributeFlags[int(BrushAttribute::Slope)]);
    EXPECT_FALSE(a.attributeFlags[int(BrushAttribute::Length)]);
    // Attribute ranges are converted to radians without the quarter turn that nib angles lose, so
    // 10 degrees stays 10 degrees.
    EXPECT_EQ(a.ranges[int(BrushAttribute::Slope)].min.Value(), Real48(10 * DegToRad).Value());
    EXPECT_EQ(a.colourMin[0], 255);
    EXPECT_EQ(a.averageSize, 7);
}

TEST_F(BrushSetup, CancelAfterEditsChangesNeitherTheBrushNorTheNextDialog) {
    // A copy taken before the edits, so the applied values can be compared after both cancelled
    // runs. The two runs that follow reopen the dialogs to show that the entered values were kept
    // as well.
    const BrushSettings before = brushes;
    EXPECT_FALSE(Run(Which::Simple, "103 := '100'; 100 := '255'; click 201; Cancel"));
    EXPECT_FALSE(Run(Which::Complex, "click 203; 127 := '20'; 106 := '3'; click 221; Cancel"));
    EXPECT_EQ(brushes.Kind(), before.Kind());
    EXPECT_EQ(brushes.uniform.applied.halfSize.Value(), before.uniform.applied.halfSize.Value());
    EXPECT_EQ(brushes.variable.applied.halfSizeMin.Value(),
              before.variable.applied.halfSizeMin.Value());
    Run(Which::Simple, "Cancel");
    EXPECT_EQ(Shown(103), "49");
    EXPECT_TRUE(Checked(200));
    Run(Which::Complex, "Cancel");
    EXPECT_EQ(Shown(127), "50");
    EXPECT_TRUE(Checked(200));
    EXPECT_TRUE(Checked(220));
}

TEST_F(BrushSetup, ARefusedOkOfTheComplexDialogLeavesItsValuesForNextTimeButAppliesNothing) {
    brushes.Choose(BrushKind::FixedUniform);
    // The equal speed pair makes OK fail, but by then the dialog's values have been written to the
    // entered side, and the Cancel that follows does not take them back. Without the OK press,
    // Cancel would have dropped them.
    EXPECT_FALSE(Run(Which::Complex, "122 := '5'; 123 := '5'; 100 := '77'; click 202; OK; Cancel"));
    // Index 1 is Speed lo, the pair edited through 122 and 123; likewise radio 202 is index 2,
    // Speed hi.
    EXPECT_EQ(brushes.variable.entered.attributeMin[1], 5);
    EXPECT_EQ(brushes.variable.entered.attributeMax[1], 5);
    EXPECT_EQ(brushes.variable.entered.redMin, 77);
    EXPECT_EQ(brushes.variable.entered.attributeRadio[2], 1);
    // The applied side still has the defaults, red 0 and the Length attribute, and the simple
    // brush stays current.
    EXPECT_EQ(brushes.variable.applied.colourMin[0], 0);
    EXPECT_TRUE(brushes.variable.applied.attributeFlags[0]);
    EXPECT_TRUE(brushes.simple);
    Run(Which::Complex, "Cancel");
    EXPECT_EQ(Shown(122), "5");
    EXPECT_EQ(Shown(100), "77");
    EXPECT_TRUE(Checked(202));
}

TEST_F(BrushSetup, AfterTheNormalBrushCommandTheSimpleDialogStillShowsCalligraphic) {
    brushes.Choose(BrushKind::SwivelUniform); // command 262
    EXPECT_FALSE(Run(Which::Simple, "Cancel"));
    // The dialog is filled from the entered radios, which Choose leaves alone, so it shows
    // Calligraphic while the applied nib is the swivelling one. Cancel keeps that difference, and
    // the OK below ends it by applying the entries.
    EXPECT_TRUE(Checked(200));
    EXPECT_FALSE(Checked(201));
    EXPECT_EQ(brushes.Kind(), BrushKind::SwivelUniform);
    // OK takes the nib the dialog shows.
    EXPECT_TRUE(Run(Which::Simple, "OK"));
    EXPECT_EQ(brushes.Kind(), BrushKind::FixedUniform);
}

} // namespace
} // namespace zolt
