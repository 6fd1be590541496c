#pragma once

#include "model/ObjectParameters.h"
#include "model/Real48.h"

#include <array>
#include <cstdint>
#include <optional>

namespace zolt {

// What an alteration by attribute reads from a finished stroke, in the order
// the radio words are examined.
enum class StrokeAttribute : std::uint8_t { Length, Speed, Index, Curvature, Slope };
inline constexpr int kStrokeAttributeCount = 5;

// "Alter Uniformly" as its dialog shows and remembers it: 32-bit values in
// the dialog's units.
struct AlterUniformEntry {
    std::int32_t size = 0;  // control 100, -200..200
    std::int32_t angle = 0; // 101, degrees, -180..180
    std::int32_t red = 0;   // 102, -255..255
    std::int32_t green = 0; // 103
    std::int32_t blue = 0;  // 104
};

// The increments AlterUniformly is given.
struct UniformAlteration {
    Real48 size;  // nib size, drawing units
    Real48 angle; // radians
    std::int16_t red = 0;
    std::int16_t green = 0;
    std::int16_t blue = 0;

    // Whether any increment differs from 0 (otherwise no stroke is visited).
    bool ChangesAnything() const {
        return size.Value() != 0.0 || angle.Value() != 0.0 || red != 0 || green != 0 || blue != 0;
    }
};

struct AlterUniformSettings {
    AlterUniformEntry entered;
    UniformAlteration applied;

    // Turns the entered values into the increments.
    void Apply();
};

// "Alter Variable" as its dialog shows and remembers it.
struct AlterVariableEntry {
    std::int32_t redMin = 0, redMax = 0;     // 100, 101, -255..255
    std::int32_t greenMin = 0, greenMax = 0; // 102, 103
    std::int32_t blueMin = 0, blueMax = 0;   // 104, 105
    std::int32_t sizeMin = 0, sizeMax = 0;   // 106, 107, -999..999
    std::int32_t angleMin = 0, angleMax = 0; // 108, 109, degrees, -99999..99999
    // The attribute bounds, 120-129, in the order of StrokeAttribute: percent
    // of the stroke's own scale, Slope in degrees.
    std::array<std::int32_t, kStrokeAttributeCount> boundMin{0, 0, 0, 0, 0};
    std::array<std::int32_t, kStrokeAttributeCount> boundMax{100, 100, 100, 100, 90};
    // The attribute radio group, 200-204, 16-bit words.
    std::array<std::int16_t, kStrokeAttributeCount> attributeRadio{1, 0, 0, 0, 0};
};

// An attribute's two bounds as the variable operations take them.
struct AttributeBounds {
    Real48 lower;
    Real48 upper;
};

// The increments and bounds the variable operations are given.
struct VariableAlteration {
    ColourBoundIncrements colour;
    Real48 sizeMin;
    Real48 sizeMax;
    Real48 angleMin; // radians
    Real48 angleMax;
    // Length, Speed, Index and Curvature in percent, Slope in radians.
    std::array<AttributeBounds, kStrokeAttributeCount> bounds{};
    std::array<std::int16_t, kStrokeAttributeCount> attributeRadio{1, 0, 0, 0, 0};

    // The first attribute whose radio word is 1; none when no word is.
    std::optional<StrokeAttribute> Attribute() const;
    bool ChangesColour() const;
    bool ChangesSize() const { return sizeMin.Value() != 0.0 || sizeMax.Value() != 0.0; }
    bool ChangesAngle() const { return angleMin.Value() != 0.0 || angleMax.Value() != 0.0; }
};

struct AlterVariableSettings {
    AlterVariableSettings() { Apply(); }

    AlterVariableEntry entered;
    VariableAlteration applied;

    void Apply();
};

// "Outline": each field goes back to 0 once its operation has run.
struct OutlineEntry {
    std::int32_t addRemove = 0; // control 100, -5..5: add (+) or remove (-) marks so many times
    std::int32_t smooth = 0;    // 101, 0..5
    std::int32_t curveFit = 0;  // 102, 0..5
};

// The records of the stroke editing dialogs, kept for the whole run and
// shared by every drawing window.
struct StrokeEditRecords {
    AlterUniformSettings uniform;
    AlterVariableSettings variable;
    OutlineEntry outline;
};

} // namespace zolt
