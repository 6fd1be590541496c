#pragma once

#include <cstdint>

namespace zolt {

// A red, green, blue colour, each component 0-255.
struct Colour {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;

    friend constexpr bool operator==(Colour, Colour) = default;

    // The desktop's packed colour value: red + 256 * green + 65536 * blue.
    constexpr std::uint32_t Packed() const {
        return std::uint32_t(red) | (std::uint32_t(green) << 8) | (std::uint32_t(blue) << 16);
    }
};

inline constexpr Colour kBlack{0, 0, 0};
inline constexpr Colour kWhite{255, 255, 255};

} // namespace zolt
