#include "brush/PenResponse.h"

#include "model/Real48.h"
#include "model/Round.h"

#include <cmath>

namespace zolt {

Colour FadedColour(Colour colour, Colour background, double pressure) {
    const double factor = PressureFactor(pressure);
    const auto fade = [factor](std::uint8_t c, std::uint8_t b) {
        return RoundComponentClamped(double(b) + (double(c) - double(b)) * factor);
    };
    return {fade(colour.red, background.red), fade(colour.green, background.green),
            fade(colour.blue, background.blue)};
}

std::optional<double> TiltNibAngle(double tiltX, double tiltY, double current) {
    if (std::hypot(tiltX, tiltY) < kUprightTiltDegrees)
        return std::nullopt;
    const double across = std::atan2(tiltY, tiltX) + kHalfPi;
    // A nib at a and at a + pi is the same nib: take the one nearest current.
    return current + std::remainder(across - current, kPi);
}

} // namespace zolt
