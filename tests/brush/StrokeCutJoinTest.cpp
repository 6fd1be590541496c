/*
 * Checks cutting a stroke in two at a click and joining two strokes into one, both directly on
 * Stroke and through CutStroke and JoinStrokes, which name the reason for a refusal. A cut appends
 * part A and then part B to the drawing and leaves the source in place. A join takes the other
 * stroke out and appends the result, so the first stroke stays too. The tests therefore find
 * results by position from the end of the collection. The limits on objects and marks are tested
 * right at their edge, where a refusal must change nothing.
 */
#include "brush/StrokeCutJoin.h"

#include "brush/Stroke.h"
#include "model/ObjectCollection.h"
#include "objects/Shape.h"

#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace zolt {
namespace {

using Marks = std::vector<BrushMark>;

// Vertical marks at x = 10, 20, 30, first end at y = 20, second at y = 10,
// told apart by their red; the quadrilaterals cover x 10..19 and 20..29,
// y 10..19.
BrushMark VerticalMark(double x, std::uint8_t red) {
    return BrushMark(x, 20, x, 10, Colour{red, 7, 9});
}

std::unique_ptr<Stroke> StrokeOf(const Marks& marks) {
    auto stroke = std::make_unique<Stroke>();
    for (const BrushMark& m : marks)
        stroke->AddMark(m);
    // The bounds are worked out once, after the last mark is in; the tests compare them and the
    // centre later.
    stroke->RecomputeBounds();
    return stroke;
}

const Marks kThree{VerticalMark(10, 1), VerticalMark(20, 2), VerticalMark(30, 3)};

// Needs an object that has marks, as the pointer from GetMarks is used unchecked. It returns a
// copy, so comparisons cover the values and order of the marks, not their identity.
Marks MarksOf(const DrawingObject& object) {
    return object.GetMarks()->Marks();
}

// A drawing of one object below the stroke, then the three-mark stroke.
class StrokeCut : public ::testing::Test {
protected:
    // Leaves two objects in the drawing, the shape at 0 and the stroke at 1, so the parts of a
    // first cut land at 2 and 3.
    StrokeCut() {
        auto below = std::make_unique<RectShape>();
        below->RecomputeBounds();
        EXPECT_TRUE(drawing.Append(std::move(below)));
        auto stroke = StrokeOf(kThree);
        // One off the centre of the first mark, (10, 15), so a part A that merely copied the
        // source's anchor would fail the test.
        stroke->SetAnchor(11, 15);
        stroke->frameOnly = 1;
        stroke->displayStep = 4;
        // Taken before the move: the drawing owns the stroke from then on, and this pointer is
        // valid as long as the stroke stays in it.
        source = stroke.get();
        EXPECT_TRUE(drawing.Append(std::move(stroke)));
    }

