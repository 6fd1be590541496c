#include "objects/LineSettings.h"
#include "objects/ShapeSettings.h"

#include <algorithm>

namespace zolt {

namespace {

// The dialog's fields hold 0-255 once OK was accepted.
Colour ColourOf(std::int32_t red, std::int32_t green, std::int32_t blue) {
    const auto component = [](std::int32_t v) { return std::uint8_t(std::clamp(v, 0, 255)); };
    return {component(red), component(green), component(blue)};
}

} // namespace

ShapeSettings ShapeSetupEntry::ToSettings() const {
    return {double(lineSize), ColourOf(red, green, blue), filled != 0,
            ColourOf(fillRed, fillGreen, fillBlue)};
}

ObjectIncrements ShapeAlterEntry::ToIncrements() const {
    return {std::int16_t(lineSize),  std::int16_t(red),     std::int16_t(green),
            std::int16_t(blue),      toggleFill != 0,       std::int16_t(fillRed),
            std::int16_t(fillGreen), std::int16_t(fillBlue)};
}

bool ShapeAlterEntry::ChangesAnything() const {
    return lineSize != 0 || red != 0 || green != 0 || blue != 0 || toggleFill != 0 ||
           fillRed != 0 || fillGreen != 0 || fillBlue != 0;
}

LineSettings LineSetupEntry::ToSettings() const {
    return {double(lineSize), ColourOf(red, green, blue)};
}

ObjectIncrements LineAlterEntry::ToIncrements() const {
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
