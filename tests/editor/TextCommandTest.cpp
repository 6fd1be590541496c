/*
 * Exercises the four text commands (setup, alter, move and edit) by feeding scripts to their
 * dialogs and reading back the fonts, the text lines and what the dialogs remember. Setup changes
 * the current font and chooses the text tool, while the other three work on the selected text
 * lines. Expected sizes can be worked out by hand, because the fakes lay out each character in a
 * cell as wide as the font: "abcd" at width 8 is 32 wide. An entry that is refused leaves its
 * dialog open, so scripts that provoke a refusal go on to end with Cancel.
 */
#include "TextFixture.h"
#include "objects/TextDialogControls.h"

#include <memory>
#include <string>

namespace zolt::testing {
namespace {

using namespace commands;

class TextCommandTest : public TextEditorTest {
protected:
    // A text line laid out on the window, as typing leaves it.
    TextLine& AddText(const std::string& text, IntPoint anchor, bool trueType,
                      const LogicalFont& font, bool selected = true) {
        auto t = std::make_unique<TextLine>();
        t->SetText(text);
        t->SetAnchor(anchor.x, anchor.y);
        t->SetFont(font);
        t->SetTrueType(trueType);
        // Laying out measures the text with its font on the window, so text, font and face kind
        // have to be set before it, and the bounds are computed from the result.
        t->LayOut(Win());
        t->RecomputeBounds();
        t->SetSelected(selected);
        TextLine& added = *t;
        EXPECT_TRUE(editor.Drawing().Append(std::move(t)));
        return added;
    }

