/*
 * Pins down the data model of a brush stroke: where the two ends of a mark fall for an entered
 * angle, what a new stroke holds, how bounds and centre follow from the marks, how the mark
 * collection grows, and what a duplicate shares with its source. Bounds are read after
 * RecomputeBounds. Results that pass through an angle are compared with a tolerance, the others
 * exactly.
 */
#include "brush/BrushSettings.h"
#include "brush/Stroke.h"
#include "model/Geometry.h"
#include "model/ObjectCollection.h"

#include <cmath>
#include <gtest/gtest.h>
#include <memory>

namespace zolt {
namespace {

// A mark made as the brush makes one: the point minus and plus the nib.
BrushMark MarkAt(Point p, double halfSize, double nibAngle, Colour c = kBlack) {
    const Point nib = PolarOffset(halfSize, nibAngle);
    return BrushMark(p.x - nib.x, p.y - nib.y, p.x + nib.x, p.y + nib.y, c);
}

TEST(BrushMark, EnteredAngleNinetyGivesAHorizontalNib) {
    UniformBrushSettings s;
    s.entered.angle = 90;
    // MarkAt is given the applied angle, so the entered one has to be carried over by Apply first.
    s.Apply();
    const BrushMark m = MarkAt({100, 100}, 10, s.applied.nibAngle);
    EXPECT_NEAR(m.x1, 90, 1e-9);
    EXPECT_NEAR(m.y1, 100, 1e-9);
    EXPECT_NEAR(m.x2, 110, 1e-9);
    EXPECT_NEAR(m.y2, 100, 1e-9);
    EXPECT_NEAR(m.HalfSize(), 10, 1e-9);
    // An entered 90 comes out as nib direction 0: the offset is (10, 0), which puts the ends at x
    // = 90 and x = 110.
    EXPECT_NEAR(m.Orientation(), 0, 1e-9);
    EXPECT_NEAR(m.Centre().x, 100, 1e-9);
}

TEST(BrushMark, EnteredAngleZeroGivesAVerticalNib) {
    UniformBrushSettings s;
    s.entered.angle = 0;
    s.Apply();
    const BrushMark m = MarkAt({100, 100}, 10, s.applied.nibAngle);
    EXPECT_NEAR(m.x1, 100, 1e-9);
    // The offset is (0, -10) here. Since y grows downwards, the second end at 90 is above the
    // first at 110.
    EXPECT_NEAR(m.y1, 110, 1e-9);
    EXPECT_NEAR(m.x2, 100, 1e-9);
    EXPECT_NEAR(m.y2, 90, 1e-9);
}

TEST(BrushMark, ColourAndEndsRoundTrip) {
    BrushMark m;
    m.SetEnds({1, 2, 3, 4});
    m.SetColour({10, 20, 30});
    EXPECT_EQ(m.GetEnds(), (NibEnds{1, 2, 3, 4}));
    EXPECT_EQ(m.GetColour(), (Colour{10, 20, 30}));
}

TEST(Stroke, StartsEmptyFilledEveryMarkAndSelected) {
    Stroke s;
    EXPECT_EQ(s.frameOnly, 0);
    EXPECT_EQ(s.displayStep, 1);
    EXPECT_TRUE(s.IsSelected());
    EXPECT_EQ(s.MarkCount(), 0);
    // Room for 50 marks is there from the start, although the count is 0.
    EXPECT_EQ(s.marks.Capacity(), 50);
    EXPECT_EQ(s.marks.Growth(), 50);
    ASSERT_NE(s.GetMarks(), nullptr);
    s.SetDisplayStep(3);
    s.SetFrameOnly(true);
    EXPECT_EQ(s.GetDisplayStep(), 3);
    EXPECT_TRUE(s.IsFrameOnly());
}

TEST(Stroke, BoundsCoverEveryMarkEnd) {
    Stroke s;
    ASSERT_TRUE(s.AddMark(BrushMark(10, 40, 20, 30, kBlack)));
    ASSERT_TRUE(s.AddMark(BrushMark(-5, 35, 15, 50, kBlack)));
    s.RecomputeBounds();
    // The extremes come from different marks and ends: left and bottom from the second mark, top
    // and right from the first. The centre is ((-5 + 20) / 2, (30 + 50) / 2).
    EXPECT_EQ(s.bounds, (RealRect{-5.0, 30.0, 20.0, 50.0}));
    EXPECT_EQ(s.centre, (RealPoint{7.5, 40.0}));
}

TEST(Stroke, AnEmptyStrokeIsBoundedInsideOut) {
    Stroke s;
    s.RecomputeBounds();
    // With no ends to take in, left stays greater than right and top greater than bottom; the
    // centre is still (0, 0) because the two limits cancel out.
    EXPECT_EQ(s.bounds, (RealRect{1e10, 1e10, -1e10, -1e10}));
    EXPECT_EQ(s.centre, (RealPoint{0.0, 0.0}));
}

TEST(Stroke, MarkCollectionGrowsByItsStepAndStopsAtTheLimit) {
    Stroke s;
    for (int i = 0; i < 50; ++i)
        ASSERT_TRUE(s.AddMark(BrushMark(i, 0, i, 1, kBlack)));
    EXPECT_EQ(s.marks.Capacity(), 50);
    // The 51st mark is the first that does not fit, and it adds one step of 50.
    ASSERT_TRUE(s.AddMark(BrushMark(0, 0, 0, 1, kBlack)));
    EXPECT_EQ(s.marks.Capacity(), 100);
    while (s.MarkCount() < MarkCollection::kMaxMarks)
        ASSERT_TRUE(s.AddMark(BrushMark(0, 0, 0, 1, kBlack)));
    EXPECT_EQ(s.marks.Capacity(), MarkCollection::kMaxMarks);
    // At the limit the mark is refused and nothing is overwritten: the last mark still has x1 = 0,
    // not 9.
    EXPECT_FALSE(s.AddMark(BrushMark(9, 9, 9, 9, kBlack)));
    EXPECT_EQ(s.MarkCount(), MarkCollection::kMaxMarks);
    EXPECT_EQ(s.marks.Last().x1.Value(), 0.0);
}

TEST(Stroke, RestoredCapacityAndGrowthAreKept) {
    MarkCollection marks;
    // Seven marks fit without growing; the eighth adds the restored step, 7 + 3 = 10.
    marks.Restore(7, 3);
    for (int i = 0; i < 7; ++i)
        ASSERT_TRUE(marks.Append(BrushMark(0, 0, 1, 1, kBlack)));
    EXPECT_EQ(marks.Capacity(), 7);
    ASSERT_TRUE(marks.Append(BrushMark(0, 0, 1, 1, kBlack)));
    EXPECT_EQ(marks.Capacity(), 10);
    EXPECT_EQ(marks.Growth(), 3);
}

TEST(Stroke, DuplicateWithoutOffsetIsAnIndependentCopy) {
    Stroke s;
    ASSERT_TRUE(s.AddMark(BrushMark(1, 2, 3, 4, {9, 8, 7})));
    ASSERT_TRUE(s.AddMark(BrushMark(5, 6, 7, 8, {9, 8, 7})));
    s.RecomputeBounds();
    // A new stroke is selected, so clearing the flag shows that the copy takes it from its source.
    s.SetSelected(false);
    ObjectCollection copies;
    ASSERT_TRUE(s.DuplicateInto(copies, 0));
    auto& copy = static_cast<Stroke&>(copies.At(0));
    EXPECT_FALSE(copy.IsSelected());
    EXPECT_EQ(copy.marks.Marks(), s.marks.Marks());
    // Changing the copy must not reach the source, which would happen if the two shared their
    // marks.
    copy.marks[0].SetColour({0, 0, 0});
    EXPECT_EQ(s.marks[0].GetColour(), (Colour{9, 8, 7}));
}

TEST(Stroke, DuplicateWithOffsetMovesTheSourceMarksFirst) {
    Stroke s;
    ASSERT_TRUE(s.AddMark(BrushMark(1, 2, 3, 4, kBlack)));
    ASSERT_TRUE(s.AddMark(BrushMark(5, 6, 7, 8, kBlack)));
    s.RecomputeBounds();
    const RealRect before = s.bounds;
    ObjectCollection pasted;
    ASSERT_TRUE(s.DuplicateInto(pasted, 12));
    // The source itself has moved on by 12 in the first call, so x1 goes from 1 to 13 and then to
    // 25, and repeated pastes do not land on top of one another.
    ASSERT_TRUE(s.DuplicateInto(pasted, 12));
    const auto& first = static_cast<const Stroke&>(pasted.At(0));
    const auto& second = static_cast<const Stroke&>(pasted.At(1));
    EXPECT_EQ(first.marks[0].GetEnds(), (NibEnds{13, 14, 15, 16}));
    EXPECT_EQ(second.marks[0].GetEnds(), (NibEnds{25, 26, 27, 28}));
    // Bounds are copied as they are; the caller moves them.
    EXPECT_EQ(first.bounds, before);
}

} // namespace
} // namespace zolt
