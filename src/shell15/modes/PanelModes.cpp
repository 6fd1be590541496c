/*
 * Queries and resets the mode counters, where zero means idle.
 */
#include "shell15/modes/PanelModes.h"

namespace zolt {

bool PanelModes::AnyPending() const {
    for (const std::int16_t c : counters_)
        if (c != 0)
            return true;
    return false;
}

// With several counters set, the lowest enum value wins. A done mode is still found until it is
// forgotten; found stays untouched on false.
bool PanelModes::Find(PanelMode& found) const {
    for (int i = 0; i < kPanelModeCount; ++i) {
        if (counters_[std::size_t(i)] != 0) {
            found = PanelMode(i);
            return true;
        }
    }
    return false;
}

void PanelModes::ForgetDone() {
    for (int i = 0; i < kPanelModeCount; ++i)
        if (IsDone(PanelMode(i)))
            counters_[std::size_t(i)] = 0;
}

} // namespace zolt
