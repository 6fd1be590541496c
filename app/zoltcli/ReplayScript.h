#pragma once

// Pointer scripts for "zoltcli replay": one event a line,
//   down T X Y [P [TX TY]] | move T X Y [P [TX TY]] | up T X Y [P [TX TY]]
//   | shift on | shift off
// T the millisecond counter (0-4294967295), X and Y client coordinates
// (-32768-32767), P a pen's pressure (0-1) and TX TY its tilt in degrees
// (a mouse without them); "#" starts a comment; blank lines are allowed.

#include "platform/IntGeometry.h"
#include "platform/PenState.h"

#include <cstdint>
#include <optional>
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
    std::optional<PenState> pen; // nothing: the mouse
    int line = 0;
};

struct ScriptError {
    int line = 0;
    std::string message;
};

// The events of the script, or the first bad line.
std::variant<std::vector<ScriptEvent>, ScriptError> ParseReplayScript(std::string_view text);

} // namespace zolt::cli
