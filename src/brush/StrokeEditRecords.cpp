/*
 * Turns the values entered in the two alteration dialogs into the increments and bounds that the
 * stroke operations take. Angles go from degrees to radians and colours narrow to 16 bits, while
 * entered itself stays untouched for the next showing.
 */
#include "brush/StrokeEditRecords.h"

namespace zolt {

void AlterUniformSettings::Apply() {
    applied.size = entered.size;
    applied.angle = entered.angle * DegToRad;
    applied.red = std::int16_t(entered.red);
    applied.green = std::int16_t(entered.green);
    applied.blue = std::int16_t(entered.blue);
}

void AlterVariableSettings::Apply() {
    applied.colour = {std::int16_t(entered.redMin),   std::int16_t(entered.redMax),
                      std::int16_t(entered.greenMin), std::int16_t(entered.greenMax),
                      std::int16_t(entered.blueMin),  std::int16_t(entered.blueMax)};
    applied.sizeMin = entered.sizeMin;
    applied.sizeMax = entered.sizeMax;
    applied.angleMin = entered.angleMin * DegToRad;
    applied.angleMax = entered.angleMax * DegToRad;
    for (int i = 0; i < kStrokeAttributeCount; ++i) {
        const auto at = std::size_t(i);
        // Slope's bounds are the only angles among the five: its default 90 becomes about 1.571,
        // while a bound of 100 percent stays 100.
        const double factor = i == int(StrokeAttribute::Slope) ? DegToRad.Value() : 1.0;
        applied.bounds[at] = {entered.boundMin[at] * factor, entered.boundMax[at] * factor};
    }
    applied.attributeRadio = entered.attributeRadio;
}

std::optional<StrokeAttribute> VariableAlteration::Attribute() const {
    // The lowest index wins: words {0, 1, 0, 1, 0} answer Speed.
    for (int i = 0; i < kStrokeAttributeCount; ++i)
        if (attributeRadio[std::size_t(i)] == 1)
            return StrokeAttribute(i);
    return std::nullopt;
}

bool VariableAlteration::ChangesColour() const {
    return colour.redMin != 0 || colour.redMax != 0 || colour.greenMin != 0 ||
           colour.greenMax != 0 || colour.blueMin != 0 || colour.blueMax != 0;
}

} // namespace zolt
