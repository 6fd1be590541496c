#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace zolt {

// A logical font description, laid out as the drawing file stores it
// (50 bytes): the text line keeps one, and the canvas realises it.
struct LogicalFont {
    std::int16_t height = 0;
    std::int16_t width = 0;
    std::int16_t escapement = 0; // tenths of a degree, anticlockwise on screen
    std::int16_t orientation = 0;
    std::int16_t weight = 0;
    std::uint8_t italic = 0;
    std::uint8_t underline = 0;
    std::uint8_t strikeOut = 0;
    std::uint8_t charSet = 0;
    std::uint8_t outPrecision = 0;
    std::uint8_t clipPrecision = 0;
    std::uint8_t quality = 0;
    std::uint8_t pitchAndFamily = 0;
    std::array<char, 32> faceName{}; // zero-terminated

    friend bool operator==(const LogicalFont&, const LogicalFont&) = default;

    std::string FaceName() const;
    void SetFaceName(const std::string& name); // keeps at most 31 characters
};

// What the canvas reports of the realised font.
struct TextMetrics {
    std::int32_t height = 0;
    std::int32_t ascent = 0;
    std::int32_t descent = 0;
    std::int32_t externalLeading = 0;
    std::int32_t overhang = 0;
};

// An installed font face, as the desktop lists it.
struct FontFace {
    LogicalFont font;
    bool trueType = false;
};

} // namespace zolt
