#pragma once

#include <cstdint>

namespace zolt {

// Every cursor a window may show: the desktop's standard ones and the
// program's own cursor resources.
enum class CursorId : std::uint8_t {
    None,
    Arrow,
    IBeam,
    Wait,
    SizeNESW,
    SizeNS,
    SizeNWSE,
    SizeWE,
    UNIFORM_CONST,
    UNIFORM_FOLLOW,
    VARIABLE_CONST,
    VARIABLE_FOLLOW,
    RECT,
    ROUND_RECT,
    ELLIPSE,
    LINE,
    HAND,
    ROTATER,
    SKEW,
    HATCHET,
    MAG_GLASS,
    JOIN_SYMBOL,
    NO_GO,
};

} // namespace zolt
