// The outlines the exports fill strokes with: each run of successive marks
// of one colour becomes the union of its quadrilaterals, with no hole where
// the stroke crosses itself and no seam between marks.
#include "io/export/MarkOutlines.h"

#include "brush/MarkCollection.h"

#include <cmath>
#include <gtest/gtest.h>

namespace zolt {
namespace {

constexpr Colour kRed{200, 0, 0};
constexpr Colour kBlue{0, 0, 200};

// Inside by the even-odd rule over every ring of the outline.
bool Covers(const MarkOutline& outline, Point p) {
    bool inside = false;
    for (const OutlineRing& ring : outline.rings)
        for (std::size_t i = 0, j = ring.size() - 1; i < ring.size(); j = i++) {
            const Point a = ring[i], b = ring[j];
            if ((a.y > p.y) != (b.y > p.y) && p.x < a.x + (p.y - a.y) * (b.x - a.x) / (b.y - a.y))
                inside = !inside;
        }
    return inside;
}

double Area(const MarkOutline& outline) {
    double sum = 0.0;
    for (const OutlineRing& ring : outline.rings)
        for (std::size_t i = 0, j = ring.size() - 1; i < ring.size(); j = i++)
            sum += (ring[j].x + ring[i].x) * (ring[j].y - ring[i].y);
    return std::abs(sum / 2.0);
}

// Marks along a path, each a nib of that half height standing upright.
MarkCollection Along(const std::vector<Point>& path, double half, Colour colour) {
    MarkCollection marks;
    for (const Point& p : path)
        marks.Append(BrushMark(p.x, p.y - half, p.x, p.y + half, colour));
    return marks;
}

TEST(MarkOutlinesTest, ALongOneColourStrokeIsOneOutlineOfFewRings) {
    // 16,380 marks on a wave: the longest stroke a drawing holds.
    std::vector<Point> path;
    for (int i = 0; i < 16380; ++i)
        path.push_back({i * 0.05, 100 + 40 * std::sin(i / 300.0)});
    const std::vector<MarkOutline> outlines = StrokeOutlines(Along(path, 10, kRed));
    ASSERT_EQ(outlines.size(), 1u);
    EXPECT_EQ(outlines[0].colour, kRed);
    EXPECT_EQ(outlines[0].rings.size(), 1u);
    // Between the marks' points the band is filled all the way.
    for (int i = 100; i < 16300; i += 997) {
        const Point p = path[std::size_t(i)];
        EXPECT_TRUE(Covers(outlines[0], {p.x + 0.02, p.y + 9.5})) << i;
        EXPECT_TRUE(Covers(outlines[0], {p.x + 0.02, p.y - 9.5})) << i;
        EXPECT_FALSE(Covers(outlines[0], {p.x, p.y + 10.5})) << i;
    }
}

TEST(MarkOutlinesTest, AStrokeCrossingItselfHasNoHoleWhereItCrosses) {
    // Rightwards along y 40..60, back leftwards along y 45..65 (its
    // quadrilaterals turning the other way where the two passes overlap),
    // then down through both across x 40..60.
    MarkCollection marks;
    for (int x = 0; x <= 100; x += 2)
        marks.Append(BrushMark(x, 40, x, 60, kBlue));
    for (int x = 100; x >= 0; x -= 2)
        marks.Append(BrushMark(x, 45, x, 65, kBlue));
    for (int y = -20; y <= 120; y += 2)
        marks.Append(BrushMark(40, y, 60, y, kBlue));
    const std::vector<MarkOutline> outlines = StrokeOutlines(marks);
    ASSERT_EQ(outlines.size(), 1u);
    for (const Point p :
         {Point{20, 50}, Point{80, 55}, Point{50, 50}, Point{45, 62}, Point{55, 42}, Point{50, 90}})
        EXPECT_TRUE(Covers(outlines[0], p)) << p.x << "," << p.y;
    // Outside every pass the paper stays bare.
    for (const Point p : {Point{80, 30}, Point{20, 70}, Point{70, 90}})
        EXPECT_FALSE(Covers(outlines[0], p)) << p.x << "," << p.y;
}

TEST(MarkOutlinesTest, ATwistedQuadrilateralFillsBothItsTriangles) {
    // The nib turns half round between two marks: the quadrilateral's
    // sides cross at (10, 10), leaving two triangles of 50 each.
    MarkCollection marks;
    marks.Append(BrushMark(0, 0, 0, 20, kRed));
    marks.Append(BrushMark(20, 20, 20, 0, kRed));
    const std::vector<MarkOutline> outlines = StrokeOutlines(marks);
    ASSERT_EQ(outlines.size(), 1u);
    EXPECT_NEAR(Area(outlines[0]), 200.0, 0.01);
    EXPECT_TRUE(Covers(outlines[0], {5, 10}));
    EXPECT_TRUE(Covers(outlines[0], {15, 10}));
    EXPECT_FALSE(Covers(outlines[0], {10, 3}));
}

TEST(MarkOutlinesTest, EachRunOfOneColourIsAnOutlineInDrawingOrder) {
    // A quadrilateral takes the colour of the mark that ends it.
    MarkCollection marks;
    const Colour colours[] = {kRed, kRed, kRed, kBlue, kBlue, kRed};
    for (int i = 0; i < 6; ++i)
        marks.Append(BrushMark(i * 10.0, 0, i * 10.0, 10, colours[i]));
    const std::vector<MarkOutline> outlines = StrokeOutlines(marks);
    ASSERT_EQ(outlines.size(), 3u);
    EXPECT_EQ(outlines[0].colour, kRed);
    EXPECT_NEAR(Area(outlines[0]), 200.0, 0.01);
    EXPECT_EQ(outlines[1].colour, kBlue);
    EXPECT_NEAR(Area(outlines[1]), 200.0, 0.01);
    EXPECT_EQ(outlines[2].colour, kRed);
    EXPECT_NEAR(Area(outlines[2]), 100.0, 0.01);
}

TEST(MarkOutlinesTest, MarksThatCoverNothingGiveNoOutline) {
    MarkCollection none;
    EXPECT_TRUE(StrokeOutlines(none).empty());
    MarkCollection one;
    one.Append(BrushMark(0, 0, 0, 10, kRed));
    EXPECT_TRUE(StrokeOutlines(one).empty());
    // All on one line.
    MarkCollection flat;
    for (int i = 0; i < 4; ++i)
        flat.Append(BrushMark(i, 0, i + 5, 0, kRed));
    EXPECT_TRUE(StrokeOutlines(flat).empty());
    // Ends far beyond any drawing are held, not refused.
    MarkCollection far;
    far.Append(BrushMark(0, 0, 0, 10, kRed));
    far.Append(BrushMark(1e30, 0, 1e30, 10, kRed));
    EXPECT_EQ(StrokeOutlines(far).size(), 1u);
}

} // namespace
} // namespace zolt
