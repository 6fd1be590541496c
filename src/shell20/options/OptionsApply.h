#pragma once

#include "editor/WorkingOptions.h"
#include "shell20/options/OptionsRecord.h"

#include <cstdint>

namespace zolt {

// The working settings an options record gives: the grid spacing, visible
// grid and grid snap, the angle step in radians (degrees times DegToRad),
// the angle snap and the background index. Used at start-up and after each
// OK.
WorkingOptions WorkingOptionsFrom(const OptionsRecord& record);

// What the frame does after OPTIONS closed with OK, besides the working
// settings ApplyOptions has already updated.
struct OptionsPlan {
    // Invalidate (with erasing) every child window of the frame.
    bool repaintAllWindows = false;
    // The background index changed: when a drawing window is open, give the
    // drawing windows a new background of BackgroundColour(working index).
    bool backgroundChanged = false;
    // Only frame only changed: invalidate the active drawing window alone.
    bool repaintActiveOnly = false;
    // What each selected object of the active drawing is given
    // (GiveSelectedStrokeDisplay of the editor).
    std::uint8_t displayStep = 1;
    bool frameOnly = false;

    friend bool operator==(const OptionsPlan&, const OptionsPlan&) = default;
};

// Applies the record after OK: the working settings become those of the
// record, and the plan says what must be repainted. frameOnlyBefore is the
// record's frame only before the dialog ran. All windows are repainted when
// the background index changed, when the visible grid was switched on or
// off, or when the grid is visible and its spacing changed; otherwise the
// active window alone when frame only changed. A change of the display step
// alone repaints nothing (the selected strokes are repainted by whatever
// repaints them next).
OptionsPlan ApplyOptions(const OptionsRecord& record, bool frameOnlyBefore,
                         WorkingOptions& working);

} // namespace zolt
