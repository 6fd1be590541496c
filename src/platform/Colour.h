#pragma once

#include <algorithm>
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

// The colour of three whole numbers, each held to 0-255.
constexpr Colour ClampedColour(int red, int green, int blue) {
    return {std::uint8_t(std::clamp(red, 0, 255)), std::uint8_t(std::clamp(green, 0, 255)),
            std::uint8_t(std::clamp(blue, 0, 255))};
}

// Each component of colour plus its increment, held to 0-255.
constexpr Colour AlteredColour(Colour colour, int red, int green, int blue) {
    return ClampedColour(colour.red + red, colour.green + green, colour.blue + blue);
}

} // namespace zolt
