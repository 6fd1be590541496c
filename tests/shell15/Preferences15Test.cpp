/*
 * Runs the 1.5 edition against scripted fakes to check how its preferences are read at start,
 * edited through the Preferences dialog and stored again. The first test builds its own desktop
 * and application, since it has to plant values or a read failure before Start runs; the other two
 * use the fixture's started application. Those queue a dialog script first and then send the menu
 * command, because the dialog takes its answers from the queue. The undo step count is the value
 * followed throughout, up to its effect on panel changes.
 */
#include "Shell15Fixture.h"
#include "resources/Menu15.h"

namespace zolt::testing {
namespace {

TEST(Preferences15Test, TheProgramStartsWithThePreferencesFileOrTellsWhyNot) {
    ScriptedDesktop desktop;
    desktop.preferences.values = {{"undoSteps", "12"}};
    {
        // The inner scope ends the first application before a second one starts on the same
        // desktop.
        FakeMainWindowHost host{Application15::Menu()};
        Application15 app{host, desktop};
        ASSERT_TRUE(app.Start(std::nullopt));
        EXPECT_EQ(app.GetPreferences().undoSteps, 12);
        EXPECT_TRUE(desktop.Messages().empty());
    }
    // The value 12 is still planted, yet the second start ends up with plain defaults: a read
    // problem makes the start ignore the values and show one message, but Start still succeeds.
    desktop.preferences.readProblem = "it is a folder, not a file";
    FakeMainWindowHost host{Application15::Menu()};
    Application15 app{host, desktop};
    ASSERT_TRUE(app.Start(std::nullopt));
    EXPECT_EQ(app.GetPreferences(), Preferences{});
    ASSERT_EQ(desktop.Messages().size(), 1u);
    EXPECT_NE(desktop.Messages()[0].text.find("(it is a folder, not a file)"), std::string::npos);
}

TEST_F(Shell15Test, PreferencesEndsTheEditMenuAndIsKept) {
    const MenuTemplate menu = Menu15(); // kept: the item refers into it
    const MenuItemTemplate& edit = menu.popups[1];
    ASSERT_EQ(edit.text, "&Edit");
    EXPECT_TRUE(edit.items[edit.items.size() - 2].separator);
    EXPECT_EQ(edit.items.back().id, commands15::kPreferences);

    desktop.QueueDialogScript("100 := '10'; OK");
    host.SendCommand(commands15::kPreferences);
    ASSERT_EQ(desktop.Dialogs().size(), 1u);
    EXPECT_EQ(desktop.Dialogs()[0].name, "PREFERENCES");
    EXPECT_EQ(app.GetPreferences().undoSteps, 10);
    EXPECT_EQ(desktop.preferences.values.at("undoSteps"), "10");
}

// With ten undo steps a panel change is a step: Undo and Redo walk it, and
// Redo is in the menu only then.
TEST_F(Shell15Test, PanelChangesAreStepsOfTheHistory) {
    EXPECT_FALSE(host.IsMenuItemShown(commands15::kRedo));
    desktop.QueueDialogScript("100 := '10'; OK");
    host.SendCommand(commands15::kPreferences);
    EXPECT_TRUE(host.IsMenuItemShown(commands15::kRedo));
    const DrawingObject& stroke = AddStroke({300, 300, 400, 400}, true);
    // A copy, because the shrink below changes the bounds that the reference leads to.
    const RealRect before = stroke.bounds;
    HoldButton(5, 2); // shrink
    const RealRect shrunk = Main().Editor().Drawing().At(0).bounds;
    ASSERT_LT(shrunk.right - shrunk.left, before.right - before.left);

    host.SendCommand(commands15::kUndo);
    // Compared for exact equality: Undo brings back the old bounds themselves, with no rounding
    // left over from scaling down and up.
    EXPECT_EQ(Main().Editor().Drawing().At(0).bounds, before);
    EXPECT_TRUE(host.IsMenuItemEnabled(commands15::kRedo));
    host.SendCommand(commands15::kRedo);
    EXPECT_EQ(Main().Editor().Drawing().At(0).bounds, shrunk);
    EXPECT_FALSE(host.IsMenuItemEnabled(commands15::kRedo));
}

} // namespace
} // namespace zolt::testing
