#include "Shell15Fixture.h"

#include <ostream>
#include <string>

namespace zolt::testing {
namespace {

using namespace commands15;

// Everything a menu command of the 1.5 edition may change that the fakes
// let a test see.
struct Footprint {
    std::string selection; // per object of the drawing, '1' selected, '0' not
    int pasted = 0;        // objects in the paste buffer
    bool selectorsDisplayed = false;
    bool quit = false;
    std::size_t dialogs = 0;
    std::size_t messages = 0;
    std::size_t fileDialogs = 0;
    std::size_t manualViews = 0;
    std::size_t clipboardCopies = 0;
    std::size_t printJobs = 0;
    int printerSetups = 0;

    bool operator==(const Footprint&) const = default;
    friend void PrintTo(const Footprint& f, std::ostream* out) {
        *out << "selection " << f.selection << ", pasted " << f.pasted << ", selectors "
             << f.selectorsDisplayed << ", quit " << f.quit << ", dialogs " << f.dialogs
             << ", messages " << f.messages << ", file dialogs " << f.fileDialogs << ", manual "
             << f.manualViews << ", clipboard " << f.clipboardCopies << ", print jobs "
             << f.printJobs << ", printer setups " << f.printerSetups;
    }
};

struct ModeWaitCase {
    const char* name;
    int command;
    bool waits;                  // does nothing while a panel mode is pending
    bool selectorsShown = false; // the selectors are displayed first
};

void PrintTo(const ModeWaitCase& c, std::ostream* out) {
    *out << c.name;
}

// Every command of the 1.5 menu, and whether it waits while a panel mode is
// pending: those that replace, free or reselect what a mode works on (and
// Options and About) wait; the rest run as ever.
const ModeWaitCase kCases[] = {
    {"New", kNew, true},
    {"Open", kOpen, true},
    {"Save", kSave, false},
    {"SaveAs", kSaveAs, false},
    {"SavePostScript", kSavePostScript, false},
    {"SaveAsPostScript", kSaveAsPostScript, false},
    {"Print", kPrint, false},
    {"PrinterSetup", kPrinterSetup, false},
    {"Exit", kExit, false},
    {"Undo", kUndo, true},
    {"Cut", kCut, true},
    {"Copy", kCopy, false},
    {"CopyToClipboard", kCopyToClipboard, false},
    {"Paste", kPaste, true},
    {"Delete", kDelete, true},
    {"DrawUniformly", kSetupBrushSimple, false},
    {"DrawVariable", kSetupBrushComplex, false},
    {"AlterUniformly", kAlterUniformly, true},
    {"AlterVariable", kAlterVariable, true},
    {"MoveStrokes", kMoveStrokes, true},
    {"Outline", kOutline, true},
    {"TextSetup", kTextSetup, false},
    {"TextAlter", kTextAlter, false},
    {"TextMove", kTextMove, false},
    {"SelectAll", kSelectAll, true},
    {"DeselectAll", kDeselectAll, true},
    {"ToggleAll", kToggleAll, true},
    {"DisplaySelectors", kDisplaySelectors, true},
    {"HideSelectors", kHideSelectors, true, true},
    {"Options", kOptions, true},
    {"ViewManual", kViewManual, false},
    {"About", kAbout, true},
};

class ModeWait : public Shell15Test, public ::testing::WithParamInterface<ModeWaitCase> {
protected:
    // Two strokes, the first selected; two copied (so Paste adds them and
    // Copy leaves one); a third deleted (so Undo brings it back); the drawing
    // counts as saved, so New, Open and Exit ask nothing first.
    void Prepare() {
        DrawingObject& first = AddStroke({300, 300, 310, 310}, false);
        DrawingObject& second = AddStroke({400, 300, 410, 310}, true);
        AddStroke({500, 300, 510, 310}, true);
        Main().Command(kCopy);
        second.SetSelected(false);
        Main().Command(kDelete);
        first.SetSelected(true);
        if (GetParam().selectorsShown)
            Main().Command(kDisplaySelectors);
        Main().Editor().File().modified = false;
        ASSERT_FALSE(Main().Modes().AnyPending());
    }

    void ArmDragMode() {
        Click(ButtonCentre(20));
        ASSERT_TRUE(Main().Modes().AnyPending());
    }

    Footprint Now() {
        Footprint f;
        for (const DrawingObject& object : Main().Editor().Drawing())
            f.selection += object.IsSelected() ? '1' : '0';
        for ([[maybe_unused]] const DrawingObject& object : app.PasteBuffer())
            ++f.pasted;
        f.selectorsDisplayed = Main().SelectorsDisplayed();
        f.quit = host.quit;
        f.dialogs = desktop.Dialogs().size();
        f.messages = desktop.Messages().size();
        f.fileDialogs = desktop.FileRequests().size();
        f.manualViews = desktop.manualSections.size();
        f.clipboardCopies = desktop.clipboardCopies.size();
        f.printJobs = desktop.printJobs.size();
        f.printerSetups = desktop.printerSetups;
        return f;
    }
};

// Without a mode each command leaves a trace the footprint shows, so the
// test below sees whether it ran.
TEST_P(ModeWait, TheCommandShowsWhenNoModeIsPending) {
    Prepare();
    const Footprint before = Now();
    Main().Command(GetParam().command);
    EXPECT_NE(Now(), before);
}

TEST_P(ModeWait, TheCommandWaitsOrRunsWhileAModeIsPending) {
    Prepare();
    ArmDragMode();
    const Footprint before = Now();
    Main().Command(GetParam().command);
    if (GetParam().waits)
        EXPECT_EQ(Now(), before);
    else
        EXPECT_NE(Now(), before);
}

INSTANTIATE_TEST_SUITE_P(Menu15, ModeWait, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace zolt::testing
