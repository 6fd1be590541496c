#pragma once

#include "brush/PenSample.h"
#include "brush/PenSettings.h"
#include "platform/Colour.h"

#include <optional>

namespace zolt {

// What a stroke needs to answer the pen: the settings, and the colour a
// light touch fades towards (the drawing window's background).
struct PenResponse {
    PenSettings settings;
    Colour background = kWhite;

    // The half-size the brush gave, as the pen's pressure makes it.
    double PressedHalfSize(double halfSize, double pressure) const;
    // The colour the brush gave, as the pen's pressure makes it.
    Colour PressedColour(Colour colour, double pressure) const;
};

// 0.25 + 0.75 x pressure: a quarter at no pressure, 1 at full pressure.
inline double PressureFactor(double pressure) {
    return 0.25 + 0.75 * pressure;
}

// background + (colour - background) x PressureFactor(pressure), each
// component rounded (halves to even): a pen that inks lighter when pressed
// lightly, the colour itself at full pressure.
Colour FadedColour(Colour colour, Colour background, double pressure);

// Inline: every used sample asks.
inline double PenResponse::PressedHalfSize(double halfSize, double pressure) const {
    return settings.pressureSize ? halfSize * PressureFactor(pressure) : halfSize;
}

inline Colour PenResponse::PressedColour(Colour colour, double pressure) const {
    return settings.pressureColour ? FadedColour(colour, background, pressure) : colour;
}

// The pen counts as upright, its lean without a direction, within this
// many degrees of the vertical.
inline constexpr double kUprightTiltDegrees = 5.0;

// The calligraphic nib's angle (radians) for a pen leaning tiltX towards
// the right and tiltY towards the user (degrees): across the way it leans,
// like a broad nib held so that strokes along the lean are wide. Of the two
// angles a nib lies at, the one nearer current, so the nib never flips end
// for end. Nothing for an upright pen: the nib keeps the angle it has.
std::optional<double> TiltNibAngle(double tiltX, double tiltY, double current);

} // namespace zolt
