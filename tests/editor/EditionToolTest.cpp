/*
 * Checks how the editor treats a tool object handed to it directly instead of one chosen by kind.
 * A recording tool writes down each call it receives as text, and the tests compare that log, in
 * order, with the gestures sent through the editor. The tool also samples the window's cursor
 * during its release, which shows what the editor displays while that call runs.
 */
#include "EditorFixture.h"

#include <algorithm>
#include <string>
#include <vector>

namespace zolt::testing {
namespace {

// A tool a shell keeps for itself: it notes what reached it, and the cursor
// shown while its release runs.
class NotingTool final : public Tool {
public:
    NotingTool(FakeWindow& window, bool waits) : window_(window), waits_(waits) {}

    void Press(IntPoint p, KeyState) override { heard.push_back("press " + Text(p)); }
    void Move(IntPoint p, KeyState) override { heard.push_back("move " + Text(p)); }
    // The cursor has to be read here, inside the call, because the editor shows the tool's own
    // cursor again by the time its release returns to the test.
    void Release(IntPoint p, KeyState) override {
        heard.push_back("release " + Text(p));
        cursorAtRelease = window_.ShownCursor();
    }
    // Every key is noted, but true, meaning the tool used the key, is returned for Escape alone.
    bool KeyDown(Key key) override {
        heard.push_back("key");
        return key == Key::Escape;
    }
    void Cancel() override { heard.push_back("cancel"); }
    void Activate() override { heard.push_back("activate"); }
    void Deactivate() override { heard.push_back("deactivate"); }
    bool ShowsWaitAtRelease() const override { return waits_; }
    CursorId Cursor() const override { return CursorId::HAND; }

    std::vector<std::string> heard;
    CursorId cursorAtRelease = CursorId::None;

private:
    static std::string Text(IntPoint p) { return std::to_string(p.x) + "," + std::to_string(p.y); }

    FakeWindow& window_;
    bool waits_;
};

class EditionToolTest : public EditorTest {
protected:
    // The editor takes positions from the window's pointer, so each one is set before the call
    // that reads it. The release follows without a new position and reports 30,40 again.
    void Gesture() {
        host.window.SetPointer({10, 20});
        editor.Press({});
        host.window.SetPointer({30, 40});
        editor.Move({});
        editor.Release({});
    }
};

TEST_F(EditionToolTest, TakesTheGesturesAndTheCursorUntilAKindIsChosen) {
    NotingTool tool(host.window, true);
    editor.ChooseTool(tool);
    Gesture();
    EXPECT_EQ(editor.ChooseCursor(), CursorId::HAND);
    // The fixture already chose this kind, so choosing it again must still replace the tool object
    // and deactivate it.
    editor.ChooseTool(ToolKind::Pointer); // the kind chosen before
    EXPECT_EQ(tool.heard, (std::vector<std::string>{"activate", "press 10,20", "move 30,40",
                                                    "release 30,40", "deactivate"}));
    EXPECT_EQ(&editor.CurrentTool(), &editor.ToolOf(ToolKind::Pointer));
    Gesture();
    // The second gesture adds nothing to the five entries already noted.
    EXPECT_EQ(tool.heard.size(), 5u);
}

TEST_F(EditionToolTest, KeepsEscapeWhenItUsesIt) {
    NotingTool tool(host.window, true);
    editor.ChooseTool(tool);
    host.window.SetPointer({10, 20});
    editor.Press({});
    editor.KeyDown(Key::Escape);
    // The tool used Escape: the gesture goes on to its release.
    EXPECT_TRUE(state.buttonDown);
    editor.Release({});
    EXPECT_EQ(tool.heard.back(), "release 10,20");
    EXPECT_EQ(std::count(tool.heard.begin(), tool.heard.end(), "cancel"), 0);
}

struct WaitCase {
    const char* name;
    bool waits;
    CursorId shown;
};

class ReleaseCursor : public EditionToolTest, public ::testing::WithParamInterface<WaitCase> {};

TEST_P(ReleaseCursor, IsTheHourglassOnlyForAToolThatWaits) {
    NotingTool tool(host.window, GetParam().waits);
    editor.ChooseTool(tool);
    // Start from a known cursor, so that a tool that does not wait is expected to see the hand
    // during its release.
    host.window.SetCursor(CursorId::HAND);
    Gesture();
    EXPECT_EQ(tool.cursorAtRelease, GetParam().shown);
    EXPECT_EQ(host.window.ShownCursor(), CursorId::HAND);
}

// The lambda turns each case's name into the test's suffix, so names must be unique and hold only
// characters GoogleTest accepts.
INSTANTIATE_TEST_SUITE_P(Tools, ReleaseCursor,
                         ::testing::Values(WaitCase{"Waits", true, CursorId::Wait},
                                           WaitCase{"ShowsNoHourglass", false, CursorId::HAND}),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace zolt::testing
