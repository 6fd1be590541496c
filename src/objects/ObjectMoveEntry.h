#pragma once

#include <cstdint>

namespace zolt {

// SHAPE_MOVE and LINE_MOVE: a shift in drawing units and a scale in percent
// in each direction (100-103). Each part returns to 0 or 100 once applied.
struct ObjectMoveEntry {
    std::int32_t dx = 0;
    std::int32_t dy = 0;
    std::int32_t sx = 100;
    std::int32_t sy = 100;

    bool Shifts() const { return dx != 0 || dy != 0; }
    bool Scales() const { return sx != 100 || sy != 100; }
};

} // namespace zolt
