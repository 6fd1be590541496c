#pragma once

#include "brush/PenSettings.h"

#include <cstdint>

namespace zolt {

// ZOLT's own preferences, kept between runs in the preferences file and
// changed in the PREFERENCES dialog. The application object owns the one
// record of the program. A new preference is a field here, a row of
// PreferenceFields (its control and its name in the file) and a row of the
// dialog's template.
struct Preferences {
    // How many changes Undo takes back one after another; 1 is the one
    // level of undo, without Redo.
    std::int32_t undoSteps = 1;
    // Whether drawings with unsaved changes keep recovery copies, and how
    // many seconds of quiet after a change one is written.
    bool keepRecoveryCopies = true;
    std::int32_t recoverySeconds = 2;

    // Pen input: how a pen's pressure and tilt shape new strokes, and how
    // steadily the brush follows it (see PenSettings).
    bool pressureSize = true;
    bool pressureColour = false;
    bool tiltTurnsNib = false;
    std::int32_t steadiness = 0;

    PenSettings Pen() const { return {pressureSize, pressureColour, tiltTurnsNib, steadiness}; }

    friend bool operator==(const Preferences&, const Preferences&) = default;
};

} // namespace zolt
