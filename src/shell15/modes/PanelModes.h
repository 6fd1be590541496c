#pragma once

#include <array>
#include <cstdint>

namespace zolt {

// The six modes a panel button arms; the next click or drag in the drawing
// area carries them out.
enum class PanelMode : std::uint8_t { Drag, TextPosition, Cut, Join, Look, GroupSelect };
inline constexpr int kPanelModeCount = 6;

// One counter per mode: 0 idle, 1 armed (waiting for the drawing area), 2 in
// progress (button down there), 3 done; Join counts 1 waiting for the first
// stroke, 2 for the second, 3 both chosen, 4 done.
class PanelModes {
public:
    std::int16_t& Counter(PanelMode mode) { return counters_[std::size_t(mode)]; }
    std::int16_t Counter(PanelMode mode) const { return counters_[std::size_t(mode)]; }
    // The counter's value once the mode's action is over.
    static std::int16_t DoneValue(PanelMode mode) { return mode == PanelMode::Join ? 4 : 3; }
    bool IsDone(PanelMode mode) const { return Counter(mode) == DoneValue(mode); }

    // Any counter not idle: the commands that could free or move what a
    // mode works on wait (Join counts too).
    bool AnyPending() const;
    // The mode that is armed or under way, if any.
    bool Find(PanelMode& found) const;
    void ClearAll() { counters_.fill(0); }
    // Done counters go back to idle (the pointer moved on in the drawing
    // area).
    void ForgetDone();

private:
    std::array<std::int16_t, kPanelModeCount> counters_{};
};

} // namespace zolt
