#include "shell20/Application20.h"
#include "shell20/frame/Commands20.h"
#include "shell20/frame/FrameWindow.h"
#include "support/MenuItems.h"

#include <gtest/gtest.h>
#include <string>

namespace zolt::testing {
namespace {

class MenuItemRows : public ::testing::TestWithParam<MenuItemCase> {};

// A command is one row in one table: the drawing window answers it from the
// editor's table, or the frame from its own. An item no row answers does
// nothing; a second row would never be reached (the drawing window is asked
// first).
TEST_P(MenuItemRows, ExactlyOneTableRowAnswersTheItem) {
    const int id = GetParam().id;
    const CommandTable editor = MakeCommands20();
    const CommandTableFor<FrameWindow> frame = FrameWindow::FrameCommands();
    EXPECT_EQ(int(editor.Has(id)) + int(frame.Has(id)), 1)
        << "editor's table " << editor.Has(id) << ", frame's table " << frame.Has(id);
}

INSTANTIATE_TEST_SUITE_P(Menu20, MenuItemRows,
                         ::testing::ValuesIn(CommandItems(Application20::Menu())),
                         MenuItemCaseName);

// And the other way round: no row waits for an item the menu does not have.
TEST(CommandRows20, EveryRowAnswersAMenuItem) {
    for (const int id : MakeCommands20().Ids())
        EXPECT_TRUE(IsMenuCommand(Application20::Menu(), id)) << "editor's row " << id;
    for (const int id : FrameWindow::FrameCommands().Ids())
        EXPECT_TRUE(IsMenuCommand(Application20::Menu(), id)) << "frame's row " << id;
}

TEST(CommandRows20, EveryHotKeySendsAMenuItemsCommand) {
    for (const AcceleratorTemplate& key : Application20::HotKeys())
        EXPECT_TRUE(IsMenuCommand(Application20::Menu(), key.command))
            << "hot key for " << key.command;
}

} // namespace
} // namespace zolt::testing
