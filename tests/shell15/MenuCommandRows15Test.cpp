#include "shell15/Application15.h"
#include "shell15/Commands15.h"
#include "shell15/window/MainWindow15.h"
#include "support/MenuItems.h"

#include <gtest/gtest.h>
#include <string>

namespace zolt::testing {
namespace {

class MenuItemRows15 : public ::testing::TestWithParam<MenuItemCase> {};

// A command is one row in one table: the main window's own or the editor's.
// An item no row answers does nothing; a second row would never be reached
// (the window's own table is read first).
TEST_P(MenuItemRows15, ExactlyOneTableRowAnswersTheItem) {
    const int id = GetParam().id;
    const CommandTable editor = MakeCommands15();
    const CommandTableFor<MainWindow15> window = MainWindow15::WindowCommands();
    EXPECT_EQ(int(editor.Has(id)) + int(window.Has(id)), 1)
        << "editor's table " << editor.Has(id) << ", window's table " << window.Has(id);
}

INSTANTIATE_TEST_SUITE_P(Menu15, MenuItemRows15,
                         ::testing::ValuesIn(CommandItems(Application15::Menu())),
                         MenuItemCaseName);

// And the other way round: no row waits for an item the menu does not have.
TEST(CommandRows15, EveryRowAnswersAMenuItem) {
    for (const int id : MakeCommands15().Ids())
        EXPECT_TRUE(IsMenuCommand(Application15::Menu(), id)) << "editor's row " << id;
    for (const int id : MainWindow15::WindowCommands().Ids())
        EXPECT_TRUE(IsMenuCommand(Application15::Menu(), id)) << "window's row " << id;
}

TEST(CommandRows15, EveryHotKeySendsAMenuItemsCommand) {
    for (const AcceleratorTemplate& key : Application15::HotKeys())
        EXPECT_TRUE(IsMenuCommand(Application15::Menu(), key.command))
            << "hot key for " << key.command;
}

} // namespace
} // namespace zolt::testing
