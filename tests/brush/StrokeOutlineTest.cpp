/*
 * Checks the operations that change the outline of a stroke: adding and removing marks, smoothing
 * and curve fitting. Adding and curve fitting put one new mark between each two neighbours, so n
 * marks become 2n - 1 in a pass, and removing roughly halves the count. The tests follow the mark
 * count, the exact positions and colours, and the bounds, along with the sizes at which an
 * operation leaves the stroke alone. Results free of square roots are compared exactly, so a
 * change in the order of the arithmetic can show up here.
 */
#include "StrokeEditSupport.h"
#include "model/BoundsAccumulator.h"

#include <cmath>
#include <gtest/gtest.h>

namespace zolt {
namespace {

using namespace strokeedit_test;

// Only for curve fit results, whose expected values contain the square root of 2.
constexpr double kNear = 1e-9;

// Marks whose ends and colours are all different and whose averages need
// rounding to six bytes.
std::vector<BrushMark> Irregular(int n) {
    // The remainders break up the even spacing, and the casts wrap colours past a byte: 37 * 7 =
    // 259 becomes 3. The same n gives the same marks each time, so a test may call this again to
    // get its expected value.
    std::vector<BrushMark> marks;
    for (int i = 0; i < n; ++i) {
        const double x = 3.1 * i + 0.37 * (i % 3);
        const double y = 1.7 * i - 0.91 * (i % 4);
        marks.push_back(BrushMark(
            x, y, x + 1.3 + 0.1 * i, y + 7.9,
            Colour{std::uint8_t(37 * i), std::uint8_t(255 - 11 * i), std::uint8_t(i % 2)}));
    }
    return marks;
}

// Made for counting marks. The y values run from 0 to 6 and start over, so neighbouring centres do
// not coincide, and room for all n marks is reserved before the first is added.
Stroke LongStroke(int n) {
    Stroke s;
    s.marks.Reserve(n);
    for (int i = 0; i < n; ++i)
        s.AddMark(Horizontal({double(i), double(i % 7)}, 3, Colour{1, 2, 3}));
    s.RecomputeBounds();
    return s;
}

TEST(AddRemoveMarks, AddingThenRemovingGivesTheOriginalMarksBitForBit) {
    for (int n : {4, 5, 9, 30}) {
        const std::vector<BrushMark> original = Irregular(n);
        Stroke stroke = StrokeOf(original);
        // Adding leaves an odd count with the old marks at the even positions, and removing from
        // an odd count keeps just those. That is why the way back is exact: 4 marks become 7, then
        // 4 again.
        stroke.AddRemoveMarks(1);
        ASSERT_EQ(stroke.MarkCount(), 2 * n - 1);
        stroke.AddRemoveMarks(-1);
        EXPECT_EQ(MarksOf(stroke), original) << n;
        // Two up, two down.
        stroke.AddRemoveMarks(2);
        // Two passes: 2 * (2n - 1) - 1 = 4n - 3, so 4 marks become 13.
        ASSERT_EQ(stroke.MarkCount(), 4 * n - 3);
        stroke.AddRemoveMarks(-2);
        EXPECT_EQ(MarksOf(stroke), original) << n;
    }
}

TEST(AddRemoveMarks, AnAddedMarkIsTheAverageOfItsNeighboursWithTheirColour) {
    Stroke stroke =
        StrokeOf({BrushMark(0, 0, 10, 0, {255, 0, 3}), BrushMark(4, 2, 14, 6, {0, 9, 4}),
                  BrushMark(8, 0, 18, 0, kBlack), BrushMark(9, 9, 19, 9, kBlack)});
    const RealRect bounds = stroke.bounds;
    stroke.AddRemoveMarks(1);
    ASSERT_EQ(stroke.MarkCount(), 7);
    // Colour halves are dropped: (255 + 0) / 2 gives 127, (0 + 9) / 2 gives 4 and (3 + 4) / 2
    // gives 3.
    EXPECT_EQ(stroke.marks[1], BrushMark(2, 1, 12, 3, {127, 4, 3}));
    EXPECT_EQ(stroke.marks[3], BrushMark(6, 1, 16, 3, {0, 4, 2}));
    // An average lies between its neighbours, so added marks cannot push the bounds outwards.
    EXPECT_EQ(stroke.bounds, bounds);
}

TEST(AddRemoveMarks, RemovingFromAnEvenCountAveragesThePairsBetweenTheEnds) {
    const std::vector<BrushMark> m{
        BrushMark(0, 0, 10, 0, {9, 9, 9}), BrushMark(4, 2, 14, 6, {255, 0, 3}),
        BrushMark(8, 0, 18, 0, {0, 9, 4}), BrushMark(9, 40, 19, 49, {7, 7, 7})};
    Stroke stroke = StrokeOf(m);
    // Far too wide on purpose: the bounds checked below can only come out right if removing marks
    // works them out afresh.
    stroke.bounds = {-500, -500, 500, 500};
    stroke.AddRemoveMarks(-1);
    ASSERT_EQ(stroke.MarkCount(), 3);
    EXPECT_EQ(stroke.marks[0], m[0]);
    // Both ends of the stroke stay as they were, and the two marks between them merge into one, so
    // 4 marks become 3.
    EXPECT_EQ(stroke.marks[1], BrushMark(6, 1, 16, 3, {127, 4, 3}));
    EXPECT_EQ(stroke.marks[2], m[3]);
    EXPECT_EQ(stroke.bounds, (RealRect{0, 0, 19, 49}));
    // 3 marks are too few to remove from.
    stroke.AddRemoveMarks(-1);
    EXPECT_EQ(stroke.MarkCount(), 3);
}

TEST(AddRemoveMarks, RemovingFromAnOddCountKeepsTheEvenNumberedMarks) {
    const std::vector<BrushMark> m = Irregular(7);
    Stroke stroke = StrokeOf(m);
    stroke.AddRemoveMarks(-1);
    // With an odd count the last mark has an even index, so both ends survive without averaging.
    EXPECT_EQ(MarksOf(stroke), (std::vector<BrushMark>{m[0], m[2], m[4], m[6]}));
    EXPECT_EQ(stroke.bounds, StrokeOf({m[0], m[2], m[4], m[6]}).bounds);
}

// k is the number of passes, positive to add marks and negative to remove them.
struct CountCase {
    const char* name;
    int marks;
    std::int16_t k;
    int after;
};

void PrintTo(const CountCase& c, std::ostream* os) {
    *os << c.name;
}

class MarkCounts : public ::testing::TestWithParam<CountCase> {};

TEST_P(MarkCounts, StayWithinTheLimits) {
    const CountCase& c = GetParam();
    Stroke stroke = LongStroke(c.marks);
    stroke.AddRemoveMarks(c.k);
    EXPECT_EQ(stroke.MarkCount(), c.after);
}

// Adding goes 100, 199, 397, 793, 1585, 3169. A pass that would give too many marks is left out
// whole: 8189 may become 16377, but 8190 would need 16379 and stays as it is. Removing takes an
// even n to n / 2 + 1 and an odd n to (n + 1) / 2, and needs at least four marks.
INSTANTIATE_TEST_SUITE_P(Cases, MarkCounts,
                         ::testing::Values(CountCase{"ThreeMarksGainNone", 3, 1, 3},
                                           CountCase{"FourMarksGainThree", 4, 1, 7},
                                           CountCase{"FiveTimesFromAHundred", 100, 5, 3169},
                                           CountCase{"LargestThatDoubles", 8189, 1, 16377},
                                           CountCase{"OneMoreDoesNot", 8190, 1, 8190},
                                           CountCase{"PlusFiveOn8000DoublesOnce", 8000, 5, 15999},
                                           // 100, 51, 26, 14, 8, 5.
                                           CountCase{"MinusFiveFromAHundred", 100, -5, 5},
                                           // 8, 5, 3, and no further.
                                           CountCase{"MinusFiveStopsBelowFour", 8, -5, 3},
                                           CountCase{"RemovingFromThreeDoesNothing", 3, -1, 3}),
                         [](const auto& info) { return std::string(info.param.name); });

// --- Smooth ---

TEST(Smooth, OnePassDragsAnEvenRowTowardsTheStart) {
    Stroke stroke =
        StrokeOf({BrushMark(0, -5, 0, 5, {1, 1, 1}), BrushMark(10, -5, 10, 5, {2, 2, 2}),
                  BrushMark(20, -5, 20, 5, {3, 3, 3}), BrushMark(30, -5, 30, 5, {4, 4, 4}),
                  BrushMark(40, -5, 40, 5, {5, 5, 5})});
    const auto colours = ColoursOf(stroke);
    stroke.Smooth(1);
    // The ends and the second mark keep their places, the third falls back by 2.5 and the fourth
    // by 3.75. These values are exact in binary, so no tolerance is needed.
    const double xs[] = {0, 10, 17.5, 26.25, 40};
    for (std::int32_t k = 0; k < 5; ++k) {
        EXPECT_EQ(stroke.marks[k].x1, xs[k]) << k;
        EXPECT_EQ(stroke.marks[k].x2, xs[k]) << k;
        EXPECT_EQ(stroke.marks[k].y1, -5) << k;
    }
    // Smoothing moves positions only; the colours stay with their marks.
    EXPECT_EQ(ColoursOf(stroke), colours);
    EXPECT_EQ(stroke.bounds, (RealRect{0, -5, 40, 5}));
}

TEST(Smooth, NeverMovesTheEndsAndBoundsHoldEveryIntermediatePosition) {
    const std::vector<BrushMark> m = Irregular(12);
    Stroke stroke = StrokeOf(m);
    // Wrong on purpose, to show that Smooth replaces the old bounds instead of widening them.
    stroke.bounds = {-500, -500, 500, 500};
    // Collects the ends after each single pass. The bounds of Smooth(3) must equal this union,
    // which may be wider than the final marks alone need.
    BoundsAccumulator seen;
    Stroke passByPass = StrokeOf(m);
    for (int pass = 0; pass < 3; ++pass) {
        passByPass.Smooth(1);
        for (const BrushMark& mark : passByPass.marks) {
            seen.Add(mark.x1, mark.y1);
            seen.Add(mark.x2, mark.y2);
        }
    }
    stroke.Smooth(3);
    // One call with three passes must give exactly what three calls with one pass give.
    EXPECT_EQ(MarksOf(stroke), MarksOf(passByPass));
    EXPECT_EQ(stroke.marks[0], m.front());
    EXPECT_EQ(stroke.marks[11], m.back());
    EXPECT_EQ(stroke.bounds, seen.Get());
}

TEST(Smooth, LeavesShortStrokesAndZeroTimesAlone) {
    const std::vector<BrushMark> three = Irregular(3);
    Stroke stroke = StrokeOf(three);
    // Three marks are too few to smooth, however many passes are asked for.
    stroke.Smooth(5);
    EXPECT_EQ(MarksOf(stroke), three);
    Stroke four = StrokeOf(Irregular(4));
    four.Smooth(0);
    EXPECT_EQ(MarksOf(four), Irregular(4));
}

// --- Curve fit ---

// Centres (0, 0), (10, 0), (20, 10), (30, 10), nibs (0, -5)..(0, 5). The new
// centres, worked by hand: the backward estimate from (20, 10), (10, 0)
// towards (0, 0) is (5 + (10 - 5 sqrt 2) / 8, -5 sqrt 2 / 8); between the
// middle two the forward (15.5178, 3.75) and backward (14.4822, 6.25)
// estimates meet at (15, 5); the last is the first turned about (15, 5).
TEST(CurveFit, InsertsEstimatedMarksWithAveragedColours) {
    Stroke stroke =
        StrokeOf({BrushMark(0, -5, 0, 5, {0, 0, 0}), BrushMark(10, -5, 10, 5, {255, 10, 3}),
                  BrushMark(20, 5, 20, 15, {100, 20, 4}), BrushMark(30, 5, 30, 15, {0, 0, 0})});
    const std::vector<BrushMark> old = MarksOf(stroke);
    stroke.CurveFit(1);
    ASSERT_EQ(stroke.MarkCount(), 7);
    // The old marks move to the even positions unchanged, which leaves the odd ones for the
    // inserted marks.
    for (std::int32_t k = 0; k < 4; ++k)
        EXPECT_EQ(stroke.marks[2 * k], old[std::size_t(k)]) << k;

    const double r = std::sqrt(2.0);
    // In numbers about (5.37, -0.88), (15, 5) and (24.63, 10.88).
    const Point inserted[] = {
        {5 + (10 - 5 * r) / 8, -5 * r / 8}, {15, 5}, {25 - (10 - 5 * r) / 8, 10 + 5 * r / 8}};
    // Averages of the two neighbours with halves dropped: 255 / 2 gives 127, (255 + 100) / 2 gives
    // 177 and 100 / 2 gives 50.
    const Colour colours[] = {{127, 5, 1}, {177, 15, 3}, {50, 10, 2}};
    for (std::int32_t k = 0; k < 3; ++k) {
        const BrushMark& m = stroke.marks[2 * k + 1];
        EXPECT_NEAR(m.x1, inserted[k].x, kNear) << k;
        // The nibs all reach 5 up and 5 down, so the inserted ones do too.
        EXPECT_NEAR(m.y1, inserted[k].y - 5, kNear) << k;
        EXPECT_NEAR(m.x2, inserted[k].x, kNear) << k;
        EXPECT_NEAR(m.y2, inserted[k].y + 5, kNear) << k;
        EXPECT_EQ(m.GetColour(), colours[k]) << k;
    }
    // Unlike averaged marks, fitted ones can lie outside the old outline: the first rises about
    // 0.88 above the old top of -5, and the last sinks as far below 15.
    EXPECT_NEAR(stroke.bounds.top, -5 - 5 * r / 8, kNear);
    EXPECT_NEAR(stroke.bounds.bottom, 15 + 5 * r / 8, kNear);
    EXPECT_EQ(stroke.bounds.left, 0);
    EXPECT_EQ(stroke.bounds.right, 30);
}

TEST(CurveFit, TestsTheLimitBeforeEveryPass) {
    Stroke fromShort = LongStroke(256);
    fromShort.CurveFit(5);
    // Five full passes: 256, 511, 1021, 2041, 4081, 8161.
    EXPECT_EQ(fromShort.MarkCount(), 8161);
    // 4100 -> 8199, too many to double again.
    Stroke twice = LongStroke(4100);
    twice.CurveFit(2);
    EXPECT_EQ(twice.MarkCount(), 8199);
    Stroke tooLong = LongStroke(8190);
    // Recognisable nonsense: if no pass runs, the bounds must not be worked out again either.
    tooLong.bounds = {1, 2, 3, 4};
    tooLong.CurveFit(1);
    EXPECT_EQ(tooLong.MarkCount(), 8190);
    EXPECT_EQ(tooLong.bounds, (RealRect{1, 2, 3, 4}));
    Stroke largest = LongStroke(8189);
    // 2 * 8189 - 1 = 16377, the same largest case as for adding marks.
    largest.CurveFit(1);
    EXPECT_EQ(largest.MarkCount(), 16377);
    const std::vector<BrushMark> three = Irregular(3);
    Stroke tooShort = StrokeOf(three);
    tooShort.CurveFit(3);
    EXPECT_EQ(MarksOf(tooShort), three);
}

} // namespace
} // namespace zolt
