#include "platform/MenuTemplate.h"
#include "shell20/Application20.h"
#include "shell20/frame/Commands20.h"
#include "shell20/frame/FrameWindow.h"

#include <algorithm>
#include <cctype>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace zolt::testing {
namespace {

// A command item of the 2.0 menu: its id and its text.
struct MenuItemCase {
    int id = 0;
    std::string text;
};

void AddCommandItems(const std::vector<MenuItemTemplate>& items, std::vector<MenuItemCase>& out) {
    for (const MenuItemTemplate& item : items) {
        if (item.id != 0)
            out.push_back({item.id, item.text});
        AddCommandItems(item.items, out);
    }
}

std::vector<MenuItemCase> CommandItems() {
    std::vector<MenuItemCase> items;
    AddCommandItems(Application20::Menu().popups, items);
    return items;
}

bool IsMenuCommand(int id) {
    const std::vector<MenuItemCase> items = CommandItems();
    return std::ranges::any_of(items, [id](const MenuItemCase& item) { return item.id == id; });
}

// "Item24331_New", "Item201_UndoAltBackSpace": the id and the text's letters.
std::string CaseName(const ::testing::TestParamInfo<MenuItemCase>& info) {
    std::string name = "Item" + std::to_string(info.param.id) + "_";
    for (const char c : info.param.text)
        if (std::isalnum(static_cast<unsigned char>(c)))
            name += c;
    return name;
}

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

INSTANTIATE_TEST_SUITE_P(Menu20, MenuItemRows, ::testing::ValuesIn(CommandItems()), CaseName);

// And the other way round: no row waits for an item the menu does not have.
TEST(CommandRows20, EveryRowAnswersAMenuItem) {
    for (const int id : MakeCommands20().Ids())
        EXPECT_TRUE(IsMenuCommand(id)) << "editor's row " << id;
    for (const int id : FrameWindow::FrameCommands().Ids())
        EXPECT_TRUE(IsMenuCommand(id)) << "frame's row " << id;
}

TEST(CommandRows20, EveryHotKeySendsAMenuItemsCommand) {
    for (const AcceleratorTemplate& key : Application20::HotKeys())
        EXPECT_TRUE(IsMenuCommand(key.command)) << "hot key for " << key.command;
}

} // namespace
} // namespace zolt::testing
