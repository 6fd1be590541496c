/*
 * Checks how preferences pass between the record in memory, the named texts of the preferences
 * file and the PREFERENCES dialog. The plain conversions in both directions come first, then
 * reading through the desktop, which adds a message for the user, and last the dialog, which
 * changes the record and writes it back. ScriptedDesktop plays both the stored file and the user.
 * The conversion and reading tests start from fresh records, so a value that was not taken shows
 * up as the default. The dialog tests keep one desktop and one record, so a second run within a
 * test starts from what the first left.
 */
#include "editor/preferences/PreferenceFields.h"
#include "editor/preferences/PreferencesCommand.h"
#include "platform/headless/ScriptedDesktop.h"

#include <gtest/gtest.h>
#include <set>
#include <string>

namespace zolt::testing {
namespace {

// What the values of a preferences file give.
struct ValuesCase {
    const char* name;
    SettingsValues values;
    // The expected steps; 1 is the default, so it is also what a refused value leaves.
    std::int32_t undoSteps;
    // The expected return value: false when a known preference has a value that cannot be used. A
    // name that is not known does not count against the file.
    bool allUsed;

    // GoogleTest finds this by the argument's type and prints the row's name in a failure instead
    // of its bytes.
    friend void PrintTo(const ValuesCase& c, std::ostream* out) { *out << c.name; }
};

class PreferenceValuesTest : public ::testing::TestWithParam<ValuesCase> {};

TEST_P(PreferenceValuesTest, GiveTheRecordOrKeepTheDefault) {
    Preferences preferences;
    EXPECT_EQ(TakePreferenceValues(GetParam().values, preferences), GetParam().allUsed);
    EXPECT_EQ(preferences.undoSteps, GetParam().undoSteps);
}

// Both limits, 1 and 1000, are accepted. The text "10 steps" is refused as a whole, not read as
// 10. Lowest and Zero both end with 1 step, so only the return value tells an accepted 1 from a
// refused 0.
INSTANTIATE_TEST_SUITE_P(
    Files, PreferenceValuesTest,
    ::testing::Values(ValuesCase{"Empty", {}, 1, true},
                      ValuesCase{"Fifty", {{"undoSteps", "50"}}, 50, true},
                      ValuesCase{"Lowest", {{"undoSteps", "1"}}, 1, true},
                      ValuesCase{"Highest", {{"undoSteps", "1000"}}, 1000, true},
                      ValuesCase{"Zero", {{"undoSteps", "0"}}, 1, false},
                      ValuesCase{"AboveTheRange", {{"undoSteps", "1001"}}, 1, false},
                      ValuesCase{"NoNumber", {{"undoSteps", "ten"}}, 1, false},
                      ValuesCase{"NumberAndMore", {{"undoSteps", "10 steps"}}, 1, false},
                      ValuesCase{"OtherNamesOnly", {{"laterPreference", "7"}}, 1, true}),
    [](const auto& info) { return std::string(info.param.name); });

// The rows above run under the name Files/PreferenceValuesTest, so this plain test can use the
// bare name without mixing two fixtures in one suite.
TEST(PreferenceValuesTest, AreWhatTheFileIsGivenBack) {
    Preferences preferences;
    preferences.undoSteps = 250;
    preferences.pressureSize = false;
    preferences.tiltTurnsNib = true;
    preferences.steadiness = 42;
    preferences.keepRecoveryCopies = false;
    preferences.recoverySeconds = 600;
    const SettingsValues values = PreferenceValues(preferences);
    // All seven preferences are written, pressureColour too, which was left at its default. Check
    // boxes become 0 or 1.
    EXPECT_EQ(values, (SettingsValues{{"undoSteps", "250"},
                                      {"keepRecoveryCopies", "0"},
                                      {"recoverySeconds", "600"},
                                      {"pressureSize", "0"},
                                      {"pressureColour", "0"},
                                      {"tiltTurnsNib", "1"},
                                      {"steadiness", "42"}}));
    Preferences read;
    EXPECT_TRUE(TakePreferenceValues(values, read));
    // The full circle: a preference that is written but not read back would keep its default here
    // and differ.
    EXPECT_EQ(read, preferences);
}

// The pen input preferences as a file gives them: a check box is 0 or 1,
// the steadiness a whole number from 0 to 100.
struct PenValuesCase {
    const char* name;
    SettingsValues values;
    // Written with pressureSize first and steadiness last, so the defaults are {true, false,
    // false, 0}.
    PenSettings pen;
    bool allUsed;

