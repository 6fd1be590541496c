/*
 * Follows numbers and text from what a user types to what a record holds: parsing, refusal
 * messages, and whole dialogs driven by a script. The parse cases form a table in which an empty
 * optional means refusal. The dialog tests share a fixture that binds a record to the sample
 * dialog, queues a script, runs the dialog and leaves the result, the messages and the record to
 * be inspected. The binding writes into the fixture's own record, so a second run in the same test
 * starts from what the first one left there.
 */
#include "model/CheckedDialog.h"
#include "model/DialogMessages.h"
#include "model/NumberText.h"
#include "platform/headless/ScriptedDesktop.h"
#include "support/CommaLocale.h"

#include <gtest/gtest.h>
#include <optional>
#include <ostream>
#include <string>

namespace zolt {
namespace {

struct ParseCase {
    const char* text;
    // An empty optional means that the text must be refused, which keeps a refusal apart from a
    // parsed 0.
    std::optional<std::int32_t> value;
};

// The text spelled out for a test name: "-$10" is "MinusHex10", "  25" is
// "SpaceSpace25", and the value follows ("_Is25", "_IsRefused").
std::string CaseName(const ParseCase& c) {
    // GoogleTest accepts only letters, digits and underscores in a parameter name and needs each
    // name to be unique, so blanks and signs are spelled as words. Text without characters gets a
    // word too, or its name would begin at "_IsRefused".
    std::string name = *c.text == '\0' ? "Empty" : "";
    for (const char* p = c.text; *p != '\0'; ++p) {
        switch (*p) {
        case ' ':
            name += "Space";
            break;
        case '\t':
            name += "Tab";
            break;
        case '$':
            name += "Hex";
            break;
        case '-':
            name += "Minus";
            break;
        case '+':
            name += "Plus";
            break;
        // A new case with another sign, such as a dot, needs its own branch above, because here
        // the character goes into the name unchanged.
        default:
            name += *p; // digits and letters
        }
    }
    if (!c.value)
        return name + "_IsRefused";
    const std::string value = std::to_string(*c.value);
    // A minus is not allowed in the name either: -16 becomes "Minus16", so "-$10" ends up as
    // "MinusHex10_IsMinus16".
    return name + "_Is" + (value[0] == '-' ? "Minus" + value.substr(1) : value);
}

// GoogleTest finds this printer by argument-dependent lookup, so it has to stay in the namespace
// of ParseCase.
void PrintTo(const ParseCase& c, std::ostream* out) {
    *out << '"';
    for (const char* p = c.text; *p != '\0'; ++p)
        *out << (*p == '\t' ? "\\t" : std::string(1, *p));
    *out << "\" -> " << (c.value ? std::to_string(*c.value) : "refused");
}

class NumberTextParse : public ::testing::TestWithParam<ParseCase> {};

TEST_P(NumberTextParse, ReadsWhatANumberFieldHolds) {
    // Comparing the optionals checks refusal and value in one step: a refused text equals only an
    // empty expectation.
    EXPECT_EQ(ParseNumberText(GetParam().text), GetParam().value) << '"' << GetParam().text << '"';
}

// The lowest 32-bit value is written as -2147483647 - 1 because 2147483648 alone does not fit an
// int, and the wider type would be a narrowing error inside the braces. In the long cases the
// position counts: in "00000000000002x" the x is the 15th character and spoils the number, while
// one more zero in front pushes it to the 16th, where it is not read. Twenty nines are cut to
// fifteen, which still exceed 32 bits.
INSTANTIATE_TEST_SUITE_P(
    Cases, NumberTextParse,
    ::testing::Values(
        ParseCase{"25", 25}, ParseCase{"  25", 25}, ParseCase{"\t7", 7},
        ParseCase{"", std::nullopt}, ParseCase{"   ", std::nullopt}, ParseCase{"12a", std::nullopt},
        ParseCase{"25 ", std::nullopt}, ParseCase{"$1F", 31}, ParseCase{"$1f", 31},
        ParseCase{"-$10", -16}, ParseCase{"$", std::nullopt}, ParseCase{"$G", std::nullopt},
        ParseCase{"-", std::nullopt}, ParseCase{"+", std::nullopt}, ParseCase{"+7", 7},
        ParseCase{"-180", -180}, ParseCase{"- 1", std::nullopt}, ParseCase{"1F", std::nullopt},
        ParseCase{"2147483647", 2147483647}, ParseCase{"2147483648", std::nullopt},
        ParseCase{"-2147483648", -2147483647 - 1}, ParseCase{"-2147483649", std::nullopt},
        ParseCase{"$7FFFFFFF", 2147483647}, ParseCase{"$80000000", std::nullopt},
        ParseCase{"99999999999999999999", std::nullopt},
        // Only 15 characters are read: the 16th digit is never seen.
        ParseCase{"0000000000000025", 2}, ParseCase{"00000000000002x", std::nullopt},
        ParseCase{"000000000000002x", 2}),
    [](const auto& info) { return CaseName(info.param); });

TEST(DialogMessages, RangeMessageFillsBothLimitsAsDecimals) {
    EXPECT_EQ(NumberRangeMessage(3, 200), "Number must be between 3 and 200");
    EXPECT_EQ(NumberRangeMessage(-180, 180), "Number must be between -180 and 180");
}

// A user whose locale writes numbers with a decimal comma and groups digits
// with dots still sees and types plain digits.
TEST(DialogMessages, NumbersAreTheSameUnderACommaLocale) {
    testing::CommaLocale comma;
    // Without the locale the checks below would say nothing about commas and dots, so the test
    // reports a skip instead of a pass.
    if (!comma.Active())
        GTEST_SKIP() << testing::CommaLocale::kName << " is not installed";
    EXPECT_EQ(NumberRangeMessage(-32768, 32767), "Number must be between -32768 and 32767");
    EXPECT_EQ(NumberRangeMessage(1000000, 2000000), "Number must be between 1000000 and 2000000");
    EXPECT_EQ(NumberText(-2147483647 - 1), "-2147483648");
    EXPECT_EQ(NumberText(1234567), "1234567");
    EXPECT_EQ(ParseNumberText("1234567"), 1234567);
    // The separators of such a locale are refused outright: "1.234" is read neither as 1234 nor as
    // 1.
    EXPECT_EQ(ParseNumberText("1.234"), std::nullopt);
    EXPECT_EQ(ParseNumberText("1,5"), std::nullopt);
}

// A small dialog: two number fields that form a Min/Max pair, a text field
// and a check box, in this creation order.
DialogTemplate SampleDialog() {
    DialogTemplate d{"SAMPLE", "Sample", 100, 60, {}};
    // Controls are appended in the order of the calls below, and the refusal tests rely on that
    // order. A maximum of 0 is given to the kinds that take no typing.
    auto add = [&](ControlId id, ControlKind kind, std::int32_t maxChars) {
        ControlTemplate c;
        c.id = id;
        c.kind = kind;
        c.maxChars = maxChars;
        d.controls.push_back(c);
    };
    // Three characters are just enough for the upper limit of 100 that the fixture binds to these
    // two fields.
    add(100, ControlKind::NumberEdit, 3);
    add(101, ControlKind::NumberEdit, 3);
    add(110, ControlKind::TextEdit, 200);
    add(120, ControlKind::CheckBox, 0);
    // The fixture binds no record field to the list box or the swatch button; they are there for
    // the behaviour test.
    add(130, ControlKind::ListBox, 0);
    add(140, ControlKind::SwatchButton, 0);
    add(kOkButtonId, ControlKind::PushButton, 0);
    add(kCancelButtonId, ControlKind::PushButton, 0);
    return d;
}

// The defaults pass every check as they stand: both numbers lie in 0 to 100, 10 is below 20 and
// the text is not empty. A refusal in a test therefore comes from what its script typed.
struct SampleRecord {
    std::int32_t minimum = 10;
    std::int32_t maximum = 20;
    std::string text = "hello";
    std::int16_t flag = 0;
};

class CheckedDialogTest : public ::testing::Test {
protected:
    // The binding writes through to the members of the record, so the record must outlive the
    // session.
    CheckedDialog MakeSession(bool withPair) {
        TransferBinding binding;
        binding.Number(100, record.minimum, 0, 100)
            .Number(101, record.maximum, 0, 100)
            .Text(110, record.text)
            .Check(120, record.flag);
        // The pair names the minimum's control first and the maximum's second. The binding is
        // moved into the session, so it must not be used after this statement.
        return withPair ? CheckedDialog(std::move(binding), MinMaxCheck({{100, 101}}))
                        : CheckedDialog(std::move(binding));
    }

