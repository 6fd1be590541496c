// The quadrilaterals a stroke keeps between repaints, and the runs it passes
// over: a paint or a hit test through them must give exactly what working
// every mark out afresh gives, after any change of the marks.
#include "brush/MarkQuads.h"
#include "brush/QuadHitTest.h"
#include "brush/Stroke.h"
#include "model/ObjectCollection.h"
#include "platform/headless/RecordingCanvas.h"

#include <functional>
#include <gtest/gtest.h>
#include <ostream>
#include <random>
#include <string>
#include <vector>

namespace zolt {
namespace {

using testing::DrawnFigure;
using testing::RecordingCanvas;

// A wandering ribbon of seeded random marks over about size x size pixels,
// the colour changing now and then; some marks lie far out.
std::vector<BrushMark> RandomMarks(std::uint32_t seed, int count, double size = 400) {
    std::mt19937 random(seed);
    std::uniform_real_distribution<double> step(-6, 6);
    std::uniform_real_distribution<double> nib(-8, 8);
    std::uniform_int_distribution<int> chance(0, 99);
    std::vector<BrushMark> marks;
    double x = size / 2, y = size / 2;
    Colour colour{1, 2, 3};
    for (int i = 0; i < count; ++i) {
        x = std::clamp(x + step(random), -50.0, size + 50);
        y = std::clamp(y + step(random), -50.0, size + 50);
        if (chance(random) < 5)
            colour = {std::uint8_t(random()), std::uint8_t(random()), std::uint8_t(random())};
        const double far = chance(random) == 0 ? 3000 : 0;
        marks.emplace_back(x - nib(random), y - nib(random), x + nib(random) + far, y + nib(random),
                           colour);
    }
    return marks;
}

Stroke StrokeOf(const std::vector<BrushMark>& marks, std::uint8_t step = 1) {
    Stroke s;
    for (const BrushMark& m : marks)
        s.AddMark(m);
    s.SetDisplayStep(step);
    s.RecomputeBounds();
    return s;
}

// What a paint of the update (client pixels, the canvas's origin the
// scroll) fills, mark by mark: every quadrilateral of the display step
// whose box, right and bottom edges in, meets the update.
std::vector<std::pair<IntQuad, Colour>> ExpectedFills(const std::vector<BrushMark>& marks, int step,
                                                      const IntRect& update, IntPoint scroll) {
    std::vector<std::pair<IntQuad, Colour>> fills;
    const int last = int(marks.size()) - 1;
    step = std::max(step, 1);
    NibEnds previous;
    for (int k = 0; k <= last; ++k) {
        if (k == 0) {
            previous = marks[0].GetEnds();
            continue;
        }
        if (step > 1 && k < last && k % step != 0)
            continue;
        const IntQuad quad = MarkQuad(previous, marks[std::size_t(k)]);
        previous = marks[std::size_t(k)].GetEnds();
        int left = quad[0].x, right = quad[0].x, top = quad[0].y, bottom = quad[0].y;
        for (const IntPoint& c : quad) {
            left = std::min(left, c.x);
            right = std::max(right, c.x);
            top = std::min(top, c.y);
            bottom = std::max(bottom, c.y);
        }
        const IntRect box = IntRect{left, top, right + 1, bottom + 1}.Offset(-scroll.x, -scroll.y);
        if (box.Intersects(update))
            fills.emplace_back(quad, marks[std::size_t(k)].GetColour());
    }
    return fills;
}

std::vector<std::pair<IntQuad, Colour>> PaintedFills(Stroke& stroke, const IntRect& update,
                                                     IntPoint scroll) {
    RecordingCanvas canvas;
    canvas.SetWindowOrigin(scroll);
    stroke.Paint(canvas, update);
    std::vector<std::pair<IntQuad, Colour>> fills;
    for (const DrawnFigure& f : canvas.Figures()) {
        EXPECT_EQ(f.type, DrawnFigure::Type::Polygon);
        EXPECT_EQ(f.pen, Pen::Null());
        EXPECT_EQ(f.points.size(), 4u);
        if (f.points.size() == 4)
            fills.emplace_back(IntQuad{f.points[0], f.points[1], f.points[2], f.points[3]},
                               f.brush.colour);
    }
    return fills;
}

// The first quadrilateral of step 1 holding p, mark by mark.
std::optional<std::int32_t> ExpectedHit(const std::vector<BrushMark>& marks, IntPoint p) {
    for (std::size_t k = 1; k < marks.size(); ++k) {
        if (QuadHolds(MarkQuad(marks[k - 1].GetEnds(), marks[k]), p))
            return std::int32_t(k);
    }
    return std::nullopt;
}

struct CullCase {
    int marks;
    std::uint8_t step;

