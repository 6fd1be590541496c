#pragma once

namespace zolt {

// What a pen on a tablet reports with the pointer besides the whole pixel
// the pointer is on: where its tip is to a fraction of a pixel, how hard it
// presses and which way it leans. A mouse reports none of this; it counts
// as a pen at full pressure, held upright.
struct PenState {
    // Client coordinates, to a fraction of a pixel.
    double x = 0.0;
    double y = 0.0;
    // 0 (touching) to 1 (pressed fully).
    double pressure = 1.0;
    // Degrees from upright, towards the right and towards the user (down
    // the screen); 0 and 0 is upright.
    double tiltX = 0.0;
    double tiltY = 0.0;
};

} // namespace zolt
