/*
 * Converts the integers held by the shape and line dialogs into settings for new objects and
 * increments for existing ones.
 */
#include "objects/LineSettings.h"
#include "objects/ShapeSettings.h"

namespace zolt {

ShapeSettings ShapeSetupEntry::ToSettings() const {
    // Filled by position, so the order must match the members of ShapeSettings.
    return {double(lineSize), ClampedColour(red, green, blue), filled != 0,
            ClampedColour(fillRed, fillGreen, fillBlue)};
}

ObjectIncrements ShapeAlterEntry::ToIncrements() const {
    // Also by position: swapping two colour members would compile and mix up the colours. The
    // dialog ranges, at most 999 either way, fit 16 bits.
    return {std::int16_t(lineSize),  std::int16_t(red),     std::int16_t(green),
            std::int16_t(blue),      toggleFill != 0,       std::int16_t(fillRed),
            std::int16_t(fillGreen), std::int16_t(fillBlue)};
}

bool ShapeAlterEntry::ChangesAnything() const {
    return lineSize != 0 || red != 0 || green != 0 || blue != 0 || toggleFill != 0 ||
           fillRed != 0 || fillGreen != 0 || fillBlue != 0;
}

LineSettings LineSetupEntry::ToSettings() const {
    return {double(lineSize), ClampedColour(red, green, blue)};
}

ObjectIncrements LineAlterEntry::ToIncrements() const {
    // Set by name, leaving the fill members at their defaults, since a line has no fill.
    ObjectIncrements increments;
    increments.lineSize = std::int16_t(lineSize);
    increments.red = std::int16_t(red);
    increments.green = std::int16_t(green);
    increments.blue = std::int16_t(blue);
    return increments;
}

bool LineAlterEntry::ChangesAnything() const {
    return lineSize != 0 || red != 0 || green != 0 || blue != 0;
}

} // namespace zolt
