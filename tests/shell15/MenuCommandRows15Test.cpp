#include "platform/MenuTemplate.h"
#include "shell15/Application15.h"
#include "shell15/Commands15.h"
#include "shell15/window/MainWindow15.h"

#include <algorithm>
#include <cctype>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace zolt::testing {
namespace {

// A command item of the 1.5 menu: its id and its text.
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
    AddCommandItems(Application15::Menu().popups, items);
    return items;
}

bool IsMenuCommand(int id) {
    const std::vector<MenuItemCase> items = CommandItems();
    return std::ranges::any_of(items, [id](const MenuItemCase& item) { return item.id == id; });
}

// "Item101_New", "Item705_DisplaySelectors": the id and the text's letters.
std::string CaseName(const ::testing::TestParamInfo<MenuItemCase>& info) {
    std::string name = "Item" + std::to_string(info.param.id) + "_";
    for (const char c : info.param.text)
        if (std::isalnum(static_cast<unsigned char>(c)))
            name += c;
    return name;
}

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

INSTANTIATE_TEST_SUITE_P(Menu15, MenuItemRows15, ::testing::ValuesIn(CommandItems()), CaseName);

// And the other way round: no row waits for an item the menu does not have.
TEST(CommandRows15, EveryRowAnswersAMenuItem) {
    for (const int id : MakeCommands15().Ids())
        EXPECT_TRUE(IsMenuCommand(id)) << "editor's row " << id;
    for (const int id : MainWindow15::WindowCommands().Ids())
        EXPECT_TRUE(IsMenuCommand(id)) << "window's row " << id;
}

TEST(CommandRows15, EveryHotKeySendsAMenuItemsCommand) {
    for (const AcceleratorTemplate& key : Application15::HotKeys())
        EXPECT_TRUE(IsMenuCommand(key.command)) << "hot key for " << key.command;
}

} // namespace
} // namespace zolt::testing
