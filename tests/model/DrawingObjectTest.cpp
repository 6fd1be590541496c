/*
 * Checks what the base DrawingObject does by default, and how an ObjectCollection keeps, orders
 * and limits the objects it owns. Dot adds almost nothing to the base class, so the first tests
 * see base behaviour: moving, scaling, handles and hit tests work on its anchor, centre and
 * bounds. The collection tests fill drawings with dots, mostly told apart by their x. Append and
 * Insert take ownership and answer false at the limit, while Detach and TakeAt hand an object back
 * to the caller.
 */
#include "model/ObjectCollection.h"
#include "platform/headless/RecordingCanvas.h"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace zolt {
namespace {

// The smallest real kind: it keeps the base defaults and is bounded by its anchor.
class Dot : public DrawingObject {
public:
    // Makes a dot count as a line, which is why the selection test reads the lines of
    // CountSelected.
    ObjectKind Kind() const override { return ObjectKind::Line; }
    void RecomputeBounds() override {
        bounds = {anchor.x, anchor.y, anchor.x, anchor.y};
        // Takes the centre from the bounds, so it has to come after they are set.
        CentreOnBounds();
    }
    void Paint(Canvas&, const IntRect&) override {}
    void Draw(Canvas&, std::int32_t) override {}
    bool DuplicateInto(ObjectCollection& c, std::int16_t) override {
        return c.Append(std::make_unique<Dot>(*this));
    }
};

TEST(DrawingObject, ANewObjectIsSelectedAndAnswersTheDefaults) {
    Dot dot;
    EXPECT_TRUE(dot.IsSelected());
    EXPECT_FALSE(dot.IsFrameOnly());
    EXPECT_EQ(dot.GetDisplayStep(), 1);
    EXPECT_EQ(dot.GetMarks(), nullptr);
    EXPECT_EQ(dot.GetText(), "");
    // Operations of other kinds are harmless.
    dot.SetFrameOnly(true);
    dot.SetDisplayStep(5);
    dot.AlterUniformly(3, 1, 10, 10, 10);
    dot.Smooth(3);
    EXPECT_FALSE(dot.IsFrameOnly());
    EXPECT_EQ(dot.GetDisplayStep(), 1);
    dot.ToggleSelected();
    EXPECT_FALSE(dot.IsSelected());
}

TEST(DrawingObject, ShiftMovesAnchorCentreAndBounds) {
    Dot dot;
    dot.SetAnchor(10, 20);
    dot.RecomputeBounds();
    dot.Shift(5, -3);
    EXPECT_EQ(dot.anchor, (RealPoint{15.0, 17.0}));
    EXPECT_EQ(dot.centre, (RealPoint{15.0, 17.0}));
    EXPECT_EQ(dot.bounds, (RealRect{15.0, 17.0, 15.0, 17.0}));
}

TEST(DrawingObject, ScaleByMinusHundredMirrorsAndKeepsLeftBeforeRight) {
    Dot dot;
    dot.SetBounds(10, 10, 30, 20);
    // Scales are percentages about the point 40, 0. At -100 the left edge 10 lands on 40 + 30 = 70
    // and the right edge 30 on 50, so the two have to change places to keep left before right.
    dot.Scale(-100, 100, 40, 0);
    EXPECT_EQ(dot.bounds, (RealRect{50.0, 10.0, 70.0, 20.0}));
    dot.Scale(100, 0, 0, 0); // sy = 0 flattens and still orders top and bottom
    EXPECT_LE(dot.bounds.top.Value(), dot.bounds.bottom.Value());
}

TEST(DrawingObject, HandlesOfAPointSizedObjectOverlapAroundThePoint) {
    Dot dot;
    dot.SetAnchor(100.4, 50.6);
    dot.RecomputeBounds();
    testing::RecordingCanvas canvas;
    dot.DrawHandles(canvas);
    const auto squares = canvas.FiguresOf(testing::DrawnFigure::Type::Rectangle);
    ASSERT_EQ(squares.size(), 8u);
    // The anchor rounds to 100, 51 and a square reaches 5 to each side, which gives 95 ... 105 by
    // 46 ... 56. As the object has no size, its corners and midpoints all fall on that one point.
    for (const auto& s : squares)
        EXPECT_EQ(s.rect, (IntRect{95, 46, 105, 56}));
}

TEST(DrawingObject, HandlesSitOnCornersThenEdgeMidpoints) {
    Dot dot;
    dot.SetBounds(10, 20, 30, 60);
    const auto centres = dot.HandleCentres();
    // Clockwise from the left top corner, then the midpoints of the top, right, bottom and left
    // edges.
    const std::array<IntPoint, 8> expected{
        {{10, 20}, {30, 20}, {30, 60}, {10, 60}, {20, 20}, {30, 40}, {20, 60}, {10, 40}}};
    EXPECT_EQ(centres, expected);
}

TEST(DrawingObject, HitTestUsesRoundedBoundsLeftTopInsideRightBottomOutside) {
    Dot dot;
    dot.SetBounds(10.4, 10.6, 20.5, 30.5); // rounds to 10, 11, 20, 30
    const IntPoint scroll{0, 0};
    EXPECT_TRUE(dot.IsUnder({10, 11}, scroll));
    EXPECT_FALSE(dot.IsUnder({10, 10}, scroll));
    // The right edge 20.5 rounds to 20 and not to 21, so x = 20 is already outside and 19 is the
    // last column inside.
    EXPECT_FALSE(dot.IsUnder({20, 20}, scroll));
    EXPECT_FALSE(dot.IsUnder({15, 30}, scroll));
    EXPECT_TRUE(dot.IsUnder({19, 29}, scroll));
    // Scrolled by (50, 0): the object shows 50 pixels further left.
    EXPECT_TRUE(dot.IsUnder({-40, 11}, {50, 0}));
}

TEST(DrawingObject, TheReversedBoundsOfAnObjectWithoutGeometryStayEmptyWhenScrolled) {
    // What a stroke without marks keeps: left 1e10 beyond right -1e10.
    Dot dot;
    dot.SetBounds(1e10, 1e10, -1e10, -1e10);
    // Scrolling moves both edges alike, so left has to stay beyond right and the rectangle empty,
    // whichever way it goes.
    for (const IntPoint scroll : {IntPoint{0, 0}, IntPoint{500, 700}, IntPoint{-500, -700}}) {
        EXPECT_TRUE(dot.ClientBounds(scroll).IsEmpty()) << scroll.x;
        EXPECT_FALSE(dot.IsUnder({0, 0}, scroll));
    }
    // The handles sit at the device limit, the midpoints at 0.
    constexpr std::int32_t far = kDeviceCoordinateLimit;
    // 1e10 does not fit a 32-bit coordinate, so the corners are cut to the limit instead of
    // overflowing. The midpoint of 1e10 and -1e10 is 0.
    const std::array<IntPoint, 8> expected{{{far, far},
                                            {-far, far},
                                            {-far, -far},
                                            {far, -far},
                                            {0, far},
                                            {-far, 0},
                                            {0, -far},
                                            {far, 0}}};
    EXPECT_EQ(dot.HandleCentres(), expected);
}

// The selection is set either way, since a new object starts out selected.
std::unique_ptr<Dot> DotAt(double x, double y, bool selected) {
    auto d = std::make_unique<Dot>();
    d->SetAnchor(x, y);
    d->RecomputeBounds();
    d->SetSelected(selected);
    return d;
}

TEST(ObjectCollection, KeepsOrderAndHelpsWithTheSelection) {
    ObjectCollection drawing;
    ASSERT_TRUE(drawing.Append(DotAt(1, 1, true)));
    ASSERT_TRUE(drawing.Append(DotAt(2, 2, false)));
    ASSERT_TRUE(drawing.Append(DotAt(3, 3, true)));
    EXPECT_EQ(drawing.At(0).anchor.x.Value(), 1.0);
    EXPECT_EQ(drawing.At(2).anchor.x.Value(), 3.0);
    EXPECT_EQ(CountSelected(drawing).lines, 2);
    drawing.ToggleAll();
    EXPECT_EQ(CountSelected(drawing).lines, 1);
    drawing.SelectAll();
    EXPECT_EQ(CountSelected(drawing).Total(), 3);
    drawing.DeselectAll();
    EXPECT_EQ(CountSelected(drawing).Total(), 0);
    // The second and third dots both pass the test; the first of them in drawing order is wanted.
    DrawingObject* second =
        drawing.FirstThat([](const DrawingObject& o) { return o.anchor.x.Value() > 1.5; });
    ASSERT_NE(second, nullptr);
    auto detached = drawing.Detach(*second);
    // Detach gives back the very same object, so second stays valid for as long as detached holds
    // it.
    EXPECT_EQ(detached.get(), second);
    EXPECT_EQ(drawing.Count(), 2);
    drawing.FreeAll();
    EXPECT_TRUE(drawing.IsEmpty());
}

// The capacity grows by one growth step when an object arrives at a full
// collection, never before, and never beyond the limit.
TEST(ObjectCollection, GrowsItsCapacityOneStepAtATimeAsObjectsArrive) {
    struct Case {
        std::int32_t appended;
        std::int32_t capacity;
    };
    // Capacity starts at 100 and grows by 25. The last step would lead from 16375 to 16400 and
    // stops at the limit of 16380.
    const Case drawingCases[] = {{0, 100},   {1, 100},   {100, 100},     {101, 125},
                                 {125, 125}, {126, 150}, {16375, 16375}, {16376, 16380}};
    ObjectCollection drawing; // the drawing, undo copies and paste buffer
    // Counted on across the cases, which share one drawing, so the numbers appended must rise from
    // case to case.
    std::int32_t appended = 0;
    for (const Case& c : drawingCases) {
        for (; appended < c.appended; ++appended)
            ASSERT_TRUE(drawing.Append(DotAt(appended, 0, false)));
        EXPECT_EQ(drawing.Capacity(), c.capacity) << c.appended << " appended";
    }
}

TEST(ObjectCollection, RefusesTheObjectAfterTheLimitAndStaysUsable) {
    ObjectCollection drawing;
    for (int i = 0; i < ObjectCollection::kMaxItems; ++i)
        ASSERT_TRUE(drawing.Append(DotAt(i, 0, false)));
    EXPECT_TRUE(drawing.IsFull());
    EXPECT_EQ(drawing.Capacity(), ObjectCollection::kMaxItems);
    EXPECT_FALSE(drawing.Append(DotAt(0, 0, false)));
    EXPECT_EQ(drawing.Count(), ObjectCollection::kMaxItems);
    // The object handed back is destroyed at once, which frees one place below the limit.
    drawing.Detach(drawing.Last());
    EXPECT_TRUE(drawing.Append(DotAt(0, 0, false)));
}

// The x of every dot in order.
std::vector<double> Xs(const ObjectCollection& drawing) {
    std::vector<double> xs;
    for (const DrawingObject& object : drawing)
        xs.push_back(object.anchor.x.Value());
    return xs;
}

struct InsertCase {
    std::string_view name;
    std::int32_t position;
    std::vector<double> xs; // after 9 is put at position in 1, 2, 3
};

class ObjectCollectionInsert : public ::testing::TestWithParam<InsertCase> {};

TEST_P(ObjectCollectionInsert, PutsTheObjectAtItsPositionAndMovesTheRestUp) {
    ObjectCollection drawing;
    for (int x : {1, 2, 3})
        ASSERT_TRUE(drawing.Append(DotAt(x, 0, false)));
    auto nine = DotAt(9, 0, true);
    // Noted before the move, which empties nine. The object itself stays where it is in memory, so
    // its address can be compared until the result of TakeAt is destroyed.
    const Dot* inserted = nine.get();
    ASSERT_TRUE(drawing.Insert(GetParam().position, std::move(nine)));
    EXPECT_EQ(Xs(drawing), GetParam().xs);
    EXPECT_EQ(drawing.PositionOf(*inserted), GetParam().position);
    EXPECT_EQ(drawing.TakeAt(GetParam().position).get(), inserted);
    EXPECT_EQ(Xs(drawing), (std::vector<double>{1, 2, 3}));
}

// Position 3 is the count itself, where Insert has nothing to move up and acts like Append.
const InsertCase kInsertCases[] = {
    {"AtTheBottom", 0, {9, 1, 2, 3}},
    {"InTheMiddle", 2, {1, 2, 9, 3}},
    {"OnTop", 3, {1, 2, 3, 9}},
};

INSTANTIATE_TEST_SUITE_P(Positions, ObjectCollectionInsert, ::testing::ValuesIn(kInsertCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Insert grows the capacity as Append does, since the file keeps it.
TEST(ObjectCollection, InsertGrowsTheCapacityAsAppendDoes) {
    ObjectCollection appended;
    ObjectCollection inserted;
    for (int i = 0; i < 260; ++i) {
        ASSERT_TRUE(appended.Append(DotAt(i, 0, false)));
        ASSERT_TRUE(inserted.Insert(0, DotAt(i, 0, false)));
        ASSERT_EQ(inserted.Capacity(), appended.Capacity()) << i + 1 << " objects";
    }
    // From 100, seven steps of 25 are needed for 260 objects: 250 is too small and 275 comes next.
    EXPECT_EQ(inserted.Capacity(), 275);
}

TEST(ObjectCollection, InsertRefusesTheObjectAfterTheLimit) {
    ObjectCollection drawing;
    for (int i = 0; i < ObjectCollection::kMaxItems; ++i)
        ASSERT_TRUE(drawing.Append(DotAt(i, 0, false)));
    EXPECT_FALSE(drawing.Insert(0, DotAt(-1, 0, false)));
    EXPECT_EQ(drawing.Count(), ObjectCollection::kMaxItems);
    // The refused dot would have stood first with x = -1; finding 0 there shows that the refusal
    // left the order alone.
    EXPECT_EQ(drawing.At(0).anchor.x.Value(), 0.0);
    EXPECT_EQ(drawing.Capacity(), ObjectCollection::kMaxItems);
}

TEST(ObjectCollection, PositionOfAnObjectItDoesNotHoldIsMinusOne) {
    ObjectCollection drawing;
    ASSERT_TRUE(drawing.Append(DotAt(1, 0, false)));
    const auto elsewhere = DotAt(1, 0, false);
    // Both dots have the same coordinates, so an object is found by identity and not by value.
    EXPECT_EQ(drawing.PositionOf(*elsewhere), -1);
    EXPECT_EQ(drawing.PositionOf(drawing.At(0)), 0);
}

} // namespace
} // namespace zolt
