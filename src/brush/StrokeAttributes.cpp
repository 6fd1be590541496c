/*
 * Turns the marks of a finished stroke into one number per mark for a chosen attribute, together
 * with the bounds an increment is interpolated between. MeasureAttribute reduces the marks to
 * their centres and hands them to the helper for that attribute, which fills the values in mark
 * order. Length, Speed, Index and Curvature scale percent bounds by a figure taken from the stroke
 * itself, while Slope passes its bounds through. IncrementAt then maps a single value onto an
 * increment. No state is kept between calls.
 */
#include "brush/StrokeAttributes.h"

#include "model/Geometry.h"

#include <algorithm>
#include <cmath>

namespace zolt {

namespace {

// A scale at or below this is no stroke to measure by (all centres on one
// spot, or no turn anywhere).
constexpr double kLeastScale = 1e-10;

std::vector<Point> Centres(const MarkCollection& marks) {
    std::vector<Point> centres;
    centres.reserve(std::size_t(marks.Count()));
    for (const BrushMark& m : marks)
        centres.push_back(m.Centre());
    return centres;
}

// Direction of the step from centre k - 1 to centre k.
double StepDirection(const std::vector<Point>& c, std::size_t k) {
    return Direction(c[k].x - c[k - 1].x, c[k].y - c[k - 1].y);
}

double Largest(const std::vector<double>& values) {
    double largest = 0.0;
    for (std::size_t k = 1; k < values.size(); ++k)
        largest = std::max(largest, values[k]);
    return largest;
}

// lo and hi as percentages of the scale.
void ScaleBounds(AttributeMeasure& m, double scale, double lower, double upper) {
    m.lo = scale * lower / 100.0;
    m.hi = scale * upper / 100.0;
}

std::optional<AttributeMeasure> Length(const std::vector<Point>& c, double lower, double upper) {
    AttributeMeasure m{std::vector<double>(c.size(), 0.0), FirstMarkRule::LowerIncrement};
    // A running sum, so the last value is the whole length. Centres (0,0), (3,4), (3,10) give 0,
    // 5, 11; bounds of 20 and 50 percent then become 2.2 and 5.5. Calling back() below needs at
    // least one centre, which MeasureAttribute makes sure of.
    for (std::size_t k = 1; k < c.size(); ++k)
        m.values[k] = m.values[k - 1] + Distance(c[k], c[k - 1]);
    const double scale = m.values.back();
    // Written as a negated comparison so that a NaN scale is turned away as well.
    if (!(scale > kLeastScale))
        return std::nullopt;
    ScaleBounds(m, scale, lower, upper);
    return m;
}

std::optional<AttributeMeasure> Speed(const std::vector<Point>& c, double lower, double upper) {
    AttributeMeasure m{std::vector<double>(c.size(), 0.0), FirstMarkRule::Kept};
    for (std::size_t k = 1; k < c.size(); ++k)
        m.values[k] = Distance(c[k], c[k - 1]);
    const double scale = Largest(m.values);
    if (!(scale > kLeastScale))
        return std::nullopt;
    ScaleBounds(m, scale, lower, upper);
    return m;
}

std::optional<AttributeMeasure> Index(const std::vector<Point>& c, double lower, double upper) {
    if (c.size() < 2)
        return std::nullopt;
    AttributeMeasure m{std::vector<double>(c.size(), 0.0), FirstMarkRule::Valued};
    for (std::size_t k = 0; k < c.size(); ++k)
        m.values[k] = double(k + 1);
    ScaleBounds(m, double(c.size()), lower, upper);
    return m;
}

std::optional<AttributeMeasure> Curvature(const std::vector<Point>& c, double lower, double upper) {
    AttributeMeasure m{std::vector<double>(c.size(), 0.0), FirstMarkRule::Kept};
    // A turn needs two steps, so the first two values stay 0.
    for (std::size_t k = 2; k < c.size(); ++k) {
        double turn = std::fabs(StepDirection(c, k) - StepDirection(c, k - 1));
        // Takes the shorter way round: directions 350 degrees apart are a turn of 10.
        if (turn > kPi)
            turn = kTwoPi - turn;
        m.values[k] = turn;
    }
    const double scale = Largest(m.values);
    if (!(scale > kLeastScale))
        return std::nullopt;
    ScaleBounds(m, scale, lower, upper);
    return m;
}

std::optional<AttributeMeasure> Slope(const std::vector<Point>& c, double lower, double upper) {
    if (c.size() < 2)
        return std::nullopt;
    AttributeMeasure m{std::vector<double>(c.size(), 0.0), FirstMarkRule::FromSecond, lower, upper};
    for (std::size_t k = 1; k < c.size(); ++k) {
        const double d = std::fabs(StepDirection(c, k));
        // Folds the direction into a quarter turn, so a line has the same slope drawn either way:
        // -30 and 150 degrees both give 30.
        m.values[k] = d > kHalfPi ? kPi - d : d;
    }
    return m;
}

} // namespace

std::optional<AttributeMeasure> MeasureAttribute(const MarkCollection& marks,
                                                 StrokeAttribute attribute, double lower,
                                                 double upper) {
    if (marks.IsEmpty())
        return std::nullopt;
    const std::vector<Point> c = Centres(marks);
    switch (attribute) {
    case StrokeAttribute::Length:
        return Length(c, lower, upper);
    case StrokeAttribute::Speed:
        return Speed(c, lower, upper);
    case StrokeAttribute::Index:
        return Index(c, lower, upper);
    case StrokeAttribute::Curvature:
        return Curvature(c, lower, upper);
    case StrokeAttribute::Slope:
        return Slope(c, lower, upper);
    }
    return std::nullopt;
}

double IncrementAt(double incLo, double incHi, double v, double lo, double hi) {
    // The order of the tests decides when lo is above hi: with lo 8 and hi 2, a value of 5 takes
    // incHi.
    if (v > hi)
        return incHi;
    if (v < lo)
        return incLo;
    // Only v = lo = hi gets this far without a span to interpolate over. With a span, increments
    // 10 and 30 over 0..8 give 15 at v = 2.
    if (!(hi > lo))
        return incLo;
    return Interpolate(incLo, incHi, v, lo, hi);
}

} // namespace zolt