    ObjectCollection drawing;
    Stroke* source = nullptr;
};

// One click and the index of the first mark that goes to part B. With 1, A gets the mark at x = 10
// and B those at 20 and 30.
struct CutCase {
    const char* name;
    IntPoint click;
    std::optional<std::int32_t> firstOfB; // nothing: no cut
};

class StrokeCutAt : public StrokeCut, public ::testing::WithParamInterface<CutCase> {};

TEST_P(StrokeCutAt, AppendsPartAThenPartBAndLeavesTheSource) {
    const CutCase& c = GetParam();
    const bool cut = source->CutAt(drawing, std::int16_t(c.click.x), std::int16_t(c.click.y));
    // Must stop the test on a mismatch, because the lines below choose their expectations by
    // whether a cut was wanted.
    ASSERT_EQ(cut, c.firstOfB.has_value());
    if (!c.firstOfB) {
        EXPECT_EQ(drawing.Count(), 2);
        EXPECT_EQ(MarksOf(*source), kThree);
        return;
    }
    // Also the number of marks in part A, since A holds marks 0 to k - 1.
    const auto k = std::size_t(*c.firstOfB);
    ASSERT_EQ(drawing.Count(), 4);
    EXPECT_EQ(&drawing.At(1), source);
    EXPECT_EQ(MarksOf(*source), kThree);
    const DrawingObject& a = drawing.At(2);
    const DrawingObject& b = drawing.At(3);
    EXPECT_EQ(MarksOf(a), Marks(kThree.begin(), kThree.begin() + long(k)));
    EXPECT_EQ(MarksOf(b), Marks(kThree.begin() + long(k), kThree.end()));
    // Each part starts at the centre of its first mark.
    EXPECT_EQ(Point(a.anchor), (Point{10, 15}));
    EXPECT_EQ(Point(b.anchor), (Point{10.0 * double(k + 1), 15}));
    // Bounds and centre are each part's own.
    EXPECT_EQ(a.bounds, (RealRect{10, 10, 10.0 * double(k), 20}));
    EXPECT_EQ(b.bounds, (RealRect{10.0 * double(k + 1), 10, 30, 20}));
    // For k = 1 part B spans x 20 to 30 and its centre is at 25; for k = 2 it is the last mark
    // alone, centred at 30.
    EXPECT_EQ(Point(b.centre), (Point{(10.0 * double(k + 1) + 30) / 2, 15}));
    for (const DrawingObject* part : {&a, &b}) {
        EXPECT_TRUE(part->IsFrameOnly());
        EXPECT_EQ(part->GetDisplayStep(), 4);
    }
}

// The right and bottom edges of a quadrilateral lie outside it. So x = 20 belongs to the second
// one and gives 2, while x = 30 and y = 20 hit nothing and make no cut.
INSTANTIATE_TEST_SUITE_P(
    Cases, StrokeCutAt,
    ::testing::Values(CutCase{"OnTheFirstMark", {10, 15}, 1},
                      CutCase{"InTheFirstQuad", {19, 19}, 1},
                      CutCase{"OnTheMiddleMarkTheRightEdgeOfTheFirstQuad", {20, 15}, 2},
                      CutCase{"InTheLastQuad", {25, 10}, 2},
                      CutCase{"OnTheLastMark", {30, 15}, std::nullopt},
                      CutCase{"BelowTheRibbon", {15, 20}, std::nullopt},
                      CutCase{"Outside", {60, 15}, std::nullopt}),
    [](const ::testing::TestParamInfo<CutCase>& info) { return std::string(info.param.name); });

// The source survives each cut, so it can be cut again in the second pass. The drawing grows from
// 2 to 4 to 6 objects, and the newest pair is always the last two.
TEST_F(StrokeCut, PartAKeepsTheSelectionAndPartBIsNeverSelected) {
    for (const bool selected : {true, false}) {
        source->SetSelected(selected);
        ASSERT_TRUE(source->CutAt(drawing, 15, 15));
        EXPECT_EQ(drawing.Last().IsSelected(), false);
        EXPECT_EQ(drawing.At(drawing.Count() - 2).IsSelected(), selected);
    }
}

TEST_F(StrokeCut, ATwoMarkStrokeCutsIntoTwoOneMarkStrokes) {
    // This stroke is never put in the drawing; a cut needs the drawing just as the place for its
    // parts.
    Stroke two;
    two.AddMark(kThree[0]);
    two.AddMark(kThree[1]);
    two.RecomputeBounds();
    ASSERT_TRUE(two.CutAt(drawing, 12, 12));
    EXPECT_EQ(MarksOf(drawing.At(2)), Marks{kThree[0]});
    EXPECT_EQ(MarksOf(drawing.At(3)), Marks{kThree[1]});
}

// The cut appends two objects before its caller removes the source: at
// 16,379 objects the second append would fail.
TEST_F(StrokeCut, CutsNothingWithoutRoomForBothParts) {
    // Stops with one free place, enough for part A but not for part B.
    while (drawing.Count() < ObjectCollection::kMaxItems - 1)
        ASSERT_TRUE(drawing.Append(std::make_unique<Stroke>()));
    EXPECT_FALSE(source->CutAt(drawing, 15, 15));
    EXPECT_EQ(CutStroke(*source, drawing, {15, 15}), CutOutcome::NoRoom);
    // A click beside the stroke is reported as a miss even when there is no room either.
    EXPECT_EQ(CutStroke(*source, drawing, {60, 15}), CutOutcome::Missed);
    EXPECT_EQ(drawing.Count(), ObjectCollection::kMaxItems - 1);
    EXPECT_EQ(MarksOf(*source), kThree);

    // Now two places are free, exactly what a cut needs, and the same click succeeds and fills the
    // drawing.
    drawing.Detach(drawing.Last());
    EXPECT_TRUE(source->CutAt(drawing, 15, 15));
    EXPECT_EQ(drawing.Count(), ObjectCollection::kMaxItems);
}

TEST(StrokeJoin, CutThenJoinGivesTheOriginalMarksBack) {
    // 10 and 15 cut after the first mark, 20 and 29 after the second, so both ways of sharing out
    // three marks are joined again.
    for (const std::int16_t x : {10, 15, 20, 29}) {
        ObjectCollection drawing;
        std::unique_ptr<Stroke> original = StrokeOf(kThree);
        ASSERT_TRUE(original->CutAt(drawing, x, 15));
        // The original was not appended, so the parts stand at 0 and 1.
        auto& a = dynamic_cast<Stroke&>(drawing.At(0));
        DrawingObject& b = drawing.At(1);
        a.JoinWith(drawing, b); // takes b out and frees it
        ASSERT_EQ(drawing.Count(), 2);
        EXPECT_EQ(&drawing.At(0), &a);
        EXPECT_EQ(MarksOf(drawing.At(1)), kThree) << x;
        EXPECT_EQ(Point(drawing.At(1).anchor), (Point{10, 15}));
        EXPECT_EQ(drawing.At(1).bounds, (RealRect{10, 10, 30, 20}));
    }
}

TEST(StrokeJoin, TheJoinedStrokeIsLikeTheFirstAndHoldsItsMarksThenTheOthers) {
    ObjectCollection drawing;
    auto first = StrokeOf({VerticalMark(100, 10), VerticalMark(110, 11)});
    first->SetAnchor(101, 15);
    first->SetSelected(false);
    first->displayStep = 3;
    auto second = StrokeOf({VerticalMark(10, 20), VerticalMark(0, 21), VerticalMark(-10, 22)});
    second->frameOnly = 1;
    // The references are taken before the moves, which leave the two pointers empty.
    Stroke& firstRef = *first;
    DrawingObject& secondRef = *second;
    ASSERT_TRUE(drawing.Append(std::move(first)));
    ASSERT_TRUE(drawing.Append(std::move(second)));

    EXPECT_EQ(JoinStrokes(firstRef, drawing, secondRef), JoinOutcome::Joined);
    ASSERT_EQ(drawing.Count(), 2);
    const DrawingObject& joined = drawing.At(1);
    // The marks follow the order of the strokes, not their x: the second stroke's run from 10 down
    // to -10 comes after 110.
    EXPECT_EQ(MarksOf(joined),
              (Marks{VerticalMark(100, 10), VerticalMark(110, 11), VerticalMark(10, 20),
                     VerticalMark(0, 21), VerticalMark(-10, 22)}));
    EXPECT_EQ(Point(joined.anchor), (Point{101, 15}));
    EXPECT_FALSE(joined.IsSelected());
    EXPECT_FALSE(joined.IsFrameOnly());
    EXPECT_EQ(joined.GetDisplayStep(), 3);
    // Spans the marks of both strokes, -10 to 110, which puts the centre at x = 50.
    EXPECT_EQ(joined.bounds, (RealRect{-10, 10, 110, 20}));
    EXPECT_EQ(Point(joined.centre), (Point{50, 15}));
}

// Whole marks only: MarkCollection::Append refuses the 16,381st mark, so a
// join past the limit would lose marks and still free the other stroke.
TEST(StrokeJoin, ChangesNothingWhenTheTwoHoldMoreMarksThanOneStrokeCan) {
    ObjectCollection drawing;
    auto firstOwned = StrokeOf(Marks(16000, VerticalMark(10, 1)));
    Stroke& first = *firstOwned;
    ASSERT_TRUE(drawing.Append(std::move(firstOwned)));
    // Returns a reference to the object now owned by the drawing; it must not be used after a join
    // has taken that object out.
    auto addSecond = [&](const Marks& marks) -> DrawingObject& {
        auto second = StrokeOf(marks);
        DrawingObject& added = *second;
        EXPECT_TRUE(drawing.Append(std::move(second)));
        return added;
    };

    // 16,000 + 381 = 16,381 marks, one more than a stroke can hold.
    DrawingObject& tooMany = addSecond(Marks(381, VerticalMark(20, 2)));
    first.JoinWith(drawing, tooMany);
    ASSERT_EQ(drawing.Count(), 2);
    EXPECT_EQ(&drawing.At(1), &tooMany);
    EXPECT_EQ(tooMany.GetMarks()->Count(), 381);
    EXPECT_EQ(first.MarkCount(), 16000);
    EXPECT_FALSE(FitsInOneStroke(first, tooMany));
    EXPECT_EQ(JoinStrokes(first, drawing, tooMany), JoinOutcome::TooManyMarks);
    drawing.Detach(tooMany);

    // 16,000 + 380 = 16,380 marks, which is exactly the limit and still joins.
    DrawingObject& justEnough = addSecond(Marks(380, VerticalMark(20, 2)));
    EXPECT_TRUE(FitsInOneStroke(first, justEnough));
    first.JoinWith(drawing, justEnough);
    ASSERT_EQ(drawing.Count(), 2);
    EXPECT_EQ(drawing.At(1).GetMarks()->Count(), MarkCollection::kMaxMarks);
    EXPECT_EQ(drawing.At(1).GetMarks()->Last(), VerticalMark(20, 2));
}

// With no marks to take over, the shape is not removed. The result is a third object holding just
// the first stroke's marks.
TEST(StrokeJoin, AnObjectWithoutMarksStaysAndTheFirstIsCopied) {
    ObjectCollection drawing;
    auto first = StrokeOf(kThree);
    auto shape = std::make_unique<RectShape>();
    Stroke& firstRef = *first;
    DrawingObject& shapeRef = *shape;
    ASSERT_TRUE(drawing.Append(std::move(first)));
    ASSERT_TRUE(drawing.Append(std::move(shape)));
    firstRef.JoinWith(drawing, shapeRef);
    ASSERT_EQ(drawing.Count(), 3);
    EXPECT_EQ(&drawing.At(1), &shapeRef);
    EXPECT_EQ(MarksOf(drawing.At(2)), kThree);
}

TEST(StrokeJoin, RefusesItselfAndAFullDrawingThatItCannotMakeRoomIn) {
    ObjectCollection drawing;
    auto first = StrokeOf(kThree);
    Stroke& firstRef = *first;
    ASSERT_TRUE(drawing.Append(std::move(first)));
    EXPECT_EQ(JoinStrokes(firstRef, drawing, firstRef), JoinOutcome::SameStroke);
    EXPECT_EQ(drawing.Count(), 1);

    auto shape = std::make_unique<RectShape>();
    DrawingObject& shapeRef = *shape;
    ASSERT_TRUE(drawing.Append(std::move(shape)));
    while (!drawing.IsFull())
        ASSERT_TRUE(drawing.Append(std::make_unique<RectShape>()));
    // The shape would stay in the drawing, so no place comes free for the result.
    EXPECT_EQ(JoinStrokes(firstRef, drawing, shapeRef), JoinOutcome::NoRoom);
    EXPECT_EQ(drawing.Count(), ObjectCollection::kMaxItems);

    // A stroke to join is taken out first, which makes the room.
    drawing.Detach(drawing.Last());
    auto second = StrokeOf(kThree);
    DrawingObject& secondRef = *second;
    ASSERT_TRUE(drawing.Append(std::move(second)));
    // The drawing is full again here, yet the join works: the second stroke leaves, the result
    // takes its place and the count is unchanged.
    EXPECT_EQ(JoinStrokes(firstRef, drawing, secondRef), JoinOutcome::Joined);
    EXPECT_EQ(drawing.Count(), ObjectCollection::kMaxItems);
    EXPECT_EQ(drawing.Last().GetMarks()->Count(), 6);
}

} // namespace
} // namespace zolt
