/*
 * Converts what the brush dialogs hold into the units strokes use, and translates between the
 * chosen brush and a BrushKind. Each Apply overwrites the applied half from the entered half. Kind
 * and Choose work on the applied half alone, so a nib set by Choose lasts until the next Apply of
 * that brush.
 */
#include "brush/BrushSettings.h"

namespace zolt {

void UniformBrushSettings::Apply() {
    // The casts do not clamp: 300 would become 44, so entries must already lie within 0-255.
    applied.colour = {std::uint8_t(entered.red), std::uint8_t(entered.green),
                      std::uint8_t(entered.blue)};
    applied.halfSize = entered.size / 2.0;
    // An entered angle of 30 becomes -60 degrees, about -1.047 radians.
    applied.nibAngle = (entered.angle - 90) * DegToRad;
    applied.delay = std::uint16_t(entered.delay);
    applied.fixedNib = entered.calligraphic != 0;
    applied.swivelNib = entered.normal != 0;
}

void VariableBrushSettings::Apply() {
    applied.colourMin = {std::int16_t(entered.redMin), std::int16_t(entered.greenMin),
                         std::int16_t(entered.blueMin)};
    applied.colourMax = {std::int16_t(entered.redMax), std::int16_t(entered.greenMax),
                         std::int16_t(entered.blueMax)};
    applied.halfSizeMin = entered.sizeMin / 2.0;
    applied.halfSizeMax = entered.sizeMax / 2.0;
    for (int i = 0; i < kBrushAttributeCount; ++i) {
        const bool inDegrees =
            i == int(BrushAttribute::Curvature) || i == int(BrushAttribute::Slope);
        // Only these two attributes are entered in degrees: a slope limit of 90 becomes about
        // 1.571, while a length limit of 300 stays 300.
        const double factor = inDegrees ? DegToRad.Value() : 1.0;
        applied.ranges[std::size_t(i)] = {entered.attributeMin[std::size_t(i)] * factor,
                                          entered.attributeMax[std::size_t(i)] * factor};
        applied.attributeFlags[std::size_t(i)] = entered.attributeRadio[std::size_t(i)] != 0;
    }
    applied.nibAngle = (entered.angle - 90) * DegToRad;
    applied.averageColour = std::int16_t(entered.averageColour);
    applied.averageSize = std::int16_t(entered.averageSize);
    applied.delay = std::uint16_t(entered.delay);
    applied.fixedNib = entered.calligraphic != 0;
    applied.swivelNib = entered.normal != 0;
}

BrushKind BrushSettings::Kind() const {
    if (simple)
        return uniform.applied.fixedNib ? BrushKind::FixedUniform : BrushKind::SwivelUniform;
    return variable.applied.fixedNib ? BrushKind::FixedVariable : BrushKind::SwivelVariable;
}

void BrushSettings::Choose(BrushKind kind) {
    const bool fixed = kind == BrushKind::FixedUniform || kind == BrushKind::FixedVariable;
    simple = kind == BrushKind::FixedUniform || kind == BrushKind::SwivelUniform;
    // Only the brush being chosen has its nib flags changed, and they are set as opposites; the
    // other brush keeps its own.
    if (simple) {
        uniform.applied.fixedNib = fixed;
        uniform.applied.swivelNib = !fixed;
    } else {
        variable.applied.fixedNib = fixed;
        variable.applied.swivelNib = !fixed;
    }
}

} // namespace zolt