    // Builds a new session for each run, while the record and the desktop carry over. The script
    // has to be queued first, since RunDialog comes back only with the final result. If OK is
    // refused and no step follows, that result is Cancel.
    DialogResult Run(const std::string& script, bool withPair = true) {
        CheckedDialog session = MakeSession(withPair);
        desktop.QueueDialogScript(script);
        return desktop.RunDialog(nullptr, dialog, session);
    }

    // Gives the texts in the order shown, so that one comparison checks wording, order and count
    // together.
    std::vector<std::string> MessageTexts() const {
        std::vector<std::string> texts;
        for (const auto& m : desktop.Messages())
            texts.push_back(m.text);
        return texts;
    }

    DialogTemplate dialog = SampleDialog();
    SampleRecord record;
    testing::ScriptedDesktop desktop;
};

TEST_F(CheckedDialogTest, ShowsTheRecordAndTransfersItBackOnOk) {
    EXPECT_EQ(Run("100 := '-5'; OK"), DialogResult::Cancel); // refused: the dialog stays open
    const auto& shown = desktop.Dialogs().front();
    // Only controls that the script left alone can show the record's values; 100 already holds the
    // typed text.
    EXPECT_EQ(shown.Control(101)->text, "20");
    EXPECT_EQ(shown.Control(110)->text, "hello");

    // The leading blank is accepted, 7 is below the maximum of 20, and the click turns the flag
    // from 0 to 1.
    EXPECT_EQ(Run("100 := ' 7'; 110 := 'bye'; click 120; OK"), DialogResult::Ok);
    EXPECT_EQ(record.minimum, 7);
    EXPECT_EQ(record.text, "bye");
    EXPECT_EQ(record.flag, 1);
}

TEST_F(CheckedDialogTest, ARefusedFieldShowsItsMessageAndGetsTheFocusWithItsTextSelected) {
    // Both values are out of range, and the pair check is left out so that only the field checks
    // can speak.
    EXPECT_EQ(Run("101 := '500'; 100 := '-1'; OK", false), DialogResult::Cancel);
    ASSERT_EQ(desktop.Messages().size(), 1u);
    const auto& m = desktop.Messages()[0];
    // The first invalid field in creation order speaks, not the one typed last.
    EXPECT_EQ(m.text, "Number must be between 0 and 100");
    EXPECT_EQ(m.caption, "Data error");
    EXPECT_EQ(m.icon, MessageIcon::Exclamation);
    EXPECT_EQ(m.buttons, MessageButtons::Ok);
    EXPECT_TRUE(m.owned);
    EXPECT_EQ(m.dialog, "SAMPLE");
    EXPECT_EQ(m.focus, 100);
    EXPECT_TRUE(m.focusTextAllSelected);
    // Entered text is left as typed.
    EXPECT_EQ(desktop.Dialogs().back().Control(101)->text, "500");
}

TEST_F(CheckedDialogTest, AnEmptyTextFieldIsRefused) {
    EXPECT_EQ(Run("110 := ''; OK", false), DialogResult::Cancel);
    // This has to be an ASSERT, because the next line reads the first message and must not run on
    // an empty list.
    ASSERT_EQ(MessageTexts(), std::vector<std::string>{"Text must have at least 1 character"});
    EXPECT_EQ(desktop.Messages()[0].focus, 110);
    EXPECT_EQ(record.text, "hello");
}

TEST_F(CheckedDialogTest, OneOkCanShowThePairMessageAndThenOneFieldMessage) {
    // 30 is a valid number for the field but not below the maximum of 20, so the pair check fails.
    // That does not end the OK: the field checks still run and stop at the empty text.
    EXPECT_EQ(Run("100 := '30'; 110 := ''; OK"), DialogResult::Cancel);
    EXPECT_EQ(MessageTexts(),
              (std::vector<std::string>{"Maximum value must be greater than minimum value",
                                        "Text must have at least 1 character"}));
    EXPECT_EQ(desktop.Messages()[1].focus, 110);
}

TEST_F(CheckedDialogTest, EqualMinimumAndMaximumFail) {
    // The comparison is strict, so 20 against 20 fails. Both numbers are within range, so no field
    // message follows.
    EXPECT_EQ(Run("100 := '20'; OK"), DialogResult::Cancel);
    EXPECT_EQ(MessageTexts(),
              std::vector<std::string>{"Maximum value must be greater than minimum value"});
}

TEST_F(CheckedDialogTest, ThePairCheckLeavesEveryValueInTheRecordEvenWhenOkIsRefused) {
    // 50 against 20 fails the pair check, yet by then all the controls have been copied to the
    // record, and the closing Cancel does not undo that.
    EXPECT_EQ(Run("100 := '50'; 110 := 'typed'; click 120; OK; Cancel"), DialogResult::Cancel);
    EXPECT_EQ(record.minimum, 50);
    EXPECT_EQ(record.maximum, 20);
    EXPECT_EQ(record.text, "typed");
    EXPECT_EQ(record.flag, 1);
    // ... and they are what the dialog shows next time.
    Run("Cancel");
    EXPECT_EQ(desktop.Dialogs().back().Control(100)->text, "50");
}

TEST_F(CheckedDialogTest, WithoutAPairCheckARefusedOkTransfersNothing) {
    // 50 is valid by itself, but 999 in the other field holds back the whole transfer, so the
    // minimum stays at 10.
    EXPECT_EQ(Run("100 := '50'; 101 := '999'; OK; Cancel", false), DialogResult::Cancel);
    EXPECT_EQ(record.minimum, 10);
}

TEST_F(CheckedDialogTest, CancelChecksAndTransfersNothing) {
    // On OK the letters and the empty text would be refused, so the absence of messages shows that
    // no check ran.
    EXPECT_EQ(Run("100 := 'abc'; 110 := ''; click 120; Cancel"), DialogResult::Cancel);
    EXPECT_TRUE(desktop.Messages().empty());
    EXPECT_EQ(record.minimum, 10);
    EXPECT_EQ(record.text, "hello");
    EXPECT_EQ(record.flag, 0);
}

TEST_F(CheckedDialogTest, TypingIsCutToTheEditsMaximumLength) {
    // The cut leaves "099" and "012", hence 99 and 12. Uncut, 999 and 123 would be out of range
    // and OK would be refused.
    EXPECT_EQ(Run("101 := '0999'; 100 := '0123'; OK"), DialogResult::Ok);
    EXPECT_EQ(record.minimum, 12);
    EXPECT_EQ(record.maximum, 99);
}

// A behaviour of the kind the text and options dialogs have: it reads a list
// selection into the record and repaints a swatch, or enables a control.
class KeepSelection : public DialogBehaviour {
public:
    // Keeps a reference, so the caller's variable must outlive the session that owns this
    // behaviour.
    explicit KeepSelection(int& index) : index_(index) {}
    void Run(DialogControls& controls) override {
        // The index is stored before the repaint is asked for, so that the swatch is painted from
        // the new selection.
        index_ = controls.SelectedItem(130);
        controls.Repaint(140);
    }

private:
    int& index_;
};

class FillList : public DialogBehaviour {
public:
    void Run(DialogControls& controls) override {
        controls.SetListItems(130, {"a", "b", "c"});
        controls.Enable(110, false);
    }
};

TEST_F(CheckedDialogTest, BehavioursRunAtStartAndWhenControlsAreUsed) {
    // Declared before the session, because both the behaviour and the painter refer to it.
    int chosen = -1;
    CheckedDialog session = MakeSession(true);
    session.OnStart(std::make_unique<FillList>())
        .On(130, ControlEvent::SelectionChanged, std::make_unique<KeepSelection>(chosen))
        .OwnerDrawn(140, [&](int) {
            return Colour{std::uint8_t(chosen), 0, 0};
        });
    desktop.QueueDialogScript("select 130 2; 110 := 'ignored'; Cancel");
    EXPECT_EQ(desktop.RunDialog(nullptr, dialog, session), DialogResult::Cancel);
    EXPECT_EQ(chosen, 2); // kept although the dialog was cancelled
    const auto& run = desktop.Dialogs().back();
    ASSERT_EQ(run.repaints.size(), 1u);
    EXPECT_EQ(run.repaints[0].first, 140);
    // The red part of 2 shows that the painter saw the new selection; painted from the initial -1
    // it would have been 255.
    EXPECT_EQ(run.repaints[0].second, (Colour{2, 0, 0}));
    EXPECT_FALSE(run.Control(110)->enabled);
    EXPECT_EQ(run.Control(110)->text, "hello"); // a disabled edit takes no typing
    // The step is noted as ignored rather than failing the run, because FillList disabled the edit
    // at the start.
    EXPECT_EQ(run.ignoredSteps, std::vector<std::string>{"110 := 'ignored'"});
}

} // namespace
} // namespace zolt
