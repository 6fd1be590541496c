#pragma once

#include <cstdint>

namespace zolt {

// Virtual key codes the program looks at, with the desktop's values.
enum class Key : std::uint16_t {
    Backspace = 8,
    Tab = 9,
    Enter = 13,
    Shift = 16,
    Control = 17,
    Escape = 27,
    Left = 37,
    Up = 38,
    Right = 39,
    Down = 40,
    Insert = 45,
    Delete = 46,
    Other = 0xFFFF,
};

// The keys and buttons held when a pointer message was sent.
struct KeyState {
    bool leftButton = false;
    bool rightButton = false;
    bool shift = false;
    bool control = false;

    // Ctrl alone: no other key or button flag.
    constexpr bool IsControlOnly() const {
        return control && !shift && !leftButton && !rightButton;
    }
};

} // namespace zolt
