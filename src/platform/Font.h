#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace zolt {

// A logical font description, laid out as the drawing file stores it
// (50 bytes): the text line keeps one, and the canvas realises it.
//
// A positive height asks for that character cell height, a negative one for
// that character (em) height, 0 for the default size. A width of 0 keeps the
// face's own proportions; any other width stretches the characters so that
// their average width is that many pixels. A weight of 0 is normal (400).
// The face name is in the Windows character set.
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

// What the canvas reports of the realised font. height is the character
// cell (ascent + descent); a line of text follows the one above it by height
// + externalLeading. An italic font's characters lean overhang pixels past
// their advance; text extents include it once.
struct TextMetrics {
    std::int32_t height = 0;
    std::int32_t ascent = 0;
    std::int32_t descent = 0;
    std::int32_t externalLeading = 0;
    std::int32_t overhang = 0;
    std::int32_t averageCharWidth = 0;
    std::int32_t weight = 0;
    // The part of height above the characters' em square: height minus
    // internalLeading is the font's size.
    std::int32_t internalLeading = 0;
};

// An installed font face, as the desktop lists it.
struct FontFace {
    LogicalFont font;
    bool trueType = false;
};

} // namespace zolt