    static LogicalFont Font(std::int16_t height, std::int16_t width, std::int16_t weight,
                            const char* face = "Sans") {
        // Fields not set here, such as the turn and italic, keep the defaults of LogicalFont.
        LogicalFont f;
        f.height = height;
        f.width = width;
        f.weight = weight;
        f.SetFaceName(face);
        return f;
    }
};

TEST_F(TextCommandTest, SetupMakesTheChosenFaceTheCurrentFontAndChoosesTheTextTool) {
    // List positions count from 0, so entry 1 is "Sans". Control 100 is the height, 111 chooses
    // bold, 120 is italic, and 102 to 104 are red, green and blue.
    RunWith(kTextSetup, "select 200 1; 100 := '30'; click 111; click 120; 102 := '10'; "
                        "103 := '20'; 104 := '30'; OK");
    const TextSettings& current = Entry().current;
    EXPECT_EQ(current.font.FaceName(), "Sans");
    EXPECT_TRUE(current.trueType);
    EXPECT_EQ(current.font.height, 30);
    EXPECT_EQ(current.font.width, 8); // the average width with width 0
    EXPECT_EQ(current.font.weight, 700);
    EXPECT_EQ(current.font.italic, 1);
    EXPECT_EQ(current.font.underline, 0);
    EXPECT_EQ(current.colour, (Colour{10, 20, 30}));
    EXPECT_EQ(state.currentTool, ToolKind::Text);
    // The caret follows the new font at once: 2 wide and as high as the text, 30.
    EXPECT_EQ(Win().CaretSize(), (IntSize{2, 30}));

    // The dialog shows the faces in list order and, next time, what was
    // entered.
    EXPECT_EQ(LastDialog().Control(200)->items,
              (std::vector<std::string>{"Fixed", "Sans", "Script", "Serif"}));
    RunWith(kTextSetup, "Cancel");
    EXPECT_EQ(LastDialog().Control(100)->text, "30");
    EXPECT_TRUE(LastDialog().Control(111)->checked);
    EXPECT_FALSE(LastDialog().Control(110)->checked);
}

TEST_F(TextCommandTest, SetupWeightsAreNormalBoldOrTheOtherField) {
    // The three choices run one after another in the same editor, so each also has to replace the
    // weight left by the one before.
    const struct {
        const char* script;
        std::int16_t weight;
    } cases[] = {
        {"click 110; OK", 400}, {"click 111; OK", 700}, {"click 112; 101 := '250'; OK", 250}};
    for (const auto& c : cases) {
        RunWith(kTextSetup, c.script);
        EXPECT_EQ(Entry().current.font.weight, c.weight) << c.script;
    }
}

// Italic only for TrueType faces: the box follows the face chosen last.
TEST_F(TextCommandTest, SetupOffersItalicOnlyForTrueTypeFaces) {
    RunWith(kTextSetup, "Cancel");
    EXPECT_FALSE(LastDialog().Control(120)->enabled); // the first face is not TrueType

    // Italic is ticked while "Serif", a TrueType face, is chosen. Going on to "Script" clears and
    // disables the box, so the second click on it has no effect and the font ends up upright.
    RunWith(kTextSetup, "select 200 3; click 120; select 200 2; click 120; OK");
    EXPECT_FALSE(LastDialog().Control(120)->enabled);
    EXPECT_FALSE(LastDialog().Control(120)->checked);
    EXPECT_EQ(Entry().current.font.FaceName(), "Script");
    EXPECT_EQ(Entry().current.font.italic, 0);

    RunWith(kTextSetup, "select 200 1; click 120; OK");
    EXPECT_TRUE(LastDialog().Control(120)->enabled);
    EXPECT_EQ(Entry().current.font.italic, 1);
}

TEST_F(TextCommandTest, AFaceChosenInACancelledSetupStays) {
    RunWith(kTextSetup, "select 200 3; 100 := '44'; Cancel");
    // Choosing a face in the list writes it to the current font at once, along with its TrueType
    // flag. The height is taken over only on OK, so 44 is lost and the remembered value stays 20.
    EXPECT_EQ(Entry().current.font.FaceName(), "Serif");
    EXPECT_TRUE(Entry().current.trueType);
    EXPECT_NE(Entry().current.font.height, 44);
    EXPECT_EQ(state.currentTool, ToolKind::Pointer);
    EXPECT_EQ(dialogs.textSetup.height, 20);
}

// One run of the alter dialog: the font to start from, the script, and the values expected
// afterwards.
struct AlterCase {
    const char* name;
    bool trueType;
    LogicalFont font;
    const char* script;
    std::int16_t height;
    std::int16_t width;
    std::int16_t weight;
    std::int16_t escapement;
    std::uint8_t italic;
    std::uint8_t underline;
};

LogicalFont AlterFont(std::int16_t height, std::int16_t width, std::int16_t weight,
                      std::int16_t escapement = 0, std::uint8_t italic = 0,
                      std::uint8_t underline = 0) {
    LogicalFont f;
    f.SetFaceName("Sans");
    f.height = height;
    f.width = width;
    f.weight = weight;
    f.escapement = escapement;
    // Both angles are set alike so that the whole line and its characters turn together. They
    // count tenths of a degree, so 900 is a quarter turn.
    f.orientation = escapement;
    f.italic = italic;
    f.underline = underline;
    return f;
}

class TextAlter : public TextCommandTest, public ::testing::WithParamInterface<AlterCase> {};

// Worked by hand: the fakes realise a height of 0 as 16 and a width of 0 as
// 8; other sizes as they are asked for.
TEST_P(TextAlter, AddsTheIncrementsWithinTheirLimits) {
    const AlterCase& c = GetParam();
    AddText("abcd", {100, 50}, c.trueType, c.font);
    RunWith(kTextAlter, c.script);
    // No script in these cases picks a face, so the name checked at the end must still be "Sans".
    const LogicalFont& f = TextLineAt(0).font;
    EXPECT_EQ(f.height, c.height);
    EXPECT_EQ(f.width, c.width);
    EXPECT_EQ(f.weight, c.weight);
    EXPECT_EQ(f.escapement, c.escapement);
    // The italic and underline boxes set the style outright instead of adding to it: leaving both
    // unticked turns off what the font had.
    EXPECT_EQ(f.italic, c.italic);
    EXPECT_EQ(f.underline, c.underline);
    EXPECT_EQ(f.FaceName(), "Sans");
}

// Results are held within limits. 32700 + 99 = 32799 would not fit a 16-bit height and stops at
// 32767, 20 - 99 stops at 1, and 700 + 999 stops at 999. A zero in the font means a default, so
// the realised value is the starting point: 0 + 4 gives height 16 + 4 = 20, and weight 0 + 300
// gives 400 + 300 = 700. Even an increment of 0 replaces a default height by 16. Faces that are
// not TrueType ignore the width increment and lose their turn and italic.
INSTANTIATE_TEST_SUITE_P(
    TextCommandTest, TextAlter,
    ::testing::Values(AlterCase{"HeightDownTo1", true, AlterFont(20, 10, 400), "101 := '-99'; OK",
                                1, 10, 400, 0, 0, 0},
                      AlterCase{"DefaultHeightCountsAsRealised", true, AlterFont(0, 10, 400),
                                "101 := '4'; OK", 20, 10, 400, 0, 0, 0},
                      AlterCase{"DefaultHeightUnchanged", false, AlterFont(0, 10, 400), "OK", 16,
                                10, 400, 0, 0, 0},
                      AlterCase{"HeightUpTo32767", true, AlterFont(32700, 10, 400),
                                "101 := '99'; OK", 32767, 10, 400, 0, 0, 0},
                      AlterCase{"WidthFromTheRealisedAverage", true, AlterFont(20, 10, 400),
                                "102 := '5'; OK", 20, 15, 400, 0, 0, 0},
                      AlterCase{"NaturalWidthBecomesTheAverage", true, AlterFont(20, 0, 400),
                                "102 := '2'; OK", 20, 10, 400, 0, 0, 0},
                      AlterCase{"WidthDownTo1", true, AlterFont(20, 10, 400), "102 := '-99'; OK",
                                20, 1, 400, 0, 0, 0},
                      AlterCase{"OtherFacesKeepTheirWidthAndLoseTheirTurn", false,
                                AlterFont(20, 10, 400, 900), "102 := '5'; OK", 20, 10, 400, 0, 0,
                                0},
                      AlterCase{"TrueTypeKeepsItsTurn", true, AlterFont(20, 10, 400, 900), "OK", 20,
                                10, 400, 900, 0, 0},
                      AlterCase{"WeightUpTo999", true, AlterFont(20, 10, 700), "103 := '999'; OK",
                                20, 10, 999, 0, 0, 0},
                      AlterCase{"WeightDownTo1", true, AlterFont(20, 10, 400), "103 := '-999'; OK",
                                20, 10, 1, 0, 0, 0},
                      AlterCase{"DefaultWeightCountsAsRealised", true, AlterFont(20, 10, 0),
                                "103 := '300'; OK", 20, 10, 700, 0, 0, 0},
                      AlterCase{"ItalicForTrueType", true, AlterFont(20, 10, 400),
                                "click 113; click 114; OK", 20, 10, 400, 0, 1, 1},
                      AlterCase{"NoItalicForOtherFaces", false, AlterFont(20, 10, 400),
                                "click 113; OK", 20, 10, 400, 0, 0, 0},
                      AlterCase{"NeitherBoxSwitchesBothOff", true, AlterFont(20, 10, 400, 0, 1, 1),
                                "OK", 20, 10, 400, 0, 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TextCommandTest, AlterTakesTheChosenFaceAndLaysTheTextOutAgain) {
    TextLine& t = AddText("abcd", {100, 50}, false, Font(20, 10, 400, "Fixed"));
    t.colour = {250, 5, 100};
    // Selected along with the text, to show that the command passes over other objects, both in
    // what it changes and in the area it repaints.
    AddStroke({300, 300, 320, 320}, true);
    const RealRect strokeBounds = editor.Drawing().At(1).bounds;
    Win().ClearInvalidations();

    // Control numbers belong to each dialog: here 100 is the face list, 101 the height increment
    // and 104 to 106 the colour increments. The colours stop at the ends of their range: 250 + 10
    // gives 255, 5 - 10 gives 0, and 100 + 5 gives 105.
    RunWith(kTextAlter, "select 100 3; 101 := '10'; 104 := '10'; 105 := '-10'; 106 := '5'; "
                        "click 113; OK");

    const TextLine& altered = TextLineAt(0);
    EXPECT_EQ(altered.font.FaceName(), "Serif");
    EXPECT_TRUE(altered.IsTrueType());
    EXPECT_EQ(altered.font.italic, 1);
    EXPECT_EQ(altered.colour, (Colour{255, 0, 105}));
    // 30 high, 10 wide cells (plus the italic lean of 2): laid out again.
    EXPECT_EQ(altered.bounds, (RealRect{100, 50, 142, 80}));
    EXPECT_EQ(editor.Drawing().At(1).bounds, strokeBounds); // strokes are not text
    EXPECT_TRUE(editor.Undo().IsEnabled());
    EXPECT_TRUE(editor.File().modified);
    // Before and after, grown by 11 pixels.
    EXPECT_EQ(Win().PendingArea(), (IntRect{89, 39, 153, 91}));
}

TEST_F(TextCommandTest, AlterRefusesAnIncrementOutOfRangeAndChangesNothing) {
    AddText("abcd", {100, 50}, true, Font(20, 10, 400));
    // The first OK is refused and the dialog stays up, so the script needs Cancel to close it.
    RunWith(kTextAlter, "101 := '100'; OK; Cancel");
    ASSERT_EQ(desktop.Messages().size(), 1u);
    EXPECT_EQ(desktop.Messages()[0].text, "Number must be between -99 and 99");
    EXPECT_EQ(TextLineAt(0).font.height, 20);
    EXPECT_FALSE(editor.Undo().IsEnabled());
}

// Worked by hand: the outline 100..132 x 50..66 turns a quarter clockwise
// about its middle (116, 58): the anchor (100, 50) goes to (124, 42).
TEST_F(TextCommandTest, MoveShiftsAndTurnsAboutTheMiddleOfTheSelectedText) {
    AddText("abcd", {100, 50}, true, Font(16, 8, 400));
    RunWith(kTextMove, "102 := '90'; OK");
    const TextLine& turned = TextLineAt(0);
    EXPECT_NEAR(turned.anchor.x, 124, 1e-6);
    EXPECT_NEAR(turned.anchor.y, 42, 1e-6);
    // The font counts turns counterclockwise in tenths of a degree, while the dialog takes whole
    // degrees clockwise, so 90 becomes -900.
    EXPECT_EQ(turned.font.escapement, -900);
    // Turned by a quarter about (116, 58), the outline of 32 x 16 becomes 16 x 32: x from 108 to
    // 124 and y from 42 to 74.
    EXPECT_NEAR(turned.bounds.left, 108, 1e-6);
    EXPECT_NEAR(turned.bounds.bottom, 74, 1e-6);
    // The entries go back to 0 after use. Otherwise the next move, which fills in only the shifts,
    // would turn the text again.
    EXPECT_EQ(dialogs.textMove.rotation, 0);

    RunWith(kTextMove, "100 := '10'; 101 := '-5'; OK");
    EXPECT_NEAR(TextLineAt(0).anchor.x, 134, 1e-6);
    EXPECT_NEAR(TextLineAt(0).anchor.y, 37, 1e-6);
    EXPECT_EQ(dialogs.textMove.shiftX, 0);
    EXPECT_EQ(dialogs.textMove.shiftY, 0);
    EXPECT_EQ(LastDialog().Control(102)->text, "0");
}

TEST_F(TextCommandTest, MoveShiftsAreLimitedByTheScreen) {
    AddText("abcd", {100, 50}, true, Font(16, 8, 400));
    // Set before the dialog opens, as its limits come from the screen's width for x and its height
    // for y.
    desktop.screen = {800, 600, 24};
    // 801 is refused for x. The second try corrects it to -800, which is just allowed, and so gets
    // as far as the refusal of 601 for y.
    RunWith(kTextMove, "100 := '801'; OK; 100 := '-800'; 101 := '601'; OK; Cancel");
    ASSERT_EQ(desktop.Messages().size(), 2u);
    EXPECT_EQ(desktop.Messages()[0].text, "Number must be between -800 and 800");
    EXPECT_EQ(desktop.Messages()[1].text, "Number must be between -600 and 600");
}

TEST_F(TextCommandTest, MoveShiftsReachTheScreensEdgesOfFourDigits) {
    AddText("abcd", {100, 50}, true, Font(16, 8, 400));
    desktop.screen = {1280, 1024, 24};
    // The limits themselves are allowed, and the fields have to hold five characters for -1024.
    // The anchor goes to 100 + 1280 = 1380 and 50 - 1024 = -974; a position off the top is
    // accepted.
    RunWith(kTextMove, "100 := '1280'; 101 := '-1024'; OK");
    EXPECT_TRUE(desktop.Messages().empty());
    EXPECT_NEAR(TextLineAt(0).anchor.x, 1380, 1e-6);
    EXPECT_NEAR(TextLineAt(0).anchor.y, -974, 1e-6);
    RunWith(kTextMove, "100 := '-1281'; OK; Cancel");
    ASSERT_EQ(desktop.Messages().size(), 1u);
    EXPECT_EQ(desktop.Messages()[0].text, "Number must be between -1280 and 1280");
}

TEST_F(TextCommandTest, EditStartsFromTheFirstSelectedTextAndSetsEverySelectedOne) {
    AddText("other", {10, 10}, true, Font(16, 8, 400), false);
    // Text lines hold one byte per character in the Windows-1252 set, where E9 is an accented e
    // and 80 is the euro sign. The dialog works in UTF-8, so text is converted on the way in and
    // on the way out.
    AddText("caf\xE9 \x80", {10, 100}, true, Font(16, 8, 400));
    AddText("second", {10, 200}, false, Font(20, 10, 400));
    RunWith(kTextEdit, "100 := 'Hi \xE2\x82\xAC'; OK");
    // The dialog shows the text in its own (UTF-8) characters.
    EXPECT_EQ(desktop.Dialogs().back().name, "TEXT_EDIT");
    EXPECT_EQ(TextLineAt(0).GetText(), "other");
    EXPECT_EQ(TextLineAt(1).GetText(), "Hi \x80");
    EXPECT_EQ(TextLineAt(2).GetText(), "Hi \x80");
    // The three UTF-8 bytes of the euro sign became one character, so the text has 4 cells: 4 * 8
    // = 32 wide here, and 4 * 10 = 40 for the next line, which keeps its own font.
    EXPECT_EQ(TextLineAt(1).bounds, (RealRect{10, 100, 42, 116}));
    EXPECT_EQ(TextLineAt(2).bounds, (RealRect{10, 200, 50, 220}));

    RunWith(kTextEdit, "Cancel");
    EXPECT_EQ(LastDialog().Control(100)->text, "Hi \xE2\x82\xAC");

    // Control characters (a pasted tab or line break) are not kept.
    RunWith(kTextEdit, "100 := 'a\tb\r\nc'; OK");
    // The tab, carriage return and line feed are dropped without a space in their place.
    EXPECT_EQ(TextLineAt(1).GetText(), "abc");
}

TEST_F(TextCommandTest, EditShowsTheFirstSelectedTextInUtf8) {
    AddText("caf\xE9 \x80", {10, 100}, true, Font(16, 8, 400));
    RunWith(kTextEdit, "Cancel");
    // One stored byte can become several: E9 turns into C3 A9, and 80 into E2 82 AC.
    EXPECT_EQ(LastDialog().Control(100)->text, "caf\xC3\xA9 \xE2\x82\xAC");
}

TEST_F(TextCommandTest, EditRefusesATextWithoutACharacterOfTheWindowsSet) {
    AddText("keep", {10, 100}, true, Font(16, 8, 400));
    // Three ways to end up with no character: an empty entry, a Greek capital delta, which the
    // Windows set lacks, and a lone tab, which is dropped as a control character. The check
    // therefore has to come after the conversion.
    RunWith(kTextEdit, "100 := ''; OK; 100 := '\xCE\x94'; OK; 100 := '\t'; OK; Cancel");
    ASSERT_EQ(desktop.Messages().size(), 3u);
    for (const auto& m : desktop.Messages()) {
        EXPECT_EQ(m.text, "Text must have at least 1 character");
        // Each refusal also puts the focus back on the text field.
        EXPECT_EQ(m.focus, 100);
    }
    EXPECT_EQ(TextLineAt(0).GetText(), "keep");
}

// The edit takes no more than a text line keeps: nothing typed is dropped
// without being seen.
TEST_F(TextCommandTest, EditTakesAtMost150Characters) {
    AddText("keep", {10, 100}, true, Font(16, 8, 400));
    // The script presses no button, so the cut from 160 to 150 characters is seen in the field
    // itself.
    RunWith(kTextEdit, "100 := '" + std::string(160, 'y') + "'");
    EXPECT_EQ(LastDialog().Control(100)->text, std::string(150, 'y'));
}

TEST_F(TextCommandTest, AlterMoveAndEditNeedASelectedTextLine) {
    // A selected stroke is not enough for these three commands; setup needs no selection, as it
    // works on the current font.
    AddStroke({10, 10, 30, 30}, true);
    for (const int id : {kTextAlter, kTextMove, kTextEdit})
        EXPECT_FALSE(editor.IsCommandEnabled(id)) << id;
    EXPECT_TRUE(editor.IsCommandEnabled(kTextSetup));
    AddText("t", {10, 100}, true, Font(16, 8, 400));
    for (const int id : {kTextAlter, kTextMove, kTextEdit})
        EXPECT_TRUE(editor.IsCommandEnabled(id)) << id;
}

} // namespace
} // namespace zolt::testing
