/*
 * Checks two hit tests over brush quadrilaterals: QuadHolds decides whether one quad contains a
 * pixel, and MarkQuadUnder searches the quads between consecutive marks of a collection. Tables of
 * named cases cover edges, winding direction, self-crossing shapes and shapes without area, while
 * separate tests cover shared edges, huge coordinates and overlapping quads. A pixel counts by the
 * point at its integer coordinates, so left and top edges are in and right and bottom edges are
 * out. That edge rule carries over to the search, where a pixel on a shared nib goes to just one
 * neighbour.
 */
#include "brush/QuadHitTest.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

namespace zolt {
namespace {

using Quad = std::array<IntPoint, 4>;

// The square from (10, 10) to (20, 20), corners clockwise on screen.
constexpr Quad kSquare{{{10, 10}, {20, 10}, {20, 20}, {10, 20}}};
// The same square the other way round.
constexpr Quad kSquareReversed{{{10, 20}, {20, 20}, {20, 10}, {10, 10}}};
// Nib ends (0, 0)-(10, 10) then (10, 0)-(0, 10): the nib turned over
// between the two marks, so the quadrilateral crosses itself in (5, 5).
constexpr Quad kTwisted{{{0, 0}, {10, 10}, {10, 0}, {0, 10}}};
// Quadrilaterals without area: one point, and a line there and back.
constexpr Quad kPoint{{{5, 5}, {5, 5}, {5, 5}, {5, 5}}};
constexpr Quad kDiagonalLine{{{0, 0}, {10, 10}, {10, 10}, {0, 0}}};
constexpr Quad kFlatLine{{{0, 5}, {10, 5}, {10, 5}, {0, 5}}};

// One row of the table below; name becomes the test's suffix, so it must be unique and made of
// characters GoogleTest accepts in a name.
struct HitCase {
    const char* name;
    Quad quad;
    IntPoint pixel;
    bool holds;
};

class QuadHitCases : public ::testing::TestWithParam<HitCase> {};

TEST_P(QuadHitCases, HoldsThePixelWhoseCentreWindsRoundTheQuad) {
    const HitCase& c = GetParam();
    EXPECT_EQ(QuadHolds(c.quad, c.pixel), c.holds);
}

// The twisted quad has its lobes left and right of (5, 5), wound in opposite directions, so (1, 5)
// and (8, 5) are in although their windings differ in sign, while (5, 1) lies above the crossing
// and is wound by neither. Shapes without area run along the same line there and back, which
// cancels to no winding even for pixels exactly on it.
INSTANTIATE_TEST_SUITE_P(
    Cases, QuadHitCases,
    ::testing::Values(HitCase{"TopLeftCornerIsIn", kSquare, {10, 10}, true},
                      HitCase{"LeftEdgeIsIn", kSquare, {10, 15}, true},
                      HitCase{"TopEdgeIsIn", kSquare, {15, 10}, true},
                      HitCase{"LastPixelBeforeBottomRightIsIn", kSquare, {19, 19}, true},
                      HitCase{"RightEdgeIsOut", kSquare, {20, 15}, false},
                      HitCase{"BottomEdgeIsOut", kSquare, {15, 20}, false},
                      HitCase{"BottomRightCornerIsOut", kSquare, {20, 20}, false},
                      HitCase{"LeftOfTheSquareIsOut", kSquare, {9, 15}, false},
                      HitCase{"AboveTheSquareIsOut", kSquare, {15, 9}, false},
                      HitCase{"ReversedLeftEdgeIsIn", kSquareReversed, {10, 15}, true},
                      HitCase{"ReversedRightEdgeIsOut", kSquareReversed, {20, 15}, false},
                      HitCase{"TwistedLeftLobeIsIn", kTwisted, {1, 5}, true},
                      HitCase{"TwistedRightLobeIsIn", kTwisted, {8, 5}, true},
                      HitCase{"TwistedBetweenTheLobesIsOut", kTwisted, {5, 1}, false},
                      HitCase{"PointHoldsNothing", kPoint, {5, 5}, false},
                      HitCase{"DiagonalLineHoldsNothingOnIt", kDiagonalLine, {3, 3}, false},
                      HitCase{"FlatLineHoldsNothingOnIt", kFlatLine, {5, 5}, false},
                      HitCase{"FlatLineHoldsNothingAboveIt", kFlatLine, {5, 4}, false}),
    [](const ::testing::TestParamInfo<HitCase>& info) { return std::string(info.param.name); });

TEST(QuadHolds, APixelOnAnEdgeTwoQuadsShareBelongsToExactlyOne) {
    // Slanted nibs: the second mark's nib (10, 0)-(20, 10) is the edge the
    // two quadrilaterals share, and the centres of (10, 0) .. (19, 9) lie on
    // it.
    const Quad before{{{10, 10}, {20, 10}, {10, 0}, {0, 0}}};
    const Quad after{{{20, 10}, {30, 10}, {20, 0}, {10, 0}}};
    // In row i the first quad runs from x = i to 10 + i and the second from 10 + i to 20 + i, so
    // the pixel tested is the right end of one and the left end of the other. Unequal answers mean
    // one owner, with neither a gap nor a double hit.
    for (int i = 0; i < 10; ++i) {
        const IntPoint pixel{10 + i, i};
        EXPECT_NE(QuadHolds(before, pixel), QuadHolds(after, pixel)) << pixel.x << ", " << pixel.y;
    }
}

TEST(QuadHolds, FarCornersAreHeldWithoutOverflow) {
    // The sides are 4,000,000,000 long, more than a 32-bit int can hold, so differences between
    // corners must be taken in a wider type.
    const Quad huge{{{-2000000000, -2000000000},
                     {2000000000, -2000000000},
                     {2000000000, 2000000000},
                     {-2000000000, 2000000000}}};
    EXPECT_TRUE(QuadHolds(huge, {0, 0}));
    EXPECT_TRUE(QuadHolds(huge, {-1000, 123456}));
}

// Vertical marks at x = 10, 20, 30 from y = 20 (first end) up to y = 10.
MarkCollection ThreeVerticalMarks() {
    MarkCollection marks;
    for (const double x : {10.0, 20.0, 30.0})
        marks.Append(BrushMark(x, 20, x, 10, kBlack));
    return marks;
}

struct UnderCase {
    const char* name;
    IntPoint pixel;
    // Index of the later of the quad's two marks, hence 1 at the lowest; empty when no quad holds
    // the pixel.
    std::optional<std::int32_t> mark;
};

class MarkQuadUnderCases : public ::testing::TestWithParam<UnderCase> {};

TEST_P(MarkQuadUnderCases, FindsTheFirstQuadInPathOrderAndNamesItsLaterMark) {
    const UnderCase& c = GetParam();
    EXPECT_EQ(MarkQuadUnder(ThreeVerticalMarks(), c.pixel), c.mark);
}

// The two quads span x 10 to 20 and 20 to 30. Pixel (20, 15) is on the excluded right edge of the
// first and the included left edge of the second, so it gives 2; (30, 15) has no following quad to
// take it.
INSTANTIATE_TEST_SUITE_P(
    Cases, MarkQuadUnderCases,
    ::testing::Values(UnderCase{"OnTheFirstMark", {10, 15}, 1},
                      UnderCase{"InTheFirstQuad", {15, 12}, 1},
                      UnderCase{"OnTheMiddleMarkTheRightEdgeOfTheFirstQuad", {20, 15}, 2},
                      UnderCase{"InTheLastQuad", {29, 19}, 2},
                      UnderCase{"OnTheLastMark", {30, 15}, std::nullopt},
                      UnderCase{"OnTheBottomEdge", {15, 20}, std::nullopt},
                      UnderCase{"BeforeTheFirstMark", {9, 15}, std::nullopt},
                      UnderCase{"FarAway", {200, 200}, std::nullopt}),
    [](const ::testing::TestParamInfo<UnderCase>& info) { return std::string(info.param.name); });

TEST(MarkQuadUnder, OneMarkHasNoQuadAndACrossingStrokeGivesTheEarlierQuad) {
    MarkCollection one;
    one.Append(BrushMark(10, 20, 10, 10, kBlack));
    EXPECT_EQ(MarkQuadUnder(one, {10, 15}), std::nullopt);

    // Right along y 10..20, then back left along y 10..20 again: the two
    // quadrilaterals cover the same pixels.
    MarkCollection crossing;
    for (const double x : {10.0, 30.0, 10.0})
        crossing.Append(BrushMark(x, 20, x, 10, kBlack));
    // Quad 1 runs from x = 10 to 30 and quad 2 back again, so both hold (15, 15) and the search
    // must stop at the lower index.
    EXPECT_EQ(MarkQuadUnder(crossing, {15, 15}), 1);
}

} // namespace
} // namespace zolt
