#pragma once

// Edit scripts for "zoltcli edit": one action a line, played against the
// 2.0 or the 1.5 application as a user would. "#" starts a comment (outside the quotes
// of a dialog script; not in the text of "type"); blank lines are allowed.
// The action words and their arguments are the table in EditScript.cpp,
// printed by "zoltcli edit --help".

#include "platform/Desktop.h"
#include "platform/IntGeometry.h"
#include "platform/Keys.h"
#include "platform/PenState.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace zolt::cli {

// A key as "key NAME" names it: the virtual key (Other for a character key),
// the character it types (0 for none), and whether Alt or Ctrl is held.
struct ScriptKey {
    Key key = Key::Other;
    char32_t character = 0;
    bool alt = false;
    bool ctrl = false;
    bool shift = false; // with ctrl
};

struct EditAction {
    enum class Type : std::uint8_t {
        Command, // command: menu id, dialog script
        Down,    // left button: tick, point
        Move,
        Up,
        RightDown, // right button: tick, point
        RightUp,
        Shift,      // on
        Ctrl,       // on
        Key,        // key
        Text,       // text
        Scroll,     // point: the scroll bar positions
        Answer,     // answer
        File,       // path
        MiddleDown, // middle button: tick, point
        MiddleMove,
        MiddleUp,
        Wheel, // point, notches
        Wait,  // tick: the clock moves on
        Size,  // size: the client area
    };

    Type type = Type::Command;
    int line = 0;
    int command = 0;
    std::string dialog;
    std::uint32_t tick = 0;
    IntPoint point;
    std::optional<PenState> pen; // a pointer action's pen; nothing: the mouse
    bool on = false;
    ScriptKey key;
    std::u32string text;
    int notches = 0;
    IntSize size;
    MessageAnswer answer = MessageAnswer::Ok;
    std::string path;
};

struct EditScriptError {
    int line = 0;
    std::string message;
};

// The actions of the script, or the first bad line.
std::variant<std::vector<EditAction>, EditScriptError> ParseEditScript(std::string_view text);

// One line per action word: its arguments and what it does.
std::string EditScriptHelp();

} // namespace zolt::cli
