/*
 * Holds the panel button hints of the 1.5 edition and hands them out by button number, with a
 * range check before the lookup.
 */
#include "resources/Strings15.h"

#include <array>

namespace zolt {

namespace {

// The position in the list is the button number, so the order must not change: entry 0 is the
// horizontal stretch and entry 25 the group select. A text too many fails to compile, but one too
// few leaves an empty hint at the end.
constexpr std::array<std::string_view, 26> kHints{{
    "Stretch horizontally (hold down, add <Shift> to speed up)",
    "Shrink horizontally (hold down, add <Shift> to speed up)",
    "Stretch vertically (hold down, add <Shift> to speed up)",
    "Shrink vertically (hold down, add <Shift> to speed up)",
    "Expand (hold down, add <Shift> to speed up)",
    "Shrink (hold down, add <Shift> to speed up)",
    "Shift left (hold down, add <Shift> to speed up)",
    "Shift right (hold down, add <Shift> to speed up)",
    "Shift up (hold down, add <Shift> to speed up)",
    "Shift down (hold down, add <Shift> to speed up)",
    "Rotate anti-clockwise (hold down, add <Shift> to speed up)",
    "Rotate clockwise (hold down, add <Shift> to speed up)",
    "Add brush marks (care - overuse will slow the program)",
    "Remove brush marks",
    "Smooth outline",
    "Curve fit outline (care - overuse will slow the program)",
    "Fixed brush - uniform colour and size",
    "Swivel brush - uniform colour and size",
    "Fixed brush - variable colour and size",
    "Swivel brush - variable colour and size",
    "Drag  (<ESC> to quit)",
    "Text position (<ESC> to quit, <ENTER> to end text)",
    "Cut  (<ESC> to quit)",
    "Join  (<ESC> to quit)",
    "Look at object info  (<ESC> to quit)",
    "Group select  (<ESC> to quit)",
}};

} // namespace

std::string_view PanelHint(int button) {
    // The check for negative numbers has to come before the cast below, which would turn -1 into a
    // huge index. 25 is the last number that gets a text.
    if (button < 0 || button >= int(kHints.size()))
        return {};
    return kHints[std::size_t(button)];
}

} // namespace zolt
