#include "Shell20Fixture.h"
#include "objects/TextLine.h"
#include "shell20/window/DetachedDrawingWindow.h"

#include <functional>
#include <string_view>

namespace zolt::testing {
namespace {

using namespace commands;

class TextEntryShellTest : public Shell20Test {
protected:
    void SetUp() override {
        app.Dialogs().textEntry.LoadFonts(ScriptedDesktop::SampleFontFaces());
        Shell20Test::SetUp();
        Active().FocusGained(); // the caret is made once the window is attached
        Active().Command(kTextTool);
    }

    void Type(std::u32string_view characters) {
        for (const char32_t c : characters)
            Active().Character(c);
    }

    std::string TextOf(DrawingWindow& window, int index) {
        return window.Drawing().At(index).GetText();
    }
};

// The drawing window hands the characters to its editor; a scroll ends
// the line through the frame, which completes it with a 13.
TEST_F(TextEntryShellTest, AScrollCompletesTheLineTypedInTheWindow) {
    Click({40, 40});
    Type(U"Hi \u20AC");
    EXPECT_TRUE(State().textEntryActive);
    EXPECT_TRUE(ActiveWindow().CaretVisible());
    EXPECT_EQ(Active().Drawing().Count(), 0);

    ActiveWindow().SetScrollPosition({0, 1});
    Active().Scrolled(ScrollBar::Vertical, ScrollAction::LineDown);
    ASSERT_EQ(Active().Drawing().Count(), 1);
    EXPECT_EQ(TextOf(Active(), 0), "Hi \x80");
    EXPECT_FALSE(State().textEntryActive);
    EXPECT_FALSE(ActiveWindow().CaretVisible());
    // The new text line is selected: the Text menu follows it.
    for (const int id : {kTextAlter, kTextMove, kTextEdit})
        EXPECT_TRUE(host.IsMenuItemEnabled(id)) << id;
    Type(U"lost");
    EXPECT_EQ(Active().Drawing().Count(), 1);
}

// A zoom, from the View menu or the wheel, ends the line as a scroll does:
// its caret would stay where the old view showed it. Each is tried at 150 %.
TEST_F(TextEntryShellTest, AZoomCompletesTheLineTypedInTheWindow) {
    KeyState ctrl;
    ctrl.control = true;
    const std::function<void()> zooms[] = {
        [&] { host.SendCommand(kZoomIn); },
        [&] { host.SendCommand(kZoomOut); },
        [&] { host.SendCommand(kActualSize); },
        [&] { EXPECT_TRUE(Active().Wheel(1, ctrl)); },
    };
    int typed = 0;
    for (const auto& zoom : zooms) {
        host.SendCommand(kZoomIn);
        Click({40, 40 + 40 * typed});
        Type(U"Hi");
        ASSERT_TRUE(State().textEntryActive) << typed;
        zoom();
        ++typed;
        EXPECT_EQ(Active().Drawing().Count(), typed);
        EXPECT_FALSE(State().textEntryActive) << typed;
        EXPECT_FALSE(ActiveWindow().CaretVisible()) << typed;
        host.SendCommand(kActualSize);
    }
}

TEST_F(TextEntryShellTest, APressOnTheFrameOrWithAnotherToolCompletesTheLine) {
    Click({40, 40});
    Type(U"one");
    Active().NonClientButtonDown();
    EXPECT_EQ(Active().Drawing().Count(), 1);
    EXPECT_FALSE(State().textEntryActive);

    Click({40, 140});
    Type(U"two");
    Active().Command(kPointerTool);
    Type(U"!"); // another tool does not end the line
    Click({400, 400});
    ASSERT_EQ(Active().Drawing().Count(), 2);
    EXPECT_EQ(TextOf(Active(), 1), "two!");
}

// The window that loses the focus to a new one keeps the line typed in it.
TEST_F(TextEntryShellTest, LosingTheFocusCompletesTheLineInItsOwnWindow) {
    DrawingWindow& first = Active();
    Click({40, 40});
    Type(U"kept");
    host.SendCommand(kNew);
    ASSERT_NE(&Active(), &first);
    ASSERT_EQ(first.Drawing().Count(), 1);
    EXPECT_EQ(TextOf(first, 0), "kept");
    EXPECT_EQ(Active().Drawing().Count(), 0);
    EXPECT_FALSE(State().textEntryActive);
}

TEST_F(TextEntryShellTest, TextSetupOnTheMenuSetsTheFontTypedWith) {
    desktop.QueueDialogScript("select 200 3; 100 := '24'; click 111; OK");
    host.SendCommand(kTextSetup);
    Click({40, 40});
    Type(U"x\r");
    ASSERT_EQ(Active().Drawing().Count(), 1);
    const LogicalFont font = Active().Drawing().At(0).GetFont();
    EXPECT_EQ(font.FaceName(), "Serif");
    EXPECT_EQ(font.height, 24);
    EXPECT_EQ(font.weight, 700);
    EXPECT_TRUE(Active().Drawing().At(0).IsTrueType());
}

// A window without a frame (the command line) ends its own text, and on a
// desktop without any face types in the default one.
TEST(DetachedTextEntryTest, TypesInTheDefaultFaceAndEndsItsOwnLines) {
    ScriptedDesktop desktop; // no faces at all
    DetachedDrawingWindow detached(desktop, WorkingOptions{});
    FakeWindow window;
    DrawingWindow& drawing = detached.Get();
    drawing.Attach(window);
    window.SetHandler(&drawing);
    drawing.Editor().ChooseTool(ToolKind::Text);

    window.SetPointer({20, 30});
    drawing.LeftButtonDown({});
    drawing.LeftButtonUp({});
    for (const char32_t c : std::u32string_view(U"bare"))
        drawing.Character(c);
    window.SetPointer({20, 300});
    drawing.LeftButtonDown({}); // ends the line
    drawing.LeftButtonUp({});

    ASSERT_EQ(drawing.Drawing().Count(), 1);
    const DrawingObject& text = drawing.Drawing().At(0);
    EXPECT_EQ(text.GetText(), "bare");
    EXPECT_EQ(text.GetFont().FaceName(), "System");
    EXPECT_EQ(text.GetFont().height, 20);
    EXPECT_FALSE(text.IsTrueType());
}

} // namespace
} // namespace zolt::testing
