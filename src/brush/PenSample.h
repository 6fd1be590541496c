#pragma once

#include "model/Point.h"
#include "platform/IntGeometry.h"
#include "platform/PenState.h"

#include <cstdint>

namespace zolt {

// One point of the pen's path as the brush takes it: where the tip was (client
// coordinates, to a fraction of a pixel), how hard it pressed (0 to 1), which
// way it leant (degrees towards the right and towards the user) and when
// (the millisecond counter). A mouse gives whole pixels, full pressure and
// no tilt.
struct PenSample {
    Point position;
    double pressure = 1.0;
    double tiltX = 0.0;
    double tiltY = 0.0;
    std::uint32_t tick = 0;

    static PenSample Mouse(IntPoint p, std::uint32_t tick) {
        return {{double(p.x), double(p.y)}, 1.0, 0.0, 0.0, tick};
    }

    // The pen a window reports at the pointer p. Its tip refines p when it
    // lies on p's pixel; a p moved away from the tip (a straight piece, a
    // point the tool corrected) keeps its own whole position. A pressure
    // outside 0 to 1, or none at all, is held to the nearer end (none counts
    // as full); a tilt that is no number counts as upright.
    static PenSample At(IntPoint p, const PenState& pen, std::uint32_t tick);
};

} // namespace zolt
