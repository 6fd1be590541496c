#include "TextFixture.h"
#include "io/DrawingFile.h"

#include <filesystem>
#include <string>
#include <unistd.h>

namespace zolt::testing {
namespace {

using namespace commands;

// Worked by hand in the first face's 8 x 16 cells (external leading 2): the
// caret is 16 high, so a click at (100, 58) starts the line at (100, 50).
TEST_F(TextEditorTest, TypingBackspaceAndEnterMakeOneTextLineAndMoveTheCaretDown) {
    ClickText({100, 58});
    EXPECT_TRUE(state.textEntryActive);
    EXPECT_TRUE(Win().CaretVisible());
    EXPECT_EQ(Win().CaretPosition(), (IntPoint{100, 50}));

    Type(U"ab");
    EXPECT_EQ(Win().CaretPosition(), (IntPoint{116, 50}));
    Win().ClearInvalidations();
    Type(U"\b");
    // The last character's cell and a fifth of it more.
    ASSERT_EQ(Win().Invalidations().size(), 1u);
    EXPECT_EQ(Win().Invalidations()[0].area, (IntRect{108, 50, 118, 66}));
    EXPECT_TRUE(Win().Invalidations()[0].erase);
    EXPECT_EQ(Win().CaretPosition(), (IntPoint{108, 50}));
    Type(U"c");
    EXPECT_EQ(editor.Drawing().Count(), 0); // nothing is in the drawing yet

    // Each character alone, after those shown, transparent, in the current
    // font and colour.
    const std::vector<DrawnFigure> typed = TypedTexts();
    ASSERT_EQ(typed.size(), 3u);
    const std::pair<std::string, IntPoint> expected[] = {
        {"a", {100, 50}}, {"b", {108, 50}}, {"c", {108, 50}}};
    for (std::size_t i = 0; i < typed.size(); ++i) {
        EXPECT_EQ(typed[i].text, expected[i].first);
        EXPECT_EQ(typed[i].points[0], expected[i].second);
        EXPECT_TRUE(typed[i].transparentBackground);
        EXPECT_EQ(typed[i].font, Entry().current.font);
        EXPECT_EQ(typed[i].textColour, Entry().current.colour);
    }

    Type(U"\r");
    ASSERT_EQ(editor.Drawing().Count(), 1);
    const TextLine& t = TextLineAt(0);
    EXPECT_EQ(t.GetText(), "ac");
    EXPECT_EQ(Point(t.anchor), (Point{100, 50}));
    EXPECT_EQ(t.bounds, (RealRect{100, 50, 116, 66}));
    EXPECT_EQ(t.font, Entry().current.font);
    EXPECT_FALSE(t.IsTrueType()); // the first face is not TrueType
    EXPECT_TRUE(t.IsSelected());
    EXPECT_TRUE(editor.File().modified);
    EXPECT_EQ(host.items[kUndo], false);
    // One line lower: the cell height and the external leading.
    EXPECT_EQ(Win().CaretPosition(), (IntPoint{100, 68}));
    EXPECT_TRUE(Entry().line.empty());
    EXPECT_TRUE(state.textEntryActive); // typing goes on in the next line
}

TEST_F(TextEditorTest, EnterOnAnEmptyLineMakesNothingAndStaysPut) {
    ClickText({100, 58});
    Type(U"\r\r");
    EXPECT_EQ(editor.Drawing().Count(), 0);
    EXPECT_EQ(Win().CaretPosition(), (IntPoint{100, 50}));
    EXPECT_EQ(Entry().start, (IntPoint{100, 50}));
    Type(U"\b");
    EXPECT_TRUE(Win().Invalidations().empty());
}

// A line takes as many characters as a text line keeps, so what is shown
// is what is kept.
TEST_F(TextEditorTest, ALineTakes150CharactersAndShowsNoMore) {
    ClickText({10, 10});
    Type(std::u32string(200, U'x'));
    EXPECT_EQ(TypedTexts().size(), 150u);
    EXPECT_EQ(Win().CaretPosition().x, 10 + 150 * 8);
    Type(U"\r");
    EXPECT_EQ(TextLineAt(0).GetText(), std::string(150, 'x'));
}

TEST_F(TextEditorTest, OnlyPrintableCharactersOfTheWindowsSetAreTyped) {
    ClickText({10, 10});
    Type(U"a\tb\x01\x7F\u0394c\u20AC\x1B\n");
    std::string shown;
    for (const DrawnFigure& f : TypedTexts())
        shown += f.text;
    EXPECT_EQ(shown, "abc\x80");
    Type(U"\r");
    EXPECT_EQ(TextLineAt(0).GetText(), "abc\x80");
}

// The fakes' italic fonts lean 2 pixels, which every extent holds once: so
// the second and later characters start 2 pixels left of the extent before
// them, where the whole line would draw them.
TEST_F(TextEditorTest, ItalicCharactersStartAtTheirAdvanceNotAfterTheLean) {
    Entry().current.font.italic = 1;
    ClickText({100, 58});
    std::vector<int> carets;
    for (const char32_t c : std::u32string_view(U"abc")) {
        editor.Character(c);
        carets.push_back(Win().CaretPosition().x);
    }
    std::vector<int> starts;
    for (const DrawnFigure& f : TypedTexts())
        starts.push_back(f.points[0].x);
    EXPECT_EQ(starts, (std::vector<int>{100, 108, 116}));
    EXPECT_EQ(carets, (std::vector<int>{110, 116, 124}));
}

TEST_F(TextEditorTest, TheTextLineLandsInTheDrawingAtTheScrolledPosition) {
    Win().SetScrollPosition({1, 2});
    ClickText({100, 58});
    Type(U"a\r");
    EXPECT_EQ(Point(TextLineAt(0).anchor), (Point{150, 150}));
    EXPECT_EQ(Win().CaretPosition(), (IntPoint{100, 68}));
}

// A press with any tool ends the line (through the host); another click of
// the text tool first completes the line it interrupts.
TEST_F(TextEditorTest, AnotherClickCompletesTheLineAndStartsANewOne) {
    ClickText({100, 58});
    Type(U"one");
    editor.ChooseTool(ToolKind::Pointer); // choosing a tool ends nothing
    Type(U"!");
    ClickText({300, 208});
    ASSERT_EQ(editor.Drawing().Count(), 1);
    EXPECT_EQ(TextLineAt(0).GetText(), "one!");
    EXPECT_EQ(Win().CaretPosition(), (IntPoint{300, 200}));
    Type(U"two\r");
    ASSERT_EQ(editor.Drawing().Count(), 2);
    EXPECT_FALSE(editor.Drawing().At(0).IsSelected());
    EXPECT_EQ(Point(TextLineAt(1).anchor), (Point{300, 200}));
}

TEST_F(TextEditorTest, EndOfTextCompletesTheLineAndStopsTyping) {
    ClickText({100, 58});
    Type(U"abc");
    editor.EndText();
    EXPECT_FALSE(state.textEntryActive);
    EXPECT_FALSE(Win().CaretVisible());
    ASSERT_EQ(editor.Drawing().Count(), 1);
    EXPECT_EQ(TextLineAt(0).GetText(), "abc");
    Type(U"more");
    EXPECT_EQ(TypedTexts().size(), 3u); // no longer typing
}

TEST_F(TextEditorTest, TheCaretIsAsHighAsTheCurrentFontAndGoesWithTheFocus) {
    EXPECT_EQ(Win().CaretSize(), (IntSize{2, 16}));
    EXPECT_FALSE(Win().CaretVisible()); // shown only while typing
    ClickText({10, 10});
    editor.FocusLost();
    EXPECT_FALSE(Win().CaretVisible());
    Entry().current.font.height = 30;
    editor.FocusGained();
    EXPECT_EQ(Win().CaretSize(), (IntSize{2, 30}));
}

// "€" is 0x80 in the Windows character set, in the text line and in the
// file.
TEST_F(TextEditorTest, TypedEuroSurvivesTheDrawingFile) {
    ClickText({10, 10});
    Type(U"5 \u20AC\r");
    const auto path = std::filesystem::temp_directory_path() /
                      ("zolt-euro-" + std::to_string(::getpid()) + ".zld");
    ASSERT_FALSE(SaveDrawingFile(path.string(), registry, editor.Drawing()).has_value());
    Drawing loaded;
    ASSERT_FALSE(LoadDrawingFile(path.string(), registry, loaded).has_value());
    std::filesystem::remove(path);
    ASSERT_EQ(loaded.Count(), 1);
    EXPECT_EQ(loaded.At(0).GetText(), "5 \x80");
    EXPECT_EQ(loaded.At(0).GetFont(), TextLineAt(0).font);
}

} // namespace
} // namespace zolt::testing
