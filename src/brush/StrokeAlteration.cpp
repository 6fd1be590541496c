/*
 * Changes the colour, size or angle of a stroke's marks in place, either by one amount for all or
 * by amounts that follow an attribute measured along the stroke. The attribute methods all go
 * through ColourBy or NibsBy, which call MeasureAttribute before any mark changes and leave the
 * stroke alone when it answers nothing. AlterColours and AlterNibs then walk the marks, turning
 * each measured value into an increment. The measure also carries a rule for the first mark, which
 * may have no value of its own. AlterUniformly needs no measure and does its work in a single
 * loop.
 */
#include "brush/MarkEditing.h"
#include "brush/Stroke.h"
#include "brush/StrokeAttributes.h"

#include <algorithm>
#include <cmath>

namespace zolt {

namespace {

// An increment this small is no increment.
constexpr double kNoIncrement = 1e-10;

// The same limits twice, for half sizes in AlterUniformly and for whole sizes in SizeChange.
// Change them together: 2 x 1.5 = 3 and 2 x 100 = 200.
constexpr double kLeastHalfSize = 1.5;
constexpr double kLargestHalfSize = 100.0;
constexpr double kLeastSize = 3.0;
constexpr double kLargestSize = 200.0;

// The colour increments at one value: each rounded, halves to even.
struct ColourStep {
    int red;
    int green;
    int blue;
};

// The increments at the two bounds come first in the call to IncrementAt, then the value and the
// bounds themselves. Each channel is rounded on its own, so 2.5 becomes 2 and 3.5 becomes 4.
ColourStep ColourIncrementAt(const ColourBoundIncrements& c, const AttributeMeasure& m, double v) {
    const auto at = [&](std::int16_t lo, std::int16_t hi) {
        return int(RoundHalfEven(IncrementAt(lo, hi, v, m.lo, m.hi)));
    };
    return {at(c.redMin, c.redMax), at(c.greenMin, c.greenMax), at(c.blueMin, c.blueMax)};
}

void AlterColours(MarkCollection& marks, const ColourBoundIncrements& c,
                  const AttributeMeasure& m) {
    for (std::int32_t k = 0; k < marks.Count(); ++k) {
        BrushMark& mark = marks[k];
        ColourStep step{};
        // Every mark after the first has a value; the first has one only under Valued, so
        // values[0] is not read under the other rules.
        if (k > 0 || m.first == FirstMarkRule::Valued)
            step = ColourIncrementAt(c, m, m.values[std::size_t(k)]);
        else if (m.first == FirstMarkRule::LowerIncrement)
            step = {c.redMin, c.greenMin, c.blueMin};
        else
            continue; // kept, or taken from the second mark below
        mark.SetColour(AlteredColour(mark.GetColour(), step.red, step.green, step.blue));
    }
    // Done after the loop, so that the first mark gets the second's altered colour and not its old
    // one. This rule needs at least two marks.
    if (m.first == FirstMarkRule::FromSecond)
        marks[0].SetColour(marks[1].GetColour());
}

// A mark's new half-length and nib angle for the increment it receives.
struct NibChange {
    double halfSize;
    double angle;
};

// Rebuilds every mark that has a value about its own centre with the nib
// newNib(mark, increment) gives; bounds is made to cover every mark.
template <typename NewNib>
RealRect AlterNibs(MarkCollection& marks, double incLo, double incHi, const AttributeMeasure& m,
                   NewNib newNib) {
    BoundsAccumulator box;
    // The nib given to mark 1, kept for the first mark under FromSecond.
    NibChange second{};
    for (std::int32_t k = 0; k < marks.Count(); ++k) {
        BrushMark& mark = marks[k];
        double increment = 0.0;
        if (k > 0 || m.first == FirstMarkRule::Valued)
            increment = IncrementAt(incLo, incHi, m.values[std::size_t(k)], m.lo, m.hi);
        else if (m.first == FirstMarkRule::LowerIncrement)
            increment = incLo;
        else {
            // Kept as it is (still inside the bounds), or laid after the
            // second mark.
            if (m.first == FirstMarkRule::Kept)
                markedit::Widen(box, mark);
            continue;
        }
        // Worked out before Rebuild, because newNib starts from the mark's present size and
        // orientation.
        const NibChange nib = newNib(mark, increment);
        markedit::Rebuild(mark, mark.Centre(), nib.halfSize, nib.angle);
        markedit::Widen(box, mark);
        if (k == 1)
            second = nib;
    }
    // The first mark was passed over in the loop without widening the box, since its old nib might
    // have reached further than the new one. It keeps its own centre but takes the second mark's
    // nib and also its colour, even though this is a change of size or angle.
    if (m.first == FirstMarkRule::FromSecond) {
        BrushMark& first = marks[0];
        markedit::Rebuild(first, first.Centre(), second.halfSize, second.angle);
        first.SetColour(marks[1].GetColour());
        markedit::Widen(box, first);
    }
    return box.Get();
}

// The increment applies to the whole size: half size 10 and increment 5 give 25, so 12.5 is
// returned. The limits hold even for an increment of 0, so a nib of size 2 grows to 3.
NibChange SizeChange(const BrushMark& mark, double increment) {
    const double size = std::clamp(2.0 * mark.HalfSize() + increment, kLeastSize, kLargestSize);
    return {size / 2.0, mark.Orientation()};
}

// The size is passed on without the limits of SizeChange, so turning a very small nib does not
// enlarge it. The angle is not brought back into a single turn here.
NibChange AngleChange(const BrushMark& mark, double increment) {
    return {mark.HalfSize(), mark.Orientation() + increment};
}

} // namespace

void Stroke::AlterUniformly(double size, double angle, std::int16_t dr, std::int16_t dg,
                            std::int16_t db) {
    // Without marks the accumulator would have nothing to cover, and bounds would be overwritten
    // with its empty box.
    if (marks.IsEmpty())
        return;
    // A size change below the threshold also skips the clamp, so a nib outside the limits keeps
    // its size when only the angle or colour changes.
    const bool resize = std::fabs(size) > kNoIncrement;
    const bool turn = std::fabs(angle) > kNoIncrement;
    const bool recolour = dr != 0 || dg != 0 || db != 0;
    BoundsAccumulator box;
    for (BrushMark& mark : marks) {
        double h = mark.HalfSize();
        double a = mark.Orientation();
        // size is a change of the whole nib, so half of it goes to the half size: h = 10 and size
        // = 6 give 13, a nib of 26.
        if (resize)
            h = std::clamp(h + size / 2.0, kLeastHalfSize, kLargestHalfSize);
        if (turn)
            a += angle;
        if (recolour)
            mark.SetColour(AlteredColour(mark.GetColour(), dr, dg, db));
        markedit::Rebuild(mark, mark.Centre(), h, a);
        // Every mark is added, changed or not, because bounds is replaced as a whole after the
        // loop.
        markedit::Widen(box, mark);
    }
    bounds = box.Get();
}

namespace {

void ColourBy(MarkCollection& marks, StrokeAttribute attribute, const ColourBoundIncrements& c,
              double lo, double hi) {
    // lo and hi go no further than the measure; the increments are worked out against the bounds
    // it hands back, m.lo and m.hi.
    if (const auto m = MeasureAttribute(marks, attribute, lo, hi))
        AlterColours(marks, c, *m);
}

// Takes the whole stroke because a changed nib also changes bounds. Without a measure the
// assignment is skipped and the old bounds stay.
template <typename NewNib>
void NibsBy(Stroke& stroke, StrokeAttribute attribute, double incLo, double incHi, double lo,
            double hi, NewNib newNib) {
    if (const auto m = MeasureAttribute(stroke.marks, attribute, lo, hi))
        stroke.bounds = AlterNibs(stroke.marks, incLo, incHi, *m, newNib);
}

} // namespace

void Stroke::AlterColourByLength(const ColourBoundIncrements& c, double lo, double hi) {
    ColourBy(marks, StrokeAttribute::Length, c, lo, hi);
}
void Stroke::AlterColourBySpeed(const ColourBoundIncrements& c, double lo, double hi) {
    ColourBy(marks, StrokeAttribute::Speed, c, lo, hi);
}
void Stroke::AlterColourByIndex(const ColourBoundIncrements& c, double lo, double hi) {
    ColourBy(marks, StrokeAttribute::Index, c, lo, hi);
}
void Stroke::AlterColourByCurvature(const ColourBoundIncrements& c, double lo, double hi) {
    ColourBy(marks, StrokeAttribute::Curvature, c, lo, hi);
}
void Stroke::AlterColourBySlope(const ColourBoundIncrements& c, double lo, double hi) {
    ColourBy(marks, StrokeAttribute::Slope, c, lo, hi);
}

// incLo and incHi are changes of the whole nib size in these five: an increment of -4 takes a nib
// of 10 to 6, and one of 5 to the least size, 3.
void Stroke::AlterSizeByLength(double incLo, double incHi, double lo, double hi) {
    NibsBy(*this, StrokeAttribute::Length, incLo, incHi, lo, hi, SizeChange);
}
void Stroke::AlterSizeBySpeed(double incLo, double incHi, double lo, double hi) {
    NibsBy(*this, StrokeAttribute::Speed, incLo, incHi, lo, hi, SizeChange);
}
void Stroke::AlterSizeByIndex(double incLo, double incHi, double lo, double hi) {
    NibsBy(*this, StrokeAttribute::Index, incLo, incHi, lo, hi, SizeChange);
}
void Stroke::AlterSizeByCurvature(double incLo, double incHi, double lo, double hi) {
    NibsBy(*this, StrokeAttribute::Curvature, incLo, incHi, lo, hi, SizeChange);
}
void Stroke::AlterSizeBySlope(double incLo, double incHi, double lo, double hi) {
    NibsBy(*this, StrokeAttribute::Slope, incLo, incHi, lo, hi, SizeChange);
}

// The increments in these five are added to each nib's own orientation and do not replace it: a
// nib at 0.5 that receives 0.25 ends at 0.75.
void Stroke::AlterAngleByLength(double incLo, double incHi, double lo, double hi) {
    NibsBy(*this, StrokeAttribute::Length, incLo, incHi, lo, hi, AngleChange);
}
void Stroke::AlterAngleBySpeed(double incLo, double incHi, double lo, double hi) {
    NibsBy(*this, StrokeAttribute::Speed, incLo, incHi, lo, hi, AngleChange);
}
void Stroke::AlterAngleByIndex(double incLo, double incHi, double lo, double hi) {
    NibsBy(*this, StrokeAttribute::Index, incLo, incHi, lo, hi, AngleChange);
}
void Stroke::AlterAngleByCurvature(double incLo, double incHi, double lo, double hi) {
    NibsBy(*this, StrokeAttribute::Curvature, incLo, incHi, lo, hi, AngleChange);
}
void Stroke::AlterAngleBySlope(double incLo, double incHi, double lo, double hi) {
    NibsBy(*this, StrokeAttribute::Slope, incLo, incHi, lo, hi, AngleChange);
}

} // namespace zolt
