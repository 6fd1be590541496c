#pragma once

#include <string>
#include <vector>

namespace zolt {

// A menu as data: popups of items. Text keeps the "&" mnemonic and the "\t"
// before the shortcut text, as the menu shows them.
struct MenuItemTemplate {
    int id = 0; // 0 for a popup or a separator
    std::string text;
    bool grayed = false;                 // how the item starts
    bool separator = false;              // a separator line (no id, no text)
    std::vector<MenuItemTemplate> items; // a popup's items (then id is 0)

    static MenuItemTemplate Item(int id, std::string text, bool grayed = false) {
        return {id, std::move(text), grayed, false, {}};
    }
    static MenuItemTemplate Separator() { return {0, {}, false, true, {}}; }
    static MenuItemTemplate Popup(std::string text, std::vector<MenuItemTemplate> items) {
        return {0, std::move(text), false, false, std::move(items)};
    }
};

struct MenuTemplate {
    std::string name; // resource name, "ZOLT"
    std::vector<MenuItemTemplate> popups;
};

// A keyboard shortcut that sends a command: Alt or Ctrl with a character
// (Ctrl with Shift too), or a key of its own.
struct AcceleratorTemplate {
    enum class Kind { AltCharacter, VirtualKey, ControlCharacter };
    Kind kind = Kind::VirtualKey;
    int key = 0; // the character (a small letter) for AltCharacter and ControlCharacter, a
                 // Key value for VirtualKey
    int command = 0;
    bool shift = false; // ControlCharacter: with Shift held as well
};

} // namespace zolt
