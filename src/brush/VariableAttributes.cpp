/*
 * Derives a variable brush's colour and half size from what the nib tracker has measured.
 * ComputeVariableAppearance starts from the brush's minimum look, reads a value for each flagged
 * attribute and interpolates both results over that attribute's range.
 */
#include "brush/VariableAttributes.h"

#include "model/Geometry.h"
#include "model/Round.h"

namespace zolt {

double AttributeValue(const NibTracker& tracker, BrushAttribute attribute, std::uint32_t now) {
    switch (attribute) {
    case BrushAttribute::Length:
        return tracker.PathLength();
    case BrushAttribute::SpeedLo:
        // The one attribute that depends on now; the others come from the tracker alone.
        return tracker.Speed(now);
    case BrushAttribute::SpeedHi:
        return tracker.SegmentLength();
    case BrushAttribute::Index:
        return double(tracker.PointCount());
    case BrushAttribute::Curvature:
        return tracker.Turn();
    case BrushAttribute::Slope:
        return tracker.Slope();
    }
    return 0.0;
}

Colour VariableColour(const VariableBrush& brush, BrushAttribute attribute, double v) {
    const AttributeRange& range = brush.ranges[std::size_t(attribute)];
    std::uint8_t c[3];
    // Each channel is interpolated on its own, with the same v and range.
    for (std::size_t i = 0; i < 3; ++i)
        c[i] = RoundComponentClamped(
            Interpolate(brush.colourMin[i], brush.colourMax[i], v, range.min, range.max));
    return {c[0], c[1], c[2]};
}

double VariableSize(const VariableBrush& brush, BrushAttribute attribute, double v) {
    const AttributeRange& range = brush.ranges[std::size_t(attribute)];
    return Interpolate(brush.halfSizeMin, brush.halfSizeMax, v, range.min, range.max);
}

VariableAppearance ComputeVariableAppearance(const VariableBrush& brush, const NibTracker& tracker,
                                             std::uint32_t now) {
    // This is the result when no attribute is flagged.
    VariableAppearance look{brush.MinimumColour(), brush.halfSizeMin};
    for (int i = 0; i < kBrushAttributeCount; ++i) {
        if (!brush.attributeFlags[std::size_t(i)])
            continue;
        const auto attribute = BrushAttribute(i);
        const double v = AttributeValue(tracker, attribute, now);
        // Each flagged attribute overwrites the colour and size of the one before, with no
        // blending: with flags 0 and 3 set, attribute 3 decides both.
        look.colour = VariableColour(brush, attribute, v);
        look.halfSize = VariableSize(brush, attribute, v);
    }
    return look;
}

} // namespace zolt
