#pragma once

// Pointer scripts for "zoltcli replay": one event a line,
//   down T X Y | move T X Y | up T X Y | shift on | shift off
// T the millisecond counter (0-4294967295), X and Y client coordinates
// (-32768-32767); "#" starts a comment; blank lines are allowed.

#include "platform/IntGeometry.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace zolt::cli {

struct ScriptEvent {
    enum class Type : std::uint8_t { Down, Move, Up, ShiftOn, ShiftOff };

    Type type = Type::Move;
    std::uint32_t tick = 0;
    IntPoint point;
    int line = 0;
};

struct ScriptError {
    int line = 0;
    std::string message;
};

// The events of the script, or the first bad line.
std::variant<std::vector<ScriptEvent>, ScriptError> ParseReplayScript(std::string_view text);

} // namespace zolt::cli
