#pragma once

#include "model/Real48.h"

#include <cstdint>

namespace zolt {

// The working copies of the Options settings that the drawing windows read:
// the grid, its snap, the angle step and snap, the background colour.
struct WorkingOptions {
    std::int16_t gridSpacing = 20;
    bool gridVisible = false;
    bool gridSnap = false;
    Real48 angleStep = 15 * DegToRad;
    bool angleSnap = false;
    std::int16_t backgroundIndex = 0;
};

} // namespace zolt
