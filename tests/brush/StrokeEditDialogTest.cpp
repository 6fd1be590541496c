/*
 * Runs the three stroke dialogs from scripts on a test desktop and checks their templates,
 * defaults, stored values and error messages. Each run queues a script, calls the matching Ask
 * function and then inspects the controls and the records. The uniform and variable records keep
 * two forms: the numbers as entered, which fill the dialog next time, and the applied values
 * derived from them on an accepted OK. The outline record has a single form. The records live in
 * the fixture, so a second run in the same test shows what the first one left.
 */
#include "DialogCommandFixture.h"
#include "brush/StrokeEditBindings.h"
#include "brush/StrokeEditCommands.h"
#include "resources/StrokeEditDialogs.h"

#include <gtest/gtest.h>
#include <ostream>
#include <vector>

namespace zolt {
namespace {

using namespace dialog_test;

enum class Which { Uniform, Variable, Outline };

const DialogTemplate& TemplateOf(Which which) {
    switch (which) {
    case Which::Uniform:
        return StrokeAlterUniformly();
    case Which::Variable:
        return StrokeAlterVariable();
    case Which::Outline:
        return StrokeOutline();
    }
    // Reached just for a value that is none of the enumerators; it gives every path a return
    // value.
    return StrokeOutline();
}

class StrokeEditDialog : public DialogCommandTest {
protected:
    // The script has to be queued before the Ask call, which runs the dialog to its end. The
    // result is true when an OK was accepted and false after Cancel or a refused OK.
    bool Run(Which which, const std::string& script) {
        desktop.QueueDialogScript(script);
        switch (which) {
        case Which::Uniform:
            return AskUniformAlteration(desktop, window, TemplateOf(which), records.uniform);
        case Which::Variable:
            return AskVariableAlteration(desktop, window, TemplateOf(which), records.variable);
        case Which::Outline:
            return AskOutline(desktop, window, TemplateOf(which), records.outline);
        }
        return false;
    }
    // Shared by the runs of one test and fresh for the next, as the test framework builds a new
    // fixture for each test.
    StrokeEditRecords records;
};

TEST_F(StrokeEditDialog, TemplatesHaveTheirNamesCaptionsAndTexts) {
    const DialogTemplate& uniform = StrokeAlterUniformly();
    EXPECT_EQ(uniform.name, "STROKE_ALTER_UNIFORMLY");
    EXPECT_EQ(uniform.caption, "ZOLT - alter brush strokes (simple)");
    const DialogTemplate& variable = StrokeAlterVariable();
    EXPECT_EQ(variable.name, "STROKE_ALTER_VARIABLE");
    EXPECT_EQ(variable.caption, "ZOLT - alter brush strokes (complex)");
    // In the order of the button numbers 200 to 204. The same index picks the attribute's bounds
    // in the record, so Slope is button 204 and bounds[4].
    const char* attributes[] = {"&Length (%)", "S&peed (%)", "&Index (%)", "C&urvature (%)",
                                "&Slope (%)"};
    for (int i = 0; i < 5; ++i) {
        ASSERT_NE(variable.Find(200 + i), nullptr);
        EXPECT_EQ(variable.Find(200 + i)->kind, ControlKind::RadioButton);
        EXPECT_EQ(variable.Find(200 + i)->text, attributes[i]);
        // One common group, so that choosing an attribute clears the one chosen before.
        EXPECT_EQ(variable.Find(200 + i)->radioGroup, variable.Find(200)->radioGroup);
    }
    const DialogTemplate& outline = StrokeOutline();
    EXPECT_EQ(outline.name, "STROKE_OUTLINE");
    EXPECT_EQ(outline.caption, "ZOLT - outline");

    // Matched character for character, including leading spaces and the run of spaces in the first
    // outline text.
    const std::vector<std::pair<const DialogTemplate*, std::vector<std::string>>> texts = {
        {&uniform, {"Brush Size Inc.", "Orientation Inc.", "Red Inc.", "Green Inc.", "Blue Inc."}},
        {&variable,
         {" Alter these:", "Attrib Min", "Attrib Max", "Red Inc.", "Green Inc.", "Blue Inc.",
          "Size Inc.", "Orient. Inc.", " According to an attribute:", "Min", "Max"}},
        {&outline,
         {"Add brush marks        (+)", "Remove brush marks (-)", "times", "Smooth", "Curve fit"}}};
    // Plain texts have no number of their own, so they are gathered by kNoControlId and looked up
    // by content. Further texts in a dialog do not fail the test.
    for (const auto& [d, wanted] : texts) {
        std::vector<std::string> shown;
        for (const ControlTemplate& c : d->controls)
            if (c.id == kNoControlId)
                shown.push_back(c.text);
        for (const std::string& text : wanted)
            EXPECT_NE(std::find(shown.begin(), shown.end(), text), shown.end())
                << d->name << ": " << text;
        // These two must exist in each dialog, because the scripts close it with OK or Cancel.
        ASSERT_NE(d->Find(kOkButtonId), nullptr);
        ASSERT_NE(d->Find(kCancelButtonId), nullptr);
        ExpectControlsInside(*d);
    }
}

// The binding asks the fields in the order the dialog creates them, so the
// first invalid field to speak is the first one the user meets.
TEST_F(StrokeEditDialog, BindingsFollowTheCreationOrderOfTheirDialog) {
    StrokeEditRecords r;
    // The first two bindings work on the entered numbers, not on the applied values; the outline
    // binding works on its record directly.
    const std::pair<const DialogTemplate*, TransferBinding> pairs[] = {
        {&StrokeAlterUniformly(), AlterUniformBinding(r.uniform.entered)},
        {&StrokeAlterVariable(), AlterVariableBinding(r.variable.entered)},
        {&StrokeOutline(), OutlineBinding(r.outline)}};
    for (const auto& [dialog, binding] : pairs) {
        EXPECT_EQ(BoundControls(binding), NumberAndRadioControls(*dialog)) << dialog->name;
    }
}

TEST_F(StrokeEditDialog, DialogsShowTheDefaults) {
    Run(Which::Uniform, "Cancel");
    for (ControlId id = 100; id <= 104; ++id)
        EXPECT_EQ(Shown(id), "0") << id;
    EXPECT_TRUE(LastRun().owned);
    Run(Which::Variable, "Cancel");
    for (ControlId id = 100; id <= 109; ++id)
        EXPECT_EQ(Shown(id), "0") << id;
    // The bounds come in pairs, an even number for the lower and the next odd one for the upper:
    // attribute i has 120 + 2i and 121 + 2i.
    for (ControlId id : {120, 122, 124, 126, 128})
        EXPECT_EQ(Shown(id), "0") << id;
    for (ControlId id : {121, 123, 125, 127})
        EXPECT_EQ(Shown(id), "100") << id;
    // The slope's upper bound is an angle in degrees, unlike the other four, which are percentages
    // up to 100.
    EXPECT_EQ(Shown(129), "90");
    EXPECT_TRUE(Checked(200));
    for (ControlId id = 201; id <= 204; ++id)
        EXPECT_FALSE(Checked(id)) << id;
    Run(Which::Outline, "Cancel");
    for (ControlId id = 100; id <= 102; ++id)
        EXPECT_EQ(Shown(id), "0") << id;
}

TEST_F(StrokeEditDialog, OkRemembersTheValuesAndDerivesTheIncrements) {
    ASSERT_TRUE(Run(Which::Uniform,
                    "100 := '-7'; 101 := '-180'; 102 := '255'; 103 := '-3'; 104 := '4'; OK"));
    const UniformAlteration& u = records.uniform.applied;
    EXPECT_EQ(u.size.Value(), -7.0);
    // Entered in degrees, applied in radians. The expected value goes through Real48 as well, so
    // both sides are rounded alike.
    EXPECT_EQ(u.angle.Value(), Real48(-180 * DegToRad).Value());
    EXPECT_EQ(u.red, 255);
    EXPECT_EQ(u.green, -3);
    EXPECT_EQ(u.blue, 4);
    // Opening the dialog again shows the numbers as typed, -180 and not its value in radians.
    Run(Which::Uniform, "Cancel");
    EXPECT_EQ(Shown(100), "-7");
    EXPECT_EQ(Shown(101), "-180");

    // 128 and 129 must rise, here 10 to 80, or the OK would be refused and nothing applied.
    ASSERT_TRUE(Run(Which::Variable,
                    "click 204; 100 := '-100'; 105 := '9'; 107 := '-999'; "
                    "108 := '450'; 109 := '-99999'; 128 := '10'; 129 := '80'; OK"));
    const VariableAlteration& v = records.variable.applied;
    EXPECT_EQ(v.colour.redMin, -100);
    EXPECT_EQ(v.colour.blueMax, 9);
    EXPECT_EQ(v.sizeMax.Value(), -999.0);
    EXPECT_EQ(v.angleMin.Value(), Real48(450 * DegToRad).Value());
    EXPECT_EQ(v.angleMax.Value(), Real48(-99999 * DegToRad).Value());
    // Controls 128 and 129 are pair 4, the slope, whose bounds are converted to radians.
    EXPECT_EQ(v.bounds[4].lower.Value(), Real48(10 * DegToRad).Value());
    EXPECT_EQ(v.bounds[4].upper.Value(), Real48(80 * DegToRad).Value());
    // The other attributes' bounds stay in percent.
    EXPECT_EQ(v.bounds[0].upper.Value(), 100.0);
    // Follows from the click on 204, the fifth button.
    EXPECT_EQ(v.Attribute(), StrokeAttribute::Slope);
    Run(Which::Variable, "Cancel");
    EXPECT_TRUE(Checked(204));
    EXPECT_FALSE(Checked(200));
    EXPECT_EQ(Shown(109), "-99999");
}

// Six characters: the whole range of the orientation increments can be typed.
TEST_F(StrokeEditDialog, OrientationIncrementsTakeFiveDigitsAndASign) {
    ASSERT_TRUE(Run(Which::Variable, "108 := '-99999'; 109 := '99999'; OK"));
    EXPECT_EQ(records.variable.entered.angleMin, -99999);
    EXPECT_EQ(records.variable.entered.angleMax, 99999);
}

// Without an OK, neither the entered numbers nor the applied values change, and the outline record
// stays as it was too.
TEST_F(StrokeEditDialog, CancelKeepsEverything) {
    ASSERT_FALSE(Run(Which::Uniform, "100 := '50'; Cancel"));
    EXPECT_EQ(records.uniform.entered.size, 0);
    EXPECT_EQ(records.uniform.applied.size.Value(), 0.0);
    ASSERT_FALSE(Run(Which::Outline, "100 := '3'; Cancel"));
    EXPECT_EQ(records.outline.addRemove, 0);
}

// A script for the variable dialog and the messages it must bring up, in order. An empty list
// means that the OK is accepted.
struct PairCase {
    const char* name;
    const char* script;
    std::vector<std::string> messages;
};

// GoogleTest calls this to show a failing case by its name instead of its raw bytes.
void PrintTo(const PairCase& c, std::ostream* os) {
    *os << c.name;
}

const char* const kPair = "Maximum value must be greater than minimum value";

class AlterVariableChecks : public StrokeEditDialog,
                            public ::testing::WithParamInterface<PairCase> {};

// Each script sets 100, the red minimum, to 5. An applied record therefore changes colour and an
// untouched one does not, which shows whether the OK got through.
TEST_P(AlterVariableChecks, RefuseBoundsThatDoNotRise) {
    const PairCase& c = GetParam();
    const bool closed = Run(Which::Variable, c.script);
    EXPECT_EQ(MessageTexts(), c.messages);
    EXPECT_EQ(closed, c.messages.empty());
    for (const auto& m : desktop.Messages()) {
        EXPECT_EQ(m.caption, "Data error");
        EXPECT_EQ(m.icon, MessageIcon::Exclamation);
    }
    // A refused OK applies nothing.
    EXPECT_EQ(records.variable.applied.ChangesColour(), closed);
}

// Equal bounds are refused like falling ones. The slope case types just the lower bound, 90, which
// meets the default upper bound of 90. In the last case 7 and 7 fail as a pair, and 100000 fits
// the six characters of its field but is one above the limit, so a single OK brings two messages.
INSTANTIATE_TEST_SUITE_P(
    Cases, AlterVariableChecks,
    ::testing::Values(PairCase{"LengthEqual", "100 := '5'; 120 := '50'; 121 := '50'; OK", {kPair}},
                      PairCase{"SpeedFalling", "100 := '5'; 122 := '60'; 123 := '50'; OK", {kPair}},
                      PairCase{"SlopeNinetyNinety", "100 := '5'; 128 := '90'; OK", {kPair}},
                      PairCase{"CurvatureRising", "100 := '5'; 126 := '10'; 127 := '11'; OK", {}},
                      // The pairs are checked first, then the fields.
                      PairCase{"PairThenField",
                               "100 := '5'; 124 := '7'; 125 := '7'; 109 := '100000'; OK",
                               {kPair, "Number must be between -99999 and 99999"}}),
    [](const auto& info) { return std::string(info.param.name); });

// Unlike a plain Cancel, a refused OK has already stored the entered numbers, even the pair that
// failed. They come back in the next run, while the applied values are not touched.
TEST_F(StrokeEditDialog, ARefusedOkLeavesWhatItReadForNextTime) {
    ASSERT_FALSE(Run(Which::Variable, "100 := '33'; 120 := '50'; 121 := '50'; OK"));
    Run(Which::Variable, "Cancel");
    EXPECT_EQ(Shown(100), "33");
    EXPECT_EQ(Shown(120), "50");
}

} // namespace
} // namespace zolt
