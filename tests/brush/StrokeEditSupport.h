/*
 * Builds small strokes with known marks for the stroke editing tests, reads their marks and
 * colours back, and lists the editing operations as data so that one test body can run over them.
 * StrokeThrough makes its marks with Horizontal and hands them to StrokeOf, which leaves a stroke
 * with bounds and anchor set. A test then applies an operation and compares what MarksOf,
 * ColoursOf or BoundsCoverEveryMark report.
 */
#pragma once

#include "brush/Stroke.h"
#include "model/Geometry.h"

#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace zolt::strokeedit_test {

// A mark with a nib of half-size h at angle a about centre c.
inline BrushMark MarkAt(Point c, double h, double a, Colour colour = kBlack) {
    // The offset goes from the centre to the second end, so the ends lie 2h apart; turning a by
    // half a turn swaps them.
    const Point nib = PolarOffset(h, a);
    return BrushMark(c.x - nib.x, c.y - nib.y, c.x + nib.x, c.y + nib.y, colour);
}

// A horizontal nib: ends (c.x - h, c.y) and (c.x + h, c.y).
inline BrushMark Horizontal(Point c, double h, Colour colour = kBlack) {
    return BrushMark(c.x - h, c.y, c.x + h, c.y, colour);
}

// The anchor is the first end of the first mark, or (0, 0) where there are no marks, since
// marks[0] may not be read then.
inline Stroke StrokeOf(const std::vector<BrushMark>& marks) {
    Stroke s;
    for (const BrushMark& m : marks)
        s.AddMark(m);
    s.RecomputeBounds();
    s.SetAnchor(marks.empty() ? 0.0 : double(marks[0].x1),
                marks.empty() ? 0.0 : double(marks[0].y1));
    return s;
}

// Horizontal nibs of half-size 5 on the centres, with the colours (black
// where none is given).
inline Stroke StrokeThrough(const std::vector<Point>& centres,
                            const std::vector<Colour>& colours = {}) {
    std::vector<BrushMark> marks;
    // The colour list may be shorter than the centres: three centres with one colour give one
    // coloured mark and two black ones.
    for (std::size_t i = 0; i < centres.size(); ++i)
        marks.push_back(Horizontal(centres[i], 5, i < colours.size() ? colours[i] : kBlack));
    return StrokeOf(marks);
}

// Returned by value, so a test can keep the marks from before an edit and compare them afterwards.
inline std::vector<BrushMark> MarksOf(const Stroke& s) {
    return s.marks.Marks();
}

inline std::vector<Colour> ColoursOf(const Stroke& s) {
    std::vector<Colour> colours;
    for (const BrushMark& m : s.marks)
        colours.push_back(m.GetColour());
    return colours;
}

// Whether bounds holds every end of every mark.
inline bool BoundsCoverEveryMark(const Stroke& s) {
    // An end lying exactly on a bound counts as held, and a stroke without marks passes.
    for (const BrushMark& m : s.marks)
        for (const Point p : {Point{m.x1, m.y1}, Point{m.x2, m.y2}})
            if (p.x < s.bounds.left || p.x > s.bounds.right || p.y < s.bounds.top ||
                p.y > s.bounds.bottom)
                return false;
    return true;
}

// One editing operation of a stroke, by name.
struct StrokeOperation {
    const char* name;
    std::function<void(Stroke&)> apply;
};

// GoogleTest finds this by argument lookup and shows the name in place of the raw bytes of the
// struct.
inline void PrintTo(const StrokeOperation& op, std::ostream* os) {
    *os << op.name;
}

// Every alteration and outline operation, each with increments that change
// something on an ordinary stroke.
inline std::vector<StrokeOperation> EveryStrokeOperation() {
    // The lambdas below capture this by value, because they are called after this function has
    // returned.
    const ColourBoundIncrements c{-50, 50, 20, -20, 5, 60};
    constexpr double deg = kPi / 180.0;
    // The stroke needs at least four marks: with three, adding, removing, smoothing and curve
    // fitting all leave it as it is.
    return {
        {"AlterUniformly", [](Stroke& s) { s.AlterUniformly(10, 30 * deg, 5, -5, 7); }},
        {"ColourByLength", [c](Stroke& s) { s.AlterColourByLength(c, 0, 100); }},
        {"ColourBySpeed", [c](Stroke& s) { s.AlterColourBySpeed(c, 0, 100); }},
        {"ColourByIndex", [c](Stroke& s) { s.AlterColourByIndex(c, 0, 100); }},
        {"ColourByCurvature", [c](Stroke& s) { s.AlterColourByCurvature(c, 0, 100); }},
        {"ColourBySlope", [c](Stroke& s) { s.AlterColourBySlope(c, 0, kHalfPi); }},
        {"SizeByLength", [](Stroke& s) { s.AlterSizeByLength(-6, 40, 0, 100); }},
        {"SizeBySpeed", [](Stroke& s) { s.AlterSizeBySpeed(-6, 40, 0, 100); }},
        {"SizeByIndex", [](Stroke& s) { s.AlterSizeByIndex(-6, 40, 0, 100); }},
        {"SizeByCurvature", [](Stroke& s) { s.AlterSizeByCurvature(-6, 40, 0, 100); }},
        {"SizeBySlope", [](Stroke& s) { s.AlterSizeBySlope(-6, 40, 0, kHalfPi); }},
        {"AngleByLength", [](Stroke& s) { s.AlterAngleByLength(10 * deg, 80 * deg, 0, 100); }},
        {"AngleBySpeed", [](Stroke& s) { s.AlterAngleBySpeed(10 * deg, 80 * deg, 0, 100); }},
        {"AngleByIndex", [](Stroke& s) { s.AlterAngleByIndex(10 * deg, 80 * deg, 0, 100); }},
        {"AngleByCurvature",
         [](Stroke& s) { s.AlterAngleByCurvature(10 * deg, 80 * deg, 0, 100); }},
        {"AngleBySlope", [](Stroke& s) { s.AlterAngleBySlope(10 * deg, 80 * deg, 0, kHalfPi); }},
        {"AddMarks", [](Stroke& s) { s.AddRemoveMarks(2); }},
        {"RemoveMarks", [](Stroke& s) { s.AddRemoveMarks(-1); }},
        {"Smooth", [](Stroke& s) { s.Smooth(3); }},
        {"CurveFit", [](Stroke& s) { s.CurveFit(2); }},
    };
}

} // namespace zolt::strokeedit_test
