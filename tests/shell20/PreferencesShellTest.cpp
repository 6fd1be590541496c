/*
 * Follows the preferences from the stored file through program start and the Preferences dialog to
 * their effect on the Edit menu. The start-up tests build their own desktop, host and application,
 * because the stored values must be in place before Start reads them. The others use the fixture's
 * running program and change the preferences by script.
 */
#include "Shell20Fixture.h"

namespace zolt::testing {
namespace {

TEST(Preferences20Test, TheProgramStartsWithThePreferencesFile) {
    ScriptedDesktop desktop;
    desktop.preferences.values = {{"undoSteps", "12"}};
    FakeFrameHost host{Menu20()};
    Application20 app{host, desktop};
    // The frame must be connected before Start, which already opens a first drawing window through
    // the host.
    host.SetHandler(&app.Frame());
    app.Start({});
    EXPECT_EQ(app.GetPreferences().undoSteps, 12);
    EXPECT_TRUE(desktop.Messages().empty());
}

TEST(Preferences20Test, ADamagedFileIsToldOnceAndTheProgramStartsWithTheDefaults) {
    ScriptedDesktop desktop;
    desktop.preferences.values = {{"undoSteps", "12"}};
    // A reported problem outweighs the values: the 12 above is ignored and the defaults are used
    // whole.
    desktop.preferences.readProblem = "it is damaged";
    FakeFrameHost host{Menu20()};
    Application20 app{host, desktop};
    host.SetHandler(&app.Frame());
    app.Start({});
    EXPECT_EQ(app.GetPreferences(), Preferences{});
    EXPECT_EQ(host.ChildCount(), 1);
    ASSERT_EQ(desktop.Messages().size(), 1u);
    EXPECT_EQ(desktop.Messages()[0].caption, "ZOLT");
    EXPECT_NE(desktop.Messages()[0].text.find("(it is damaged)"), std::string::npos);
}

TEST_F(Shell20Test, PreferencesIsTheLastItemOfTheEditMenuAfterASeparator) {
    const MenuTemplate menu = Menu20(); // kept: the item refers into it
    const MenuItemTemplate& edit = menu.popups[1];
    ASSERT_EQ(edit.text, "&Edit");
    // Guards the next line, where size() - 2 would wrap around on a shorter menu.
    ASSERT_GE(edit.items.size(), 2u);
    EXPECT_TRUE(edit.items[edit.items.size() - 2].separator);
    EXPECT_EQ(edit.items.back().id, commands::kPreferences);
    EXPECT_EQ(edit.items.back().text, "Pr&eferences...");
}

TEST_F(Shell20Test, PreferencesTakesEffectForTheProgramAndIsKept) {
    desktop.QueueDialogScript("100 := '10'; OK");
    host.SendCommand(commands::kPreferences);
    ASSERT_EQ(desktop.Dialogs().size(), 1u);
    EXPECT_TRUE(desktop.Dialogs()[0].owned);
    EXPECT_EQ(app.GetPreferences().undoSteps, 10);
    // An accepted OK also writes the value back to the store, as text.
    EXPECT_EQ(desktop.preferences.values.at("undoSteps"), "10");

    // Without a drawing window, too.
    host.SendCommand(commands::kCloseAll);
    ASSERT_EQ(host.ChildCount(), 0);
    desktop.QueueDialogScript("100 := '4'; OK");
    host.SendCommand(commands::kPreferences);
    EXPECT_EQ(app.GetPreferences().undoSteps, 4);
}

TEST_F(Shell20Test, RedoIsInTheMenuOnlyWithMoreThanOneStep) {
    const MenuTemplate menu = Menu20();
    const MenuItemTemplate& edit = menu.popups[1];
    EXPECT_EQ(edit.items[1].id, commands::kRedo);
    EXPECT_EQ(edit.items[1].text, "&Redo\tCtrl+Y");
    EXPECT_FALSE(host.IsMenuItemShown(commands::kRedo));

    desktop.QueueDialogScript("100 := '10'; OK");
    host.SendCommand(commands::kPreferences);
    // Raising the steps shows the item at once, without a restart. Shown and enabled are separate:
    // it stays grey until something has been undone.
    EXPECT_TRUE(host.IsMenuItemShown(commands::kRedo));
    EXPECT_FALSE(host.IsMenuItemEnabled(commands::kRedo));
    DrawStroke();
    EXPECT_TRUE(host.IsMenuItemEnabled(commands::kUndo));
    host.SendCommand(commands::kUndo);
    EXPECT_EQ(Active().Drawing().Count(), 0);
    EXPECT_FALSE(host.IsMenuItemEnabled(commands::kUndo));
    EXPECT_TRUE(host.IsMenuItemEnabled(commands::kRedo));
    host.SendCommand(commands::kRedo);
    EXPECT_EQ(Active().Drawing().Count(), 1);

    // Going back to a single step hides the item again, even though the program has just redone a
    // stroke.
    desktop.QueueDialogScript("100 := '1'; OK");
    host.SendCommand(commands::kPreferences);
    EXPECT_FALSE(host.IsMenuItemShown(commands::kRedo));
}

} // namespace
} // namespace zolt::testing
