/*
 * Drives the 2.0 shell's frame window by sending menu commands, clicks and close requests to a
 * scripted host and desktop, then reads back menu states, window counts, messages and the shared
 * editor state. Answers to message boxes, file names and dialog scripts are queued before the
 * command that uses them, because the question is asked while that command runs. Two groups of
 * tests are table-driven: one for the save question when the frame closes, one for the frame's own
 * commands with and without drawing windows. The tool, brushes and paste buffer belong to the
 * application rather than to one window, so several tests check how a second window affects them.
 */
#include "Shell20Fixture.h"
#include "io/DrawingFile.h"

#include <ostream>
#include <string>
#include <vector>

namespace zolt::testing {
namespace {

TEST_F(Shell20Test, StartsWithOneEmptyUntitledWindowAndTheFileSavesGrayed) {
    ASSERT_EQ(host.ChildCount(), 1);
    EXPECT_EQ(ActiveWindow().Title(), "   <untitled>");
    EXPECT_EQ(ActiveWindow().ScrollRange(), (IntSize{20, 20}));
    for (int id : {commands::kSave, commands::kSaveAs, commands::kSavePostScript,
                   commands::kSaveAsPostScript, commands::kPrint, commands::kUndo})
        EXPECT_FALSE(host.IsMenuItemEnabled(id)) << id;
    EXPECT_TRUE(host.IsMenuItemEnabled(commands::kOpen));
    EXPECT_EQ(State().currentTool, ToolKind::Brush);
}

TEST_F(Shell20Test, MenuUpdateEnablesSkewWhateverIsSelected) {
    // Grayed by hand first, so the item can only end up enabled if UpdateMenus enables it. No
    // object exists here, so nothing is selected either.
    host.EnableMenuItem(commands::kSkewTool, false);
    app.FrameLogic().UpdateMenus();
    EXPECT_TRUE(host.IsMenuItemEnabled(commands::kSkewTool));
}

TEST_F(Shell20Test, MenuUpdateFollowsTheSelectionByKind) {
    // A new window starts with the brush tool, so the pointer has to be chosen before a click can
    // select.
    host.SendCommand(commands::kPointerTool);
    AddObject({10, 10, 60, 60});
    // (30, 30) lies inside the object's rectangle from (10, 10) to (60, 60), so the click selects
    // it. The object counts as a stroke: the stroke move is enabled and the shape move is not.
    Click({30, 30});
    EXPECT_TRUE(host.IsMenuItemEnabled(commands::kMoveStrokes));
    EXPECT_FALSE(host.IsMenuItemEnabled(commands::kShapeMove));
    // A click far from the only object drops the selection, which must gray every command that
    // works on selected strokes.
    Click({500, 400});
    for (int id : {commands::kCut, commands::kCopy, commands::kDelete, commands::kAlterUniformly,
                   commands::kAlterVariable, commands::kMoveStrokes, commands::kOutline})
        EXPECT_FALSE(host.IsMenuItemEnabled(id)) << id;
    // The drawing still holds an object.
    EXPECT_TRUE(host.IsMenuItemEnabled(commands::kSave));
    EXPECT_TRUE(host.IsMenuItemEnabled(commands::kToggleAll));

    // Paste follows the shared paste buffer.
    app.PasteBuffer().FreeAll();
    auto copy = std::make_unique<Stroke>();
    ASSERT_TRUE(app.PasteBuffer().Append(std::move(copy)));
    // The stroke was put in the buffer directly, not by a command, so the menus are updated
    // explicitly before Paste is checked.
    app.FrameLogic().UpdateMenus();
    EXPECT_TRUE(host.IsMenuItemEnabled(commands::kPaste));
}

TEST_F(Shell20Test, OpenIsGrayedInTheFileMenuOnlyWithoutDrawingWindows) {
    host.OpenPopup(0);
    EXPECT_TRUE(host.IsMenuItemEnabled(commands::kOpen));
    host.SendCommand(commands::kCloseAll);
    ASSERT_EQ(host.ChildCount(), 0);
    EXPECT_EQ(app.FrameLogic().ActiveDrawingWindow(), nullptr);
    // Opening another popup leaves Open as it was, even with no drawing window left. Only popup 0
    // works out its state again, as the next two lines show.
    host.OpenPopup(1);
    EXPECT_TRUE(host.IsMenuItemEnabled(commands::kOpen));
    host.OpenPopup(0);
    EXPECT_FALSE(host.IsMenuItemEnabled(commands::kOpen));
    // Without a drawing window the Tools commands reach nobody.
    host.SendCommand(commands::kPointerTool);
    EXPECT_EQ(State().currentTool, ToolKind::Brush);
    // New must still work with no drawing window, since it is the way back from this state.
    // Opening popup 0 afterwards enables Open again.
    host.SendCommand(commands::kNew);
    EXPECT_EQ(host.ChildCount(), 1);
    host.OpenPopup(0);
    EXPECT_TRUE(host.IsMenuItemEnabled(commands::kOpen));
}

TEST_F(Shell20Test, SecondWindowResetsToolBrushAndModifiedFlag) {
    DrawStroke();
    host.SendCommand(commands::kNormalBrushComplex);
    host.SendCommand(commands::kPointerTool);
    ASSERT_TRUE(Active().IsModified());
    // The stroke left the first drawing modified, so New asks about it. No lets the command go on
    // without saving.
    desktop.QueueAnswer(MessageAnswer::No);

    host.SendCommand(commands::kNew);

    ASSERT_EQ(host.ChildCount(), 2);
    EXPECT_EQ(State().currentTool, ToolKind::Brush);
    EXPECT_TRUE(app.Brushes().simple);
    EXPECT_FALSE(Active().IsModified());
    EXPECT_TRUE(Active().Editor().File().untitled);
    EXPECT_EQ(State().hoverHandle, -1);
    EXPECT_EQ(ActiveWindow().Title(), "   <untitled>");
    // The question was asked before the new window came.
    ASSERT_EQ(desktop.Messages().size(), 1u);
    EXPECT_EQ(desktop.Messages()[0].text, "Do you want to save?");
    EXPECT_EQ(desktop.Messages()[0].caption, "   <untitled>");
    EXPECT_EQ(desktop.Messages()[0].buttons, MessageButtons::YesNoCancel);
}

TEST_F(Shell20Test, CancelOnTheSaveQuestionStopsNew) {
    DrawStroke();
    desktop.QueueAnswer(MessageAnswer::Cancel);
    host.SendCommand(commands::kNew);
    EXPECT_EQ(host.ChildCount(), 1);
}

// One answer to the save question and what must follow from it. When chooseFile is false no file
// name is queued, so a Save as dialog brought up by Yes ends as cancelled.
struct CloseCase {
    const char* name;
    MessageAnswer answer;
    bool chooseFile; // the Save as dialog that Yes brings up
    bool closes;
    bool saved;
};

class CanCloseChainTest : public Shell20Test, public ::testing::WithParamInterface<CloseCase> {};

TEST_P(CanCloseChainTest, ClosingTheFrameAsksEveryModifiedDrawing) {
    const CloseCase& c = GetParam();
    const std::string path = TempPath(std::string(c.name) + ".zld");
    // A file left by an earlier run would make the exists check below pass or fail for the wrong
    // reason.
    std::filesystem::remove(path);
    DrawStroke();
    desktop.QueueAnswer(c.answer);
    if (c.chooseFile)
        desktop.QueueFileName(path);

    EXPECT_EQ(host.UserClosesFrame(), c.closes);
    EXPECT_EQ(host.quit, c.closes);
    EXPECT_EQ(std::filesystem::exists(path), c.saved);
    ASSERT_FALSE(desktop.Messages().empty());
    EXPECT_EQ(desktop.Messages()[0].text, "Do you want to save?");
    if (c.saved) {
        Drawing reloaded;
        // The load returns something that tests true on failure, so false here means the file was
        // read. The count of 1 is the single stroke drawn above.
        EXPECT_FALSE(LoadDrawingFile(path, ObjectRegistry::Edition20(), reloaded));
        EXPECT_EQ(reloaded.Count(), 1);
        EXPECT_FALSE(Active().IsModified());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Answers, CanCloseChainTest,
    ::testing::Values(CloseCase{"yes", MessageAnswer::Yes, true, true, true},
                      CloseCase{"no", MessageAnswer::No, false, true, false},
                      CloseCase{"cancel", MessageAnswer::Cancel, false, false, false},
                      // Yes, then Cancel in the file dialog: the drawing is
                      // not in a file, so the frame stays.
                      CloseCase{"yes-then-cancel", MessageAnswer::Yes, false, false, false}),
    [](const auto& info) {
        std::string name = info.param.name;
        // GoogleTest does not accept hyphens in parameter names, so "yes-then-cancel" becomes
        // "yesthencancel". The file name in the test keeps the hyphens.
        std::erase(name, '-');
        return name;
    });

TEST_F(Shell20Test, ExitQuitsOnlyWhenEveryWindowAgrees) {
    DrawStroke();
    host.SendCommand(commands::kNew); // answered Yes: Save as, cancelled
    ASSERT_EQ(host.ChildCount(), 1) << "a drawing that was not saved keeps New from running";
    desktop.ClearMessages();

    desktop.QueueAnswer(MessageAnswer::No);
    host.SendCommand(commands::kExit);
    EXPECT_TRUE(host.quit);
}

TEST_F(Shell20Test, ModifiedWindowAsksEvenAfterAnotherWindowCleared) {
    DrawStroke();
    DrawingWindow& first = Active();
    desktop.QueueAnswer(MessageAnswer::No);
    host.SendCommand(commands::kNew); // resets the shared modified flag
    // The first window must remember its own unsaved change although the shared flag was just
    // cleared for the second. Otherwise closing it would lose the stroke without a question.
    ASSERT_TRUE(first.IsModified());
    desktop.ClearMessages();

    desktop.QueueAnswer(MessageAnswer::Cancel);
    EXPECT_FALSE(host.UserClosesChild(first));
    EXPECT_EQ(desktop.Messages().size(), 1u);
    EXPECT_EQ(host.ChildCount(), 2);
}

TEST_F(Shell20Test, CloseAllClosesNoneWhenOneRefuses) {
    DrawStroke();
    desktop.QueueAnswer(MessageAnswer::No);
    host.SendCommand(commands::kNew);
    DrawStroke();
    // Both drawings are modified, so two questions come. The first window agrees and the second
    // refuses, yet both must stay: no window may close until all have agreed.
    desktop.QueueAnswer(MessageAnswer::No);
    desktop.QueueAnswer(MessageAnswer::Cancel);
    host.SendCommand(commands::kCloseAll);
    EXPECT_EQ(host.ChildCount(), 2);
    // The refused attempt left both drawings modified, so each one asks again and needs a fresh
    // answer.
    desktop.QueueAnswer(MessageAnswer::No);
    desktop.QueueAnswer(MessageAnswer::No);
    host.SendCommand(commands::kCloseAll);
    EXPECT_EQ(host.ChildCount(), 0);
    EXPECT_TRUE(app.FrameLogic().DrawingWindows().empty());
}

// What the frame's own commands can do outside the drawing windows.
struct FrameEffects {
    int cascades = 0;
    int tiles = 0;
    int arrangements = 0;
    // The sections of the manual asked for; the 2.0 edition opens it at its top.
    std::vector<std::string> manualSections;

    // Compares all three counters and the section list, so a command that also causes some other
    // effect fails the test.
    friend bool operator==(const FrameEffects&, const FrameEffects&) = default;
    friend void PrintTo(const FrameEffects& e, std::ostream* out) {
        *out << "cascades " << e.cascades << ", tiles " << e.tiles << ", arrangements "
             << e.arrangements << ", manual sections " << e.manualSections.size();
    }
};

struct FrameCommandCase {
    const char* name;
    int command;
    FrameEffects effects;
    bool withoutWindows; // every drawing window closed first
};

// GoogleTest finds this by argument lookup and prints the case readably instead of dumping its
// bytes.
void PrintTo(const FrameCommandCase& c, std::ostream* out) {
    *out << c.name << (c.withoutWindows ? " without windows" : "");
}

class FrameCommands : public Shell20Test, public ::testing::WithParamInterface<FrameCommandCase> {
protected:
    // The counts run from the start of the test, so closing all windows beforehand must not add to
    // them either.
    FrameEffects Effects() const {
        return {host.cascades, host.tiles, host.arrangements, desktop.manualSections};
    }
};

// Each command does its own one thing and nothing else, whether a drawing
// window is active (it passes the command on) or none is open.
TEST_P(FrameCommands, DoTheirOwnThingOnly) {
    const FrameCommandCase& c = GetParam();
    if (c.withoutWindows) {
        host.SendCommand(commands::kCloseAll);
        ASSERT_EQ(host.ChildCount(), 0);
    }
    // Taken after the optional Close all, so the same check covers both an open window and none.
    const int children = host.ChildCount();
    host.SendCommand(c.command);
    EXPECT_EQ(Effects(), c.effects);
    EXPECT_EQ(host.ChildCount(), children);
    EXPECT_TRUE(desktop.Dialogs().empty());
    EXPECT_TRUE(desktop.Messages().empty());
    EXPECT_FALSE(host.quit);
}

std::vector<FrameCommandCase> FrameCommandCases() {
    const FrameCommandCase each[] = {
        {"Cascade", commands::kCascade, {.cascades = 1}, false},
        {"Tile", commands::kTile, {.tiles = 1}, false},
        {"ArrangeIcons", commands::kArrangeIcons, {.arrangements = 1}, false},
        {"ViewManual", commands::kViewManual, {.manualSections = {""}}, false},
    };
    std::vector<FrameCommandCase> cases;
    for (const bool withoutWindows : {false, true}) {
        // Copied by value so the flag can be set for each pass. The false in the rows above is
        // only a placeholder, and four commands in two passes give eight cases.
        for (FrameCommandCase c : each) {
            c.withoutWindows = withoutWindows;
            cases.push_back(c);
        }
    }
    return cases;
}

INSTANTIATE_TEST_SUITE_P(Frame, FrameCommands, ::testing::ValuesIn(FrameCommandCases()),
                         [](const auto& info) {
                             // The suffix keeps the names unique, as GoogleTest requires: "Tile"
                             // and "Tile_WithoutWindows" come from the same row.
                             return std::string(info.param.name) +
                                    (info.param.withoutWindows ? "_WithoutWindows" : "");
                         });

TEST_F(Shell20Test, AboutShowsTheVersionInABoxOfItsOwn) {
    desktop.QueueDialogScript("OK");
    host.SendCommand(commands::kAbout);
    ASSERT_EQ(desktop.Dialogs().size(), 1u);
    const auto& about = desktop.Dialogs()[0];
    EXPECT_EQ(about.name, "ABOUT_BOX");
    EXPECT_EQ(about.caption, "ZOLT - about");
    EXPECT_FALSE(about.owned);
    EXPECT_EQ(about.result, DialogResult::Ok);
    // Stops the test here if the control is missing, because the next line dereferences the
    // pointer.
    ASSERT_NE(about.Control(200), nullptr);
    EXPECT_EQ(about.Control(200)->text, "2.0");
}

TEST_F(Shell20Test, CommandsGoToTheActiveDrawingWindow) {
    host.SendCommand(commands::kPointerTool);
    DrawingWindow& first = Active();
    host.SendCommand(commands::kNew);
    DrawingWindow& second = Active();
    ASSERT_NE(&first, &second);
    // The object goes into the second drawing only. Select all sent while the first window is
    // active must therefore leave it unselected, and the same command selects it once the second
    // is active again.
    AddObject({10, 10, 50, 50});
    host.Activate(first);
    EXPECT_EQ(app.FrameLogic().ActiveDrawingWindow(), &first);
    host.SendCommand(commands::kSelectAll);
    EXPECT_FALSE(second.Drawing().At(0).IsSelected());
    host.Activate(second);
    host.SendCommand(commands::kSelectAll);
    EXPECT_TRUE(second.Drawing().At(0).IsSelected());
    EXPECT_TRUE(host.IsMenuItemEnabled(commands::kCut));
}

} // namespace
} // namespace zolt::testing
