#pragma once

#include "platform/MenuTemplate.h"

#include <algorithm>
#include <cctype>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace zolt::testing {

// A command item of a menu: its id and its text.
struct MenuItemCase {
    int id = 0;
    std::string text;
};

inline void AddCommandItems(const std::vector<MenuItemTemplate>& items,
                            std::vector<MenuItemCase>& out) {
    for (const MenuItemTemplate& item : items) {
        if (item.id != 0)
            out.push_back({item.id, item.text});
        AddCommandItems(item.items, out);
    }
}

// Every command item of a menu in menu order, those on the menu bar itself
// (Options) included.
inline std::vector<MenuItemCase> CommandItems(const MenuTemplate& menu) {
    std::vector<MenuItemCase> items;
    AddCommandItems(menu.popups, items);
    return items;
}

inline std::vector<int> CommandIds(const MenuTemplate& menu) {
    std::vector<int> ids;
    for (const MenuItemCase& item : CommandItems(menu))
        ids.push_back(item.id);
    return ids;
}

inline bool IsMenuCommand(const MenuTemplate& menu, int id) {
    const std::vector<MenuItemCase> items = CommandItems(menu);
    return std::ranges::any_of(items, [id](const MenuItemCase& item) { return item.id == id; });
}

// "Item101_New", "Item24331_New": the id and the text's letters.
inline std::string MenuItemCaseName(const ::testing::TestParamInfo<MenuItemCase>& info) {
    std::string name = "Item" + std::to_string(info.param.id) + "_";
    for (const char c : info.param.text)
        if (std::isalnum(static_cast<unsigned char>(c)))
            name += c;
    return name;
}

} // namespace zolt::testing