    friend void PrintTo(const CullCase& c, std::ostream* os) {
        *os << c.marks << " marks, step " << int(c.step);
    }
};

class RibbonCulling : public ::testing::TestWithParam<CullCase> {};

// Runs of marks are passed over by their box: a paint of any part of the
// window, scrolled anywhere, fills exactly what testing every mark fills.
TEST_P(RibbonCulling, PaintsWhatTestingEveryMarkPaints) {
    const CullCase& c = GetParam();
    std::mt19937 random(std::uint32_t(c.marks * 31 + c.step));
    std::uniform_int_distribution<int> coordinate(-100, 500);
    std::uniform_int_distribution<int> extent(0, 200);
    for (std::uint32_t seed = 1; seed <= 8; ++seed) {
        const std::vector<BrushMark> marks = RandomMarks(seed, c.marks);
        Stroke stroke = StrokeOf(marks, c.step);
        for (int trial = 0; trial < 40; ++trial) {
            const int left = coordinate(random), top = coordinate(random);
            const IntRect update{left, top, left + extent(random), top + extent(random)};
            const IntPoint scroll{coordinate(random) / 4, coordinate(random) / 4};
            ASSERT_EQ(PaintedFills(stroke, update, scroll),
                      ExpectedFills(marks, c.step, update, scroll))
                << "seed " << seed << " trial " << trial;
        }
    }
}

// A strip of few rows across the window, as a scroll step paints, passes
// over quadrilaterals by their rows: at every row, the strip's edges on the
// quadrilaterals' top and bottom rows included, it fills what testing every
// mark fills.
TEST_P(RibbonCulling, StripsOfFewRowsPaintWhatTestingEveryMarkPaints) {
    const CullCase& c = GetParam();
    const std::vector<BrushMark> marks = RandomMarks(5, c.marks);
    Stroke stroke = StrokeOf(marks, c.step);
    for (int rows = 1; rows <= 3; ++rows) {
        for (int top = -110; top <= 510; top += 3) {
            const IntRect strip{-200, top, 800, top + rows};
            ASSERT_EQ(PaintedFills(stroke, strip, {}), ExpectedFills(marks, c.step, strip, {}))
                << rows << " rows from " << top;
        }
    }
}

// Hit tests pass over runs too, and find the first quadrilateral holding
// the pixel just as testing every one does.
TEST_P(RibbonCulling, HitTestsFindWhatTestingEveryMarkFinds) {
    const CullCase& c = GetParam();
    std::mt19937 random(std::uint32_t(c.marks * 17 + c.step));
    std::uniform_int_distribution<int> coordinate(-60, 460);
    for (std::uint32_t seed = 1; seed <= 4; ++seed) {
        const std::vector<BrushMark> marks = RandomMarks(seed, c.marks);
        const Stroke stroke = StrokeOf(marks, c.step);
        for (int trial = 0; trial < 300; ++trial) {
            const IntPoint p{coordinate(random), coordinate(random)};
            ASSERT_EQ(MarkQuadUnder(stroke.marks, p), ExpectedHit(marks, p))
                << "seed " << seed << " at " << p.x << ", " << p.y;
        }
    }
}

// Around the length of a run (RibbonQuads::kChunk) and its multiples, and
// of a piece of one (kPiece), at steps that leave marks out.
INSTANTIATE_TEST_SUITE_P(
    Lengths, RibbonCulling,
    ::testing::Values(CullCase{0, 1}, CullCase{1, 1}, CullCase{2, 1}, CullCase{9, 1},
                      CullCase{10, 1}, CullCase{71, 1}, CullCase{64, 1}, CullCase{65, 1},
                      CullCase{66, 1}, CullCase{129, 1}, CullCase{257, 1}, CullCase{2000, 1},
                      CullCase{65, 3}, CullCase{1000, 3}, CullCase{500, 0}, CullCase{1000, 200}),
    [](const auto& info) {
        return std::to_string(info.param.marks) + "MarksStep" + std::to_string(info.param.step);
    });

// An editing operation on a stroke in a drawing.
struct Edit {
    std::string name;
    std::function<void(Stroke&, ObjectCollection&)> apply;

