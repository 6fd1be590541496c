#pragma once

#include <cstdint>

namespace zolt {

// The transfer record of the OPTIONS dialog, in the order its controls are
// created. Check boxes hold 1 when checked and 0 when not. The background
// index is set by the colour list as soon as a colour is chosen, not by the
// transfer. Every run starts with these defaults; nothing is kept between
// runs.
struct OptionsRecord {
    std::int32_t gridSpacing = 20; // pixels between grid points
    std::int16_t gridVisible = 0;
    std::int16_t gridSnap = 0;
    std::int32_t angleStepDegrees = 15;
    std::int16_t angleSnap = 0;
    std::int32_t displayStep = 1;     // a selected stroke shows every N-th brush mark
    std::int16_t frameOnly = 0;       // a selected stroke shows only its frame
    std::int16_t backgroundIndex = 0; // into kBackgroundColours

    friend bool operator==(const OptionsRecord&, const OptionsRecord&) = default;
};

} // namespace zolt