    friend void PrintTo(const PenValuesCase& c, std::ostream* out) { *out << c.name; }
};

class PenPreferenceValuesTest : public ::testing::TestWithParam<PenValuesCase> {};

TEST_P(PenPreferenceValuesTest, GiveThePenSettingsOrKeepTheDefaults) {
    Preferences preferences;
    EXPECT_EQ(TakePreferenceValues(GetParam().values, preferences), GetParam().allUsed);
    // Compared member by member, so that a failure tells which setting is wrong.
    const PenSettings pen = preferences.Pen();
    const PenSettings& expected = GetParam().pen;
    EXPECT_EQ(pen.pressureSize, expected.pressureSize);
    EXPECT_EQ(pen.pressureColour, expected.pressureColour);
    EXPECT_EQ(pen.tiltTurnsNib, expected.tiltTurnsNib);
    EXPECT_EQ(pen.steadiness, expected.steadiness);
}

// 100 is still accepted, 101 and -1 are not. For a check box 2 is refused and does not count as
// checked.
INSTANTIATE_TEST_SUITE_P(
    Files, PenPreferenceValuesTest,
    ::testing::Values(
        PenValuesCase{"Defaults", {}, {true, false, false, 0}, true},
        PenValuesCase{"EveryOne",
                      {{"pressureSize", "0"},
                       {"pressureColour", "1"},
                       {"tiltTurnsNib", "1"},
                       {"steadiness", "70"}},
                      {false, true, true, 70},
                      true},
        PenValuesCase{"SteadinessAtMost", {{"steadiness", "100"}}, {true, false, false, 100}, true},
        PenValuesCase{"SteadinessTooHigh", {{"steadiness", "101"}}, {true, false, false, 0}, false},
        PenValuesCase{"SteadinessNegative", {{"steadiness", "-1"}}, {true, false, false, 0}, false},
        PenValuesCase{
            "CheckNeitherZeroNorOne", {{"tiltTurnsNib", "2"}}, {true, false, false, 0}, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PreferenceFieldsTest, NameEachPreferenceAndControlOnce) {
    std::set<std::string_view> names;
    std::set<ControlId> controls;
    for (const PreferenceField& field : PreferenceFields()) {
        // The insertion reports false for a name already in the set. A name used twice would make
        // two preferences share one entry in the file, and a control used twice one place in the
        // dialog.
        EXPECT_TRUE(names.insert(field.name).second) << field.name;
        EXPECT_TRUE(controls.insert(field.control).second) << field.control;
    }
}

TEST(ReadPreferencesTest, TakesTheFileOrTellsWhyNot) {
    ScriptedDesktop desktop;
    desktop.preferences.location = "/home/user/.config/zolt/preferences.ini";
    desktop.preferences.values = {{"undoSteps", "20"}};
    Preferences preferences;
    // No message means that there is nothing to tell the user.
    EXPECT_EQ(ReadPreferences(desktop, preferences), std::nullopt);
    EXPECT_EQ(preferences.undoSteps, 20);

    // A damaged file gives nothing, not even what looks sound in it.
    desktop.preferences.readProblem = "it is damaged";
    // A fresh record, because the one above already holds 20. The stored 20 is still there, so the
    // default in this record shows that it was not taken.
    Preferences fromDamaged;
    EXPECT_EQ(ReadPreferences(desktop, fromDamaged),
              "The preferences file /home/user/.config/zolt/preferences.ini could not be read (it "
              "is damaged): the default preferences are used.");
    EXPECT_EQ(fromDamaged, Preferences{});

    // The problem is removed first, so that the message can only come from the value -3.
    desktop.preferences.readProblem.reset();
    desktop.preferences.values = {{"undoSteps", "-3"}};
    Preferences fromBadValue;
    const auto message = ReadPreferences(desktop, fromBadValue);
    ASSERT_TRUE(message);
    EXPECT_NE(message->find("(it holds a value out of range)"), std::string::npos);
    // The message must stay on one line.
    EXPECT_EQ(message->find('\n'), std::string::npos);
    EXPECT_EQ(fromBadValue, Preferences{});

    // A desktop without a file: the defaults, nothing to tell.
    desktop.preferencesStore = nullptr;
    Preferences withoutFile;
    EXPECT_EQ(ReadPreferences(desktop, withoutFile), std::nullopt);
    EXPECT_EQ(withoutFile, Preferences{});
}

class PreferencesDialogTest : public ::testing::Test {
protected:
    // The result tells whether the preferences changed, not whether OK was chosen: OK without a
    // change gives false and still writes the file.
    bool Run(const std::string& script) {
        desktop.QueueDialogScript(script);
        return RunPreferencesDialog(desktop, nullptr, preferences);
    }

    ScriptedDesktop desktop;
    Preferences preferences;
};

TEST_F(PreferencesDialogTest, OkTakesTheStepsAtOnceAndWritesTheFile) {
    EXPECT_TRUE(Run("100 := '50'; OK"));
    ASSERT_EQ(desktop.Dialogs().size(), 1u);
    EXPECT_EQ(desktop.Dialogs()[0].name, "PREFERENCES");
    EXPECT_EQ(desktop.Dialogs()[0].caption, "ZOLT - preferences");
    EXPECT_EQ(preferences.undoSteps, 50);
    // One field was changed, but the file gets every preference, the others with their defaults.
    EXPECT_EQ(desktop.preferences.values, (SettingsValues{{"undoSteps", "50"},
                                                          {"keepRecoveryCopies", "1"},
                                                          {"recoverySeconds", "2"},
                                                          {"pressureSize", "1"},
                                                          {"pressureColour", "0"},
                                                          {"tiltTurnsNib", "0"},
                                                          {"steadiness", "0"}}));

    // The dialog shows what holds now; OK without a change still writes.
    EXPECT_FALSE(Run("OK"));
    EXPECT_EQ(desktop.Dialogs()[1].Control(100)->text, "50");
    // One write for each OK, the unchanged one included.
    EXPECT_EQ(desktop.preferences.writes, 2);
}

TEST_F(PreferencesDialogTest, ThePenInputRowsSetThePenSettings) {
    // Controls 103 to 105 are the three check boxes and 106 is the steadiness. Each is set to
    // something other than its default, so a row tied to no setting would show.
    EXPECT_TRUE(Run("103 := 0; 104 := 1; 105 := 1; 106 := '30'; OK"));
    // This reference is read only up to the next Run, which adds another entry to Dialogs().
    const DialogRun& shown = desktop.Dialogs()[0];
    EXPECT_EQ(shown.Control(103)->control->text, "&Pressure changes the size");
    EXPECT_EQ(shown.Control(104)->control->text, "Pressure changes the &colour");
    EXPECT_EQ(shown.Control(105)->control->text, "&Tilt turns the calligraphic nib");
    EXPECT_EQ(shown.Control(106)->control->maxChars, 3);
    const PenSettings pen = preferences.Pen();
    EXPECT_FALSE(pen.pressureSize);
    EXPECT_TRUE(pen.pressureColour);
    EXPECT_TRUE(pen.tiltTurnsNib);
    EXPECT_EQ(pen.steadiness, 30);
    EXPECT_EQ(desktop.preferences.values.at("steadiness"), "30");
    EXPECT_EQ(desktop.preferences.values.at("pressureColour"), "1");

    // The steadiness takes 0 to 100 and three characters.
    EXPECT_FALSE(Run("106 := '101'; OK; Cancel"));
    EXPECT_EQ(desktop.Messages().back().text, "Number must be between 0 and 100");
    // The 30 accepted before stays; the refused 101 changes nothing.
    EXPECT_EQ(preferences.steadiness, 30);
}

TEST_F(PreferencesDialogTest, CancelAndRefusedNumbersChangeNothing) {
    EXPECT_FALSE(Run("100 := '50'; Cancel"));
    // 0 is refused with the range, and the dialog is then cancelled.
    EXPECT_FALSE(Run("100 := '0'; OK; Cancel"));
    EXPECT_FALSE(Run("100 := '1001'; OK; Cancel"));
    EXPECT_EQ(preferences, Preferences{});
    EXPECT_EQ(desktop.preferences.writes, 0);
    // Three runs but two messages: the first was cancelled before any OK, so its 50 was never
    // checked.
    ASSERT_EQ(desktop.Messages().size(), 2u);
    EXPECT_EQ(desktop.Messages()[0].text, "Number must be between 1 and 1000");
}

TEST_F(PreferencesDialogTest, RecoveryCopiesAreSwitchedAndTheirDelayChecked) {
    // Shown as they hold; 0 and 601 seconds (what the three characters of
    // "6011" leave) are refused with the range.
    EXPECT_FALSE(Run("102 := '0'; OK; 102 := '6011'; OK; Cancel"));
    ASSERT_EQ(desktop.Messages().size(), 2u);
    EXPECT_EQ(desktop.Messages()[1].text, "Number must be between 1 and 600");
    EXPECT_TRUE(desktop.Dialogs()[0].Control(101)->checked);
    // The third character is the last one taken, so 6011 becomes 601, which is still above 600 and
    // is refused.
    EXPECT_EQ(desktop.Dialogs()[0].Control(102)->text, "601") << "three characters at most";

    // The cancelled run left the record as it was, so this one starts again from the defaults and
    // changes both rows.
    EXPECT_TRUE(Run("101 := 0; 102 := '30'; OK"));
    EXPECT_FALSE(preferences.keepRecoveryCopies);
    EXPECT_EQ(preferences.recoverySeconds, 30);
    EXPECT_EQ(desktop.preferences.values.at("keepRecoveryCopies"), "0");
    EXPECT_EQ(desktop.preferences.values.at("recoverySeconds"), "30");
}

TEST_F(PreferencesDialogTest, AFileThatCannotBeWrittenIsToldAndThePreferencesHold) {
    desktop.preferences.location = "/ro/zolt/preferences.ini";
    desktop.preferences.writeFailure = "Read-only file system";
    // True although the write fails, because the record did change: the new value holds in memory
    // and only the message tells that it was not saved.
    EXPECT_TRUE(Run("100 := '3'; OK"));
    EXPECT_EQ(preferences.undoSteps, 3);
    ASSERT_EQ(desktop.Messages().size(), 1u);
    EXPECT_EQ(desktop.Messages()[0].caption, "ZOLT");
    EXPECT_EQ(desktop.Messages()[0].text,
              "The preferences could not be saved in /ro/zolt/preferences.ini (Read-only file "
              "system): they hold until the program ends.");
}

} // namespace
} // namespace zolt::testing