    friend void PrintTo(const Edit& edit, std::ostream* os) { *os << edit.name; }
};

class RibbonAfterEdit : public ::testing::TestWithParam<Edit> {};

// A stroke painted and hit-tested (its quadrilaterals made at steps 1 and
// 3), then edited, paints and hits exactly as a fresh stroke of the edited
// marks does; so does every stroke the edit adds to the drawing.
TEST_P(RibbonAfterEdit, PaintsAndHitsAsAFreshCopyOfItsMarks) {
    ObjectCollection drawing;
    auto owned = std::make_unique<Stroke>(StrokeOf(RandomMarks(7, 700)));
    Stroke& stroke = *owned;
    ASSERT_TRUE(drawing.Append(std::move(owned)));
    const IntRect everywhere{-10000, -10000, 10000, 10000};
    const auto check = [&](Stroke& s, const std::string& what) {
        for (const std::uint8_t step : {1, 3}) {
            s.SetDisplayStep(step);
            Stroke fresh = StrokeOf(s.marks.Marks(), step);
            EXPECT_EQ(PaintedFills(s, everywhere, {}), PaintedFills(fresh, everywhere, {}))
                << what << " at step " << int(step);
        }
        s.SetDisplayStep(1);
        for (int y = -40; y < 480; y += 17) {
            for (int x = -40; x < 480; x += 17)
                ASSERT_EQ(MarkQuadUnder(s.marks, {x, y}), ExpectedHit(s.marks.Marks(), {x, y}))
                    << what << " at " << x << ", " << y;
        }
    };
    check(stroke, "before");
    const std::int32_t before = drawing.Count();
    GetParam().apply(stroke, drawing);
    check(stroke, "the edited stroke");
    for (std::int32_t i = before; i < drawing.Count(); ++i) {
        if (auto* added = dynamic_cast<Stroke*>(&drawing.At(i)))
            check(*added, "an added stroke");
    }
}

ColourBoundIncrements SomeColours() {
    return {10, 90, -40, 20, 5, 60};
}

const Edit kEdits[] = {
    {"Shift", [](Stroke& s, ObjectCollection&) { s.Shift(13.4, -7.6); }},
    {"Scale", [](Stroke& s, ObjectCollection&) { s.Scale(1.3, 0.7, 100, 50); }},
    {"Rotate", [](Stroke& s, ObjectCollection&) { s.Rotate(0.4, 200, 200); }},
    {"Skew",
     [](Stroke& s, ObjectCollection&) {
         s.Skew({10, -20, 0.5, 0, 400});
     }},
    {"FlipLeftToRight", [](Stroke& s, ObjectCollection&) { s.Flip(1, 200, 200); }},
    {"FlipTopToBottom", [](Stroke& s, ObjectCollection&) { s.Flip(2, 200, 200); }},
    {"AlterUniformly",
     [](Stroke& s, ObjectCollection&) { s.AlterUniformly(150, 0.3, 20, -10, 5); }},
    {"AlterColourByLength",
     [](Stroke& s, ObjectCollection&) { s.AlterColourByLength(SomeColours(), 0, 100); }},
    {"AlterColourBySpeed",
     [](Stroke& s, ObjectCollection&) { s.AlterColourBySpeed(SomeColours(), 0, 100); }},
    {"AlterColourByIndex",
     [](Stroke& s, ObjectCollection&) { s.AlterColourByIndex(SomeColours(), 0, 100); }},
    {"AlterColourByCurvature",
     [](Stroke& s, ObjectCollection&) { s.AlterColourByCurvature(SomeColours(), 0, 100); }},
    {"AlterColourBySlope",
     [](Stroke& s, ObjectCollection&) { s.AlterColourBySlope(SomeColours(), 0, 3); }},
    {"AlterSizeByLength",
     [](Stroke& s, ObjectCollection&) { s.AlterSizeByLength(50, 200, 0, 100); }},
    {"AlterSizeBySpeed", [](Stroke& s, ObjectCollection&) { s.AlterSizeBySpeed(50, 200, 0, 100); }},
    {"AlterSizeByIndex", [](Stroke& s, ObjectCollection&) { s.AlterSizeByIndex(50, 200, 0, 100); }},
    {"AlterSizeByCurvature",
     [](Stroke& s, ObjectCollection&) { s.AlterSizeByCurvature(50, 200, 0, 100); }},
    {"AlterSizeBySlope", [](Stroke& s, ObjectCollection&) { s.AlterSizeBySlope(50, 200, 0, 3); }},
    {"AlterAngleByLength",
     [](Stroke& s, ObjectCollection&) { s.AlterAngleByLength(-1, 1, 0, 100); }},
    {"AlterAngleBySpeed", [](Stroke& s, ObjectCollection&) { s.AlterAngleBySpeed(-1, 1, 0, 100); }},
    {"AlterAngleByIndex", [](Stroke& s, ObjectCollection&) { s.AlterAngleByIndex(-1, 1, 0, 100); }},
    {"AlterAngleByCurvature",
     [](Stroke& s, ObjectCollection&) { s.AlterAngleByCurvature(-1, 1, 0, 100); }},
    {"AlterAngleBySlope", [](Stroke& s, ObjectCollection&) { s.AlterAngleBySlope(-1, 1, 0, 3); }},
    {"Smooth", [](Stroke& s, ObjectCollection&) { s.Smooth(3); }},
    {"AddMarks", [](Stroke& s, ObjectCollection&) { s.AddRemoveMarks(2); }},
    {"RemoveMarks", [](Stroke& s, ObjectCollection&) { s.AddRemoveMarks(-2); }},
    {"CurveFit", [](Stroke& s, ObjectCollection&) { s.CurveFit(2); }},
    {"DuplicateWithOffset", [](Stroke& s, ObjectCollection& d) { (void)s.DuplicateInto(d, 20); }},
    {"CutAt",
     [](Stroke& s, ObjectCollection& d) {
         const Point c = s.marks[350].Centre();
         (void)s.CutAt(d, std::int16_t(c.x), std::int16_t(c.y));
     }},
    {"JoinWith",
     [](Stroke& s, ObjectCollection& d) {
         Stroke other = StrokeOf(RandomMarks(9, 300));
         s.JoinWith(d, other);
     }},
    {"AddMark", [](Stroke& s, ObjectCollection&) { s.AddMark(BrushMark(5, 5, 60, 90, kBlack)); }},
    {"WriteThroughIndex",
     [](Stroke& s, ObjectCollection&) {
         s.marks[200].SetEnds({0, 0, 300, 300});
         s.marks[201].SetColour({9, 9, 9});
     }},
    {"WriteThroughIterators",
     [](Stroke& s, ObjectCollection&) {
         for (BrushMark& m : s.marks)
             m.SetEnds({m.x1 + 0.6, m.y1, m.x2, m.y2 - 0.6});
     }},
    {"Assign", [](Stroke& s, ObjectCollection&) { s.marks.Assign(RandomMarks(3, 400)); }},
    {"Clear", [](Stroke& s, ObjectCollection&) { s.marks.Clear(); }},
    {"SetMarks",
     [](Stroke& s, ObjectCollection&) {
         MarkCollection other;
         for (const BrushMark& m : RandomMarks(4, 300))
             other.Append(m);
         s.SetMarks(std::move(other));
     }},
    {"CopyAssign",
     [](Stroke& s, ObjectCollection&) {
         const Stroke other = StrokeOf(RandomMarks(5, 300));
         (void)other.marks.Quads(1);
         s.marks = other.marks;
     }},
};

INSTANTIATE_TEST_SUITE_P(Edits, RibbonAfterEdit, ::testing::ValuesIn(kEdits),
                         [](const auto& info) { return info.param.name; });

} // namespace
} // namespace zolt
