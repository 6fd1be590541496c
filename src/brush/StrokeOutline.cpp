#include "brush/MarkEditing.h"
#include "brush/Stroke.h"
#include "model/Geometry.h"

#include <vector>

namespace zolt {

namespace {

// Adding and curve fitting turn n marks into 2n - 1, which must stay within
// the most a stroke holds; every outline operation needs this many marks.
constexpr std::int32_t kMostMarksToDouble = 8189;
constexpr std::int32_t kFewestMarks = 4;

bool MayDouble(std::int32_t n) {
    return n >= kFewestMarks && n <= kMostMarksToDouble;
}

// m0, avg(m0, m1), m1, ..., m(n-1).
void AddMarks(MarkCollection& marks) {
    const std::vector<BrushMark>& old = marks.Marks();
    std::vector<BrushMark> added;
    added.reserve(2 * old.size() - 1);
    added.push_back(old[0]);
    for (std::size_t i = 1; i < old.size(); ++i) {
        added.push_back(markedit::Average(old[i - 1], old[i]));
        added.push_back(old[i]);
    }
    marks.Assign(std::move(added));
}

// An odd count keeps the even-numbered marks; an even count keeps the first
// and the last and averages the pairs between them. Answers the box of the
// marks kept.
RealRect RemoveMarks(MarkCollection& marks) {
    const std::vector<BrushMark>& old = marks.Marks();
    const std::size_t n = old.size();
    BoundsAccumulator box;
    std::vector<BrushMark> kept;
    kept.reserve(n / 2 + 1);
    kept.push_back(old[0]);
    if (n % 2 == 1) {
        for (std::size_t i = 2; i < n; i += 2)
            kept.push_back(old[i]);
    } else {
        for (std::size_t i = 1; i + 2 < n; i += 2)
            kept.push_back(markedit::Average(old[i], old[i + 1]));
        kept.push_back(old[n - 1]);
    }
    for (const BrushMark& m : kept)
        markedit::Widen(box, m);
    marks.Assign(std::move(kept));
    return box.Get();
}

// One pass: every mark averaged with the next, then each interior mark with
// the one before it as just rewritten, the first and last marks staying.
void SmoothPass(MarkCollection& m, BoundsAccumulator& box) {
    const std::int32_t n = m.Count();
    const NibEnds first = m[0].GetEnds();
    for (std::int32_t i = 0; i + 1 < n; ++i)
        m[i].SetEnds(markedit::AverageEnds(m[i], m[i + 1]));
    for (std::int32_t i = 0; i + 2 < n; ++i) {
        const BrushMark before = m[i];
        if (i == 0)
            m[0].SetEnds(first);
        m[i + 1].SetEnds(markedit::AverageEnds(before, m[i + 1]));
        markedit::Widen(box, m[i + 1]);
    }
    markedit::Widen(box, m[0]);
    markedit::Widen(box, m[n - 1]);
}

// The curve estimate of each end separately.
NibEnds EstimateEnds(const BrushMark& a, const BrushMark& b, const BrushMark& c) {
    const Point p1 = CurveFitPoint({a.x1, a.y1}, {b.x1, b.y1}, {c.x1, c.y1});
    const Point p2 = CurveFitPoint({a.x2, a.y2}, {b.x2, b.y2}, {c.x2, c.y2});
    return {p1.x, p1.y, p2.x, p2.y};
}

NibEnds MidEnds(const NibEnds& f, const NibEnds& g) {
    return {(f.x1 + g.x1) / 2.0, (f.y1 + g.y1) / 2.0, (f.x2 + g.x2) / 2.0, (f.y2 + g.y2) / 2.0};
}

// One pass: between every two neighbours a mark estimated forwards from the
// mark before and backwards from the mark after (only one of them at the two
// ends of the stroke), their midpoint where both exist.
void CurveFitPass(MarkCollection& marks, BoundsAccumulator& box) {
    const std::vector<BrushMark>& m = marks.Marks();
    const std::size_t n = m.size();
    std::vector<BrushMark> fitted;
    fitted.reserve(2 * n - 1);
    const auto append = [&](const BrushMark& mark) {
        fitted.push_back(mark);
        markedit::Widen(box, mark);
    };
    for (std::size_t i = 0; i + 1 < n; ++i) {
        append(m[i]);
        NibEnds ends;
        if (i == 0)
            ends = EstimateEnds(m[2], m[1], m[0]);
        else if (i == n - 2)
            ends = EstimateEnds(m[i - 1], m[i], m[i + 1]);
        else
            ends = MidEnds(EstimateEnds(m[i - 1], m[i], m[i + 1]),
                           EstimateEnds(m[i + 2], m[i + 1], m[i]));
        append(BrushMark(ends, markedit::AverageColour(m[i], m[i + 1])));
    }
    append(m[n - 1]);
    marks.Assign(std::move(fitted));
}

} // namespace

void Stroke::AddRemoveMarks(std::int16_t k) {
    for (int pass = 0; pass < k; ++pass) {
        if (MayDouble(marks.Count()))
            AddMarks(marks);
    }
    for (int pass = 0; pass < -k; ++pass) {
        if (marks.Count() >= kFewestMarks)
            bounds = RemoveMarks(marks);
    }
}

void Stroke::Smooth(std::int16_t times) {
    if (times < 1 || marks.Count() < kFewestMarks)
        return;
    BoundsAccumulator box;
    for (int pass = 0; pass < times; ++pass)
        SmoothPass(marks, box);
    bounds = box.Get();
}

void Stroke::CurveFit(std::int16_t times) {
    if (times < 1 || !MayDouble(marks.Count()))
        return;
    BoundsAccumulator box;
    for (int pass = 0; pass < times && MayDouble(marks.Count()); ++pass)
        CurveFitPass(marks, box);
    bounds = box.Get();
}

} // namespace zolt
