/*
 * Sends the Options command through the frame host and checks what it does to the open windows.
 * Each test queues a dialog script first, because the dialog runs to its end inside SendCommand,
 * and afterwards reads the recorded dialogs, messages, invalidations and program options. The
 * recordings belong to the fixture and accumulate, so a test clears invalidations before the
 * command it wants to measure.
 */
#include "Shell20Fixture.h"
#include "shell20/BackgroundColours.h"

namespace zolt::testing {
namespace {

using namespace commands;

TEST_F(Shell20Test, OptionsOkWithoutChangesLeavesTheSelectedStrokesAndTheScreenAlone) {
    AddObject({10, 10, 50, 50}).SetSelected(true);
    AddObject({100, 10, 150, 50}).SetSelected(true);
    ActiveWindow().ClearInvalidations();
    desktop.QueueDialogScript("OK");
    host.SendCommand(kOptions);
    ASSERT_EQ(desktop.Dialogs().size(), 1u);
    EXPECT_EQ(desktop.Dialogs()[0].name, "OPTIONS");
    EXPECT_TRUE(ActiveWindow().Invalidations().empty());
    EXPECT_FALSE(Active().IsModified());
}

TEST_F(Shell20Test, OptionsDisplayChangeMarksModifiedAndRepaintsOnlyTheChangedStroke) {
    DrawingObject& first = AddObject({10, 10, 50, 50});
    first.SetSelected(true);
    AddObject({300, 300, 350, 350});
    ActiveWindow().ClearInvalidations();
    // The display step alone: the window as a whole is not repainted.
    desktop.QueueDialogScript("105 := '3'; OK");
    host.SendCommand(kOptions);
    EXPECT_EQ(first.GetDisplayStep(), 3);
    // The second stroke was not selected, so it keeps its step of 1.
    EXPECT_EQ(Active().Drawing().At(1).GetDisplayStep(), 1);
    EXPECT_TRUE(Active().IsModified());
    // Without this check the loop below would pass when nothing was repainted at all.
    ASSERT_FALSE(ActiveWindow().Invalidations().empty());
    for (const FakeWindow::Invalidation& i : ActiveWindow().Invalidations())
        EXPECT_FALSE(i.area.Contains({320, 320}));

    // Frame only changed: the whole window is repainted.
    desktop.QueueDialogScript("click 106; OK");
    host.SendCommand(kOptions);
    EXPECT_TRUE(first.IsFrameOnly());
    EXPECT_TRUE(ActiveWindow().PendingArea().Contains({320, 320}));
}

TEST_F(Shell20Test, OptionsBackgroundColoursEveryWindowAndTheOnesOpenedLater) {
    host.SendCommand(kNew);
    ASSERT_EQ(host.ChildCount(), 2);
    desktop.QueueDialogScript("select 107 33; OK");
    host.SendCommand(kOptions);
    for (WindowHandler* child : host.Children()) {
        EXPECT_EQ(host.WindowOf(*child)->Background(), kBlack);
        EXPECT_TRUE(host.WindowOf(*child)->PendingErase());
    }
    // A window opened after the dialog closed takes the colour too, not only the two that were
    // open.
    host.SendCommand(kNew);
    EXPECT_EQ(ActiveWindow().Background(), kBlack);
}

TEST_F(Shell20Test, OptionsBackgroundChosenWithNoWindowOpenReachesTheNextWindow) {
    host.SendCommand(kCloseAll);
    ASSERT_EQ(host.ChildCount(), 0);
    desktop.QueueDialogScript("select 107 9; OK");
    host.SendCommand(kOptions);
    // With no window to colour, the choice is held in the program's options, where the next kNew
    // picks it up.
    EXPECT_EQ(app.Options().backgroundIndex, 9);
    host.SendCommand(kNew);
    EXPECT_EQ(ActiveWindow().Background(), BackgroundColour(9));
}

TEST_F(Shell20Test, OptionsRefusesADegreeOutsideItsRangeAndKeepsTheDialogOpen) {
    // The first OK is refused for 91, so the script goes on in the same dialog; 45 then passes and
    // is stored in radians, about 0.785.
    desktop.QueueDialogScript("103 := '91'; OK; 103 := '45'; OK");
    host.SendCommand(kOptions);
    ASSERT_EQ(desktop.Messages().size(), 1u);
    EXPECT_EQ(desktop.Messages()[0].text, "Number must be between 1 and 90");
    EXPECT_EQ(desktop.Messages()[0].caption, "Data error");
    EXPECT_EQ(desktop.Messages()[0].focus, 103);
    EXPECT_NEAR(app.Options().angleStep, 45 * DegToRad, 1e-9);
}

TEST_F(Shell20Test, OptionsWaitWhileTheButtonIsHeld) {
    ActiveWindow().SetPointer({50, 50});
    // While this press lasts the command opens no dialog, and the queued OK is not consumed.
    Active().LeftButtonDown({});
    desktop.QueueDialogScript("OK");
    host.SendCommand(kOptions);
    EXPECT_TRUE(desktop.Dialogs().empty());
    Active().LeftButtonUp({});
}

} // namespace
} // namespace zolt::testing
