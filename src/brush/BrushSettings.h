#pragma once

#include "model/Real48.h"
#include "platform/Colour.h"

#include <array>
#include <cstdint>

namespace zolt {

// The four brushes: uniform or variable colour and size, fixed or swivel nib.
enum class BrushKind : std::uint8_t { FixedUniform, FixedVariable, SwivelUniform, SwivelVariable };

// What a variable brush reads from the path, in the order the flags are
// examined.
enum class BrushAttribute : std::uint8_t { Length, SpeedLo, SpeedHi, Index, Curvature, Slope };
inline constexpr int kBrushAttributeCount = 6;

// The simple brush as its setup dialog shows and remembers it: 32-bit
// values in the dialog's units.
struct UniformBrushEntry {
    std::int32_t red = 0;          // control 100, 0-255
    std::int32_t green = 0;        // 101
    std::int32_t blue = 0;         // 102
    std::int32_t size = 49;        // 103, 3-200
    std::int32_t angle = 30;       // 104, degrees, -180-180
    std::int32_t delay = 0;        // 105, milliseconds, 0-999
    std::int32_t calligraphic = 1; // radio 200
    std::int32_t normal = 0;       // radio 201
};

// The simple brush as new strokes use it.
struct UniformBrush {
    Colour colour = kBlack;
    Real48 halfSize = 24.5;
    Real48 nibAngle = (30 - 90) * DegToRad; // radians
    std::uint16_t delay = 0;
    bool fixedNib = true;
    bool swivelNib = false;
};

struct UniformBrushSettings {
    UniformBrushEntry entered;
    UniformBrush applied;

    // Turns the entered values into the applied ones.
    void Apply();
};

// The complex brush as its setup dialog shows and remembers it.
struct VariableBrushEntry {
    std::int32_t redMin = 0, redMax = 0;     // 100, 101
    std::int32_t greenMin = 0, greenMax = 0; // 102, 103
    std::int32_t blueMin = 0, blueMax = 0;   // 104, 105
    std::int32_t sizeMin = 24, sizeMax = 49; // 106, 107
    // Attribute ranges, 120-131, in the order of BrushAttribute.
    std::array<std::int32_t, kBrushAttributeCount> attributeMin{0, 1, 1, 1, 0, 0};
    std::array<std::int32_t, kBrushAttributeCount> attributeMax{300, 20, 19, 50, 30, 90};
    // The attribute radio group, 200-205: exactly one is 1.
    std::array<std::int32_t, kBrushAttributeCount> attributeRadio{1, 0, 0, 0, 0, 0};
    std::int32_t angle = 30;        // 140
    std::int32_t averageColour = 3; // 160, 1-20
    std::int32_t averageSize = 3;   // 161, 1-20
    std::int32_t delay = 0;         // 180
    std::int32_t calligraphic = 1;  // radio 220
    std::int32_t normal = 0;        // radio 221
};

struct AttributeRange {
    Real48 min;
    Real48 max;
};

// The complex brush as new strokes use it.
struct VariableBrush {
    std::array<std::int16_t, 3> colourMin{0, 0, 0}; // red, green, blue
    std::array<std::int16_t, 3> colourMax{0, 0, 0};
    Real48 halfSizeMin = 12.0;
    Real48 halfSizeMax = 24.5;
    // Curvature and Slope in radians.
    std::array<AttributeRange, kBrushAttributeCount> ranges{};
    Real48 nibAngle = (30 - 90) * DegToRad;
    std::int16_t averageColour = 3;
    std::int16_t averageSize = 3;
    std::uint16_t delay = 0;
    std::array<bool, kBrushAttributeCount> attributeFlags{true, false, false, false, false, false};
    bool fixedNib = true;
    bool swivelNib = false;

    Colour MinimumColour() const {
        return {std::uint8_t(colourMin[0]), std::uint8_t(colourMin[1]), std::uint8_t(colourMin[2])};
    }
};

struct VariableBrushSettings {
    VariableBrushSettings() { Apply(); }

    VariableBrushEntry entered;
    VariableBrush applied;

    void Apply();
};

// Both brushes and which of them the Brush tool paints with.
struct BrushSettings {
    UniformBrushSettings uniform;
    VariableBrushSettings variable;
    bool simple = true; // the uniform brush is chosen

    BrushKind Kind() const;
    // The Tools commands: choose the brush and set its applied nib, leaving
    // what the setup dialogs show next time alone.
    void Choose(BrushKind kind);
};

} // namespace zolt
