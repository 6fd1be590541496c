#pragma once

#include "model/FieldRange.h"

#include <cstdint>

namespace zolt {

// How a pen shapes the strokes it draws (the pen input preferences). With a
// mouse (full pressure, no tilt) and steadiness 0 no setting changes a mark.
struct PenSettings {
    // A mark's size times 0.25 + 0.75 x pressure.
    bool pressureSize = true;
    // A mark's colour moved towards the background as the pressure falls:
    // background + (colour - background) x (0.25 + 0.75 x pressure).
    bool pressureColour = false;
    // The calligraphic nib lies across the way the pen leans instead of at
    // the brush's angle.
    bool tiltTurnsNib = false;
    // 0 (off) to 100: how heavily the brush trails the pen (see
    // SteadinessFilter).
    std::int32_t steadiness = 0;
};

inline constexpr FieldRange kSteadinessRange{0, 100};

} // namespace zolt
