/*
 * Runs the three stroke editing dialogs and carries what was entered to a drawing object. Each Ask
 * function binds its dialog to the caller's remembered entry and answers true only on OK. For the
 * two alterations an accepted dialog is followed by Apply, whose increments AlterUniformly and
 * AlterVariably take afterwards. The outline has no derived record: ReshapeOutline reads the entry
 * itself, and ResetOutline clears it after the last stroke.
 */
#include "brush/StrokeEditCommands.h"

#include "brush/StrokeEditBindings.h"
#include "model/CheckedDialog.h"
#include "model/DrawingObject.h"
#include "platform/Desktop.h"

namespace zolt {

// The dialogs edit the remembered values themselves: Cancel transfers
// nothing out; a refused OK of the variable dialog has transferred its values
// out for the Min/Max check, and they stay.

bool AskUniformAlteration(Desktop& desktop, const Window& owner, const DialogTemplate& dialog,
                          AlterUniformSettings& settings) {
    CheckedDialog session(AlterUniformBinding(settings.entered));
    if (desktop.RunDialog(&owner, dialog, session) != DialogResult::Ok)
        return false;
    // The operation takes the derived increments, not the entered values, so without this step an
    // accepted dialog would leave the previous increments in force.
    settings.Apply();
    return true;
}

bool AskVariableAlteration(Desktop& desktop, const Window& owner, const DialogTemplate& dialog,
                           AlterVariableSettings& settings) {
    CheckedDialog session(AlterVariableBinding(settings.entered), AlterVariableRanges());
    if (desktop.RunDialog(&owner, dialog, session) != DialogResult::Ok)
        return false;
    // Runs only after OK. When a refused OK is followed by Cancel, entered holds the new values
    // while applied keeps the last accepted increments.
    settings.Apply();
    return true;
}

bool AskOutline(Desktop& desktop, const Window& owner, const DialogTemplate& dialog,
                OutlineEntry& entry) {
    CheckedDialog session(OutlineBinding(entry));
    return desktop.RunDialog(&owner, dialog, session) == DialogResult::Ok;
}

void AlterUniformly(DrawingObject& object, const UniformAlteration& a) {
    if (a.ChangesAnything())
        object.AlterUniformly(a.size, a.angle, a.red, a.green, a.blue);
}

namespace {

void AlterColourBy(DrawingObject& o, StrokeAttribute attribute, const ColourBoundIncrements& c,
                   double lo, double hi) {
    // There is no default case: a new StrokeAttribute needs a case here and in the size and angle
    // switches below, or its alteration would do nothing.
    switch (attribute) {
    case StrokeAttribute::Length:
        return o.AlterColourByLength(c, lo, hi);
    case StrokeAttribute::Speed:
        return o.AlterColourBySpeed(c, lo, hi);
    case StrokeAttribute::Index:
        return o.AlterColourByIndex(c, lo, hi);
    case StrokeAttribute::Curvature:
        return o.AlterColourByCurvature(c, lo, hi);
    case StrokeAttribute::Slope:
        return o.AlterColourBySlope(c, lo, hi);
    }
}

void AlterSizeBy(DrawingObject& o, StrokeAttribute attribute, double incLo, double incHi, double lo,
                 double hi) {
    switch (attribute) {
    case StrokeAttribute::Length:
        return o.AlterSizeByLength(incLo, incHi, lo, hi);
    case StrokeAttribute::Speed:
        return o.AlterSizeBySpeed(incLo, incHi, lo, hi);
    case StrokeAttribute::Index:
        return o.AlterSizeByIndex(incLo, incHi, lo, hi);
    case StrokeAttribute::Curvature:
        return o.AlterSizeByCurvature(incLo, incHi, lo, hi);
    case StrokeAttribute::Slope:
        return o.AlterSizeBySlope(incLo, incHi, lo, hi);
    }
}

void AlterAngleBy(DrawingObject& o, StrokeAttribute attribute, double incLo, double incHi,
                  double lo, double hi) {
    switch (attribute) {
    case StrokeAttribute::Length:
        return o.AlterAngleByLength(incLo, incHi, lo, hi);
    case StrokeAttribute::Speed:
        return o.AlterAngleBySpeed(incLo, incHi, lo, hi);
    case StrokeAttribute::Index:
        return o.AlterAngleByIndex(incLo, incHi, lo, hi);
    case StrokeAttribute::Curvature:
        return o.AlterAngleByCurvature(incLo, incHi, lo, hi);
    case StrokeAttribute::Slope:
        return o.AlterAngleBySlope(incLo, incHi, lo, hi);
    }
}

} // namespace

void AlterVariably(DrawingObject& object, const VariableAlteration& a) {
    const std::optional<StrokeAttribute> attribute = a.Attribute();
    if (!attribute)
        return;
    // The enumerator's value is the index. Slope takes bounds[4], in radians, and the others take
    // percent, so the bounds must come from the same attribute as the operation.
    const AttributeBounds& b = a.bounds[std::size_t(*attribute)];
    if (a.ChangesColour())
        AlterColourBy(object, *attribute, a.colour, b.lower, b.upper);
    if (a.ChangesSize())
        AlterSizeBy(object, *attribute, a.sizeMin, a.sizeMax, b.lower, b.upper);
    if (a.ChangesAngle())
        AlterAngleBy(object, *attribute, a.angleMin, a.angleMax, b.lower, b.upper);
}

void ReshapeOutline(DrawingObject& object, const OutlineEntry& e) {
    // The sign matters here, since a negative count removes marks, while the other two fields act
    // only above 0. The order shapes the result: with addRemove 1 and curveFit 1, 10 marks become
    // 19 and then 37, and Smooth works on the 19.
    if (e.addRemove != 0)
        object.AddRemoveMarks(std::int16_t(e.addRemove));
    if (e.smooth > 0)
        object.Smooth(std::int16_t(e.smooth));
    if (e.curveFit > 0)
        object.CurveFit(std::int16_t(e.curveFit));
}

void ResetOutline(OutlineEntry& e) {
    // ReshapeOutline reads this same entry for each stroke, so clearing it before the last one
    // would leave the remaining strokes unchanged.
    e = OutlineEntry{};
}

} // namespace zolt
