/*
 * Runs strokes of a few hand-placed marks through the colour, size and angle alterations and
 * compares the result with values worked out by hand. A variable alteration has two stages: the
 * marks are measured by an attribute, then a value's place between two bounds picks an increment
 * between a lower and an upper one. Tests enter either through AlterVariably, with dialog settings
 * that must be applied first, or through the stroke's own methods, which take angles in radians.
 * The parameterised suites towards the end run lists of named operations over awkward strokes:
 * centres on one spot, no marks at all, or a first mark lying far out.
 */
#include "StrokeEditSupport.h"
#include "brush/StrokeAttributes.h"
#include "brush/StrokeEditCommands.h"
#include "io/DrawingFile.h"
#include "model/ObjectCollection.h"

#include <cmath>
#include <gtest/gtest.h>

namespace zolt {
namespace {

using namespace strokeedit_test;

// Absolute tolerance for nib geometry, which goes through turns and lengths and so picks up
// rounding. Colours, and marks that must stay untouched, are compared exactly instead.
constexpr double kNear = 1e-9;

// Alter Variable as its dialog would set it: the colour increments only,
// the attribute and its bounds in the dialog's units.
VariableAlteration ColourAlteration(StrokeAttribute attribute, ColourBoundIncrements c, int lower,
                                    int upper) {
    // Going through the entered values and Apply puts the dialog's unit conversion under test
    // along with the alteration. Size and angle entries keep their defaults.
    AlterVariableSettings settings;
    AlterVariableEntry& e = settings.entered;
    e.redMin = c.redMin, e.redMax = c.redMax;
    e.greenMin = c.greenMin, e.greenMax = c.greenMax;
    e.blueMin = c.blueMin, e.blueMax = c.blueMax;
    // All radios are cleared before one is set, so that exactly one attribute is chosen whatever
    // the default was. The attribute's enum value indexes the radios and both bound arrays, so the
    // three must share one order.
    e.attributeRadio = {0, 0, 0, 0, 0};
    e.attributeRadio[std::size_t(attribute)] = 1;
    e.boundMin[std::size_t(attribute)] = lower;
    e.boundMax[std::size_t(attribute)] = upper;
    // The applied settings are what AlterVariably gets, so Apply has to come after the last entry
    // and before the return.
    settings.Apply();
    return settings.applied;
}

// Colour by attribute: hand-worked strokes of horizontal nibs on the given
// centres.
struct ColourCase {
    // Becomes the suffix of the test's name, so it must be unique within the suite and hold only
    // letters, digits and underscores.
    const char* name;
    StrokeAttribute attribute;
    // One centre per mark, with before and after holding one colour per mark in the same order;
    // the comparison with after fails on a differing length too.
    std::vector<Point> centres;
    std::vector<Colour> before;
    ColourBoundIncrements increments;
    int lower, upper; // percent; Slope in degrees
    std::vector<Colour> after;
};

// GoogleTest finds this through the type's namespace. Without it a failing case would be shown as
// the raw bytes of the struct.
void PrintTo(const ColourCase& c, std::ostream* os) {
    *os << c.name;
}

class ColourByAttribute : public ::testing::TestWithParam<ColourCase> {};

TEST_P(ColourByAttribute, GivesEachMarkTheIncrementAtItsValue) {
    const ColourCase& c = GetParam();
    Stroke stroke = StrokeThrough(c.centres, c.before);
    // Taken before the alteration, as are the bounds. A change of colour must not touch geometry,
    // so both are later compared exactly, without a tolerance.
    const auto endsBefore = MarksOf(stroke);
    const RealRect boundsBefore = stroke.bounds;
    AlterVariably(stroke, ColourAlteration(c.attribute, c.increments, c.lower, c.upper));
    EXPECT_EQ(ColoursOf(stroke), c.after);
    for (std::size_t k = 0; k < endsBefore.size(); ++k)
        EXPECT_EQ(stroke.marks[std::int32_t(k)].GetEnds(), endsBefore[k].GetEnds()) << k;
    EXPECT_EQ(stroke.bounds, boundsBefore);
}

// Equal steps of 10, though only the number of marks matters to Index: the values are 1 to 5 and
// the percentages are taken of 5.
const std::vector<Point> kFiveInARow{{0, 0}, {10, 0}, {20, 0}, {30, 0}, {40, 0}};
const std::vector<Point> kFourInARow{{0, 0}, {10, 0}, {20, 0}, {30, 0}};
// Steps of 10, 20 and 30: lengths 0, 10, 30, 60; speeds -, 10, 20, 30.
const std::vector<Point> kSpeedingUp{{0, 0}, {10, 0}, {30, 0}, {60, 0}};

// Leaves green and blue at 0, so a case reads as a list of single numbers. The cast wraps values
// outside 0..255, so expected reds must be given already held in range.
std::vector<Colour> Reds(std::initializer_list<int> reds) {
    std::vector<Colour> colours;
    for (int r : reds)
        colours.push_back({std::uint8_t(r), 0, 0});
    return colours;
}

// The expected increment is min + (max - min) * (value - lo) / (hi - lo), held at min below lo and
// at max above hi. In IndexInsideBounds, 20 % and 60 % of five marks give lo 1 and hi 3, so value
// 2 gets 100 * (2 - 1) / (3 - 1) = 50. Percentages refer to the stroke's own scale: its whole
// length, fastest step, number of marks or sharpest turn. Slope alone has fixed bounds in degrees.
INSTANTIATE_TEST_SUITE_P(Cases, ColourByAttribute,
                         ::testing::Values(
                             // Values 1..5, lo 0, hi 5: increments -60, -20, 20, 60, 100.
                             ColourCase{"IndexFromMinus100To100",
                                        StrokeAttribute::Index,
                                        kFiveInARow,
                                        Reds({100, 100, 100, 100, 100}),
                                        {-100, 100, 0, 0, 0, 0},
                                        0,
                                        100,
                                        Reds({40, 80, 120, 160, 200})},
                             // Red 1.25, 2.5, 3.75, 5; green 3.5, 7, 10.5, 14; blue -2.5, -5,
                             // -7.5, -10: every half goes to the even neighbour.
                             ColourCase{"IndexHalvesToEven",
                                        StrokeAttribute::Index,
                                        kFourInARow,
                                        {{0, 0, 100}, {0, 0, 100}, {0, 0, 100}, {0, 0, 100}},
                                        {0, 5, 0, 14, 0, -10},
                                        0,
                                        100,
                                        {{1, 4, 98}, {2, 7, 95}, {4, 10, 92}, {5, 14, 90}}},
                             // lo 1, hi 3: held at the increments below and above.
                             ColourCase{"IndexInsideBounds",
                                        StrokeAttribute::Index,
                                        kFiveInARow,
                                        Reds({0, 0, 0, 0, 0}),
                                        {0, 100, 0, 0, 0, 0},
                                        20,
                                        60,
                                        Reds({0, 50, 100, 100, 100})},
                             // The first mark takes the lower increment directly (30 - 60 held
                             // at 0), the rest -40, 0, +60 along lo 0, hi 60.
                             ColourCase{"LengthFirstMarkTakesTheLowerIncrement",
                                        StrokeAttribute::Length,
                                        kSpeedingUp,
                                        Reds({30, 100, 100, 100}),
                                        {-60, 60, 0, 0, 0, 0},
                                        0,
                                        100,
                                        Reds({0, 60, 100, 160})},
                             // lo 15, hi 45.
                             ColourCase{"LengthInsideBounds",
                                        StrokeAttribute::Length,
                                        kSpeedingUp,
                                        Reds({100, 100, 100, 100}),
                                        {-60, 60, 0, 0, 0, 0},
                                        25,
                                        75,
                                        Reds({40, 40, 100, 160})},
                             // Speeds 10, 20, 30 over lo 0, hi 30; the first mark keeps its colour.
                             ColourCase{"SpeedLeavesTheFirstMark",
                                        StrokeAttribute::Speed,
                                        kSpeedingUp,
                                        Reds({100, 100, 100, 100}),
                                        {0, 30, 0, 0, 0, 0},
                                        0,
                                        100,
                                        Reds({100, 110, 120, 130})},
                             // Turns 0, 135 and 90 degrees (225 taken the short way round) over
                             // the sharpest, 135.
                             ColourCase{"CurvatureTakesTheShortWayRound",
                                        StrokeAttribute::Curvature,
                                        {{0, 0}, {10, 0}, {0, 10}, {-10, 0}},
                                        Reds({100, 100, 100, 100}),
                                        {0, 60, 0, 0, 0, 0},
                                        0,
                                        100,
                                        Reds({100, 100, 160, 140})},
                             // Slopes 0, 45, 90 and 0 (a step to the left is horizontal); the
                             // first mark takes the second mark's new colour.
                             ColourCase{"SlopeFirstMarkFollowsTheSecond",
                                        StrokeAttribute::Slope,
                                        {{0, 0}, {10, 0}, {20, 10}, {20, 20}, {10, 20}},
                                        Reds({7, 100, 100, 100, 100}),
                                        {0, 90, 0, 0, 0, 0},
                                        0,
                                        90,
                                        Reds({100, 100, 145, 190, 100})},
                             ColourCase{"SlopeTwoMarksShareTheirColour",
                                        StrokeAttribute::Slope,
                                        {{0, 0}, {10, 10}},
                                        Reds({0, 50}),
                                        {0, 90, 0, 0, 0, 0},
                                        0,
                                        90,
                                        Reds({95, 95})},
                             // Held within 0..255 after rounding.
                             ColourCase{"ClampedToTheChannelRange",
                                        StrokeAttribute::Index,
                                        {{0, 0}, {10, 0}},
                                        {{250, 5, 128}, {250, 5, 128}},
                                        {0, 255, 0, -255, 0, 0},
                                        0,
                                        100,
                                        {{255, 0, 128}, {255, 0, 128}}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(VariableAlteration, WithNoAttributeChosenChangesNothing) {
    Stroke stroke = StrokeThrough(kFiveInARow, Reds({10, 20, 30, 40, 50}));
    const auto before = MarksOf(stroke);
    AlterVariableSettings settings;
    // Increments of all three kinds are set, so an unchanged stroke can only come from the missing
    // attribute and not from increments of zero.
    settings.entered.redMax = 100;
    settings.entered.sizeMax = 50;
    settings.entered.angleMax = 90;
    settings.entered.attributeRadio = {0, 0, 0, 0, 0};
    settings.Apply();
    AlterVariably(stroke, settings.applied);
    EXPECT_EQ(MarksOf(stroke), before);
}

TEST(VariableAlteration, SizeByIndexHoldsEveryNibWithin3And200) {
    Stroke stroke = StrokeOf({Horizontal({0, 0}, 10), Horizontal({10, 0}, 10),
                              Horizontal({20, 0}, 10), Horizontal({30, 0}, 95)});
    // Increments -20, 0, 20, 40 at values 1..4.
    stroke.AlterSizeByIndex(-40, 40, 0, 100);
    // Increments apply to the full size, twice the half size. The sizes 20, 20, 20 and 190 become
    // 0, 20, 40 and 230; the first is held at 3 and the last at 200, which gives halves of 1.5,
    // 10, 20 and 100.
    const double halves[] = {1.5, 10, 20, 100};
    for (std::int32_t k = 0; k < 4; ++k) {
        const BrushMark& m = stroke.marks[k];
        EXPECT_NEAR(m.HalfSize(), halves[k], kNear) << k;
        // Only the length may change: the nib keeps its direction and grows or shrinks about its
        // own centre.
        EXPECT_NEAR(m.Orientation(), 0, kNear) << k;
        EXPECT_NEAR(m.Centre().x, 10.0 * k, kNear) << k;
        EXPECT_NEAR(m.Centre().y, 0, kNear) << k;
    }
    // The widest nib decides both sides: centre 30 with half 100 spans -70 to 130. Nothing here
    // recomputes the bounds, so the alteration itself has to have updated them.
    EXPECT_NEAR(stroke.bounds.left, -70, kNear);
    EXPECT_NEAR(stroke.bounds.right, 130, kNear);
    EXPECT_NEAR(stroke.bounds.top, 0, kNear);
}

TEST(VariableAlteration, AngleByIndexTurnsEachNibByItsIncrement) {
    Stroke stroke = StrokeOf({Horizontal({0, 0}, 10), Horizontal({20, 0}, 10)});
    // Values 1 and 2 over lo 0, hi 2: a quarter turn, then a half turn.
    stroke.AlterAngleByIndex(0, kPi, 0, 100);
    // The increments are kPi * 1 / 2 and kPi * 2 / 2. The coordinates of the ends are checked, not
    // just the direction, because a half turn lays the nib along the same line and merely swaps
    // its ends: the second nib's x1 goes from 10 to 30.
    const BrushMark& first = stroke.marks[0];
    EXPECT_NEAR(first.x1, 0, kNear);
    EXPECT_NEAR(first.y1, -10, kNear);
    EXPECT_NEAR(first.x2, 0, kNear);
    EXPECT_NEAR(first.y2, 10, kNear);
    const BrushMark& second = stroke.marks[1];
    EXPECT_NEAR(second.x1, 30, kNear);
    EXPECT_NEAR(second.x2, 10, kNear);
    // The top and bottom come from the first nib, now upright, and the right side from the second,
    // whose extent a half turn leaves alone.
    EXPECT_NEAR(stroke.bounds.top, -10, kNear);
    EXPECT_NEAR(stroke.bounds.bottom, 10, kNear);
    EXPECT_NEAR(stroke.bounds.right, 30, kNear);
}

TEST(VariableAlteration, FourHundredFiftyDegreesTurnsLikeNinety) {
    const std::vector<BrushMark> marks{Horizontal({0, 0}, 10), Horizontal({20, 5}, 6)};
    Stroke by450 = StrokeOf(marks);
    Stroke by90 = StrokeOf(marks);
    AlterVariableSettings settings;
    settings.entered.attributeRadio = {0, 0, 1, 0, 0};
    // With equal minimum and maximum the increment is the same at any value, so both nibs turn by
    // the same angle whichever attribute is chosen.
    settings.entered.angleMin = settings.entered.angleMax = 450;
    settings.Apply();
    AlterVariably(by450, settings.applied);
    // The same settings object is reused, so Apply has to run again; otherwise the second stroke
    // would also be turned by 450 degrees.
    settings.entered.angleMin = settings.entered.angleMax = 90;
    settings.Apply();
    AlterVariably(by90, settings.applied);
    for (std::int32_t k = 0; k < 2; ++k) {
        // The tolerance is looser than kNear, since the extra full turn and the conversion from
        // degrees add rounding of their own.
        EXPECT_NEAR(by450.marks[k].x1, by90.marks[k].x1, 1e-6);
        EXPECT_NEAR(by450.marks[k].y1, by90.marks[k].y1, 1e-6);
        // Ties the result to an actual quarter turn: the first end lies straight above the centre
        // by half the size. Without this, two strokes that had both stayed unturned would agree
        // and pass.
        EXPECT_NEAR(by450.marks[k].y1, by450.marks[k].Centre().y - by450.marks[k].HalfSize(), 1e-6);
    }
}

TEST(VariableAlteration, LengthFirstMarkTakesTheLowerSizeIncrementDirectly) {
    // lo 30, hi 60: the first mark's length 0 would give the same, but its
    // rule is the lower increment whatever the bounds.
    Stroke stroke = StrokeOf({Horizontal({0, 0}, 10), Horizontal({10, 0}, 10),
                              Horizontal({30, 0}, 10), Horizontal({60, 0}, 10)});
    // The lengths are 0, 10, 30 and 60. The third mark sits exactly on lo and still gets the lower
    // increment, 20 + 6 = 26 or a half of 13; the fourth sits on hi and gets 20 + 30 = 50, a half
    // of 25.
    stroke.AlterSizeByLength(6, 30, 50, 100);
    EXPECT_NEAR(stroke.marks[0].HalfSize(), 13, kNear);
    EXPECT_NEAR(stroke.marks[1].HalfSize(), 13, kNear);
    EXPECT_NEAR(stroke.marks[2].HalfSize(), 13, kNear);
    EXPECT_NEAR(stroke.marks[3].HalfSize(), 25, kNear);
}

TEST(VariableAlteration, SlopeFirstMarkTakesTheSecondMarksNewNibAndColour) {
    // A vertical first nib; the second mark steps horizontally (slope 0) and
    // gets the lower increment: size 20 + 6.
    Stroke stroke =
        StrokeOf({MarkAt({0, 0}, 5, kHalfPi, {0, 0, 0}), Horizontal({10, 0}, 10, {200, 1, 2})});
    // The first mark has no step leading to it and so no slope. It copies the second mark's nib
    // after that has been altered; copying earlier would give a half of 10 instead of 13.
    stroke.AlterSizeBySlope(6, 50, 0, kHalfPi);
    const BrushMark& first = stroke.marks[0];
    // The first nib was upright with a half of 5, so lying flat with a half of 13 shows that
    // direction and size both came from the second mark, while its own centre at 0 was kept.
    EXPECT_NEAR(first.x1, -13, kNear);
    EXPECT_NEAR(first.y1, 0, kNear);
    EXPECT_NEAR(first.x2, 13, kNear);
    EXPECT_NEAR(first.y2, 0, kNear);
    EXPECT_EQ(first.GetColour(), (Colour{200, 1, 2}));
    EXPECT_NEAR(stroke.marks[1].HalfSize(), 13, kNear);
    EXPECT_NEAR(stroke.bounds.left, -13, kNear);
    EXPECT_NEAR(stroke.bounds.right, 23, kNear);
}

TEST(VariableAlteration, SpeedAndCurvatureLeaveTheFirstMarkBitForBit) {
    // Values without an exact binary form, so that even taking the nib apart and rebuilding it
    // with an increment of zero would be likely to change a last bit and fail the exact
    // comparison.
    const BrushMark first = MarkAt({0.1, 0.3}, 7.7, 0.3, {1, 2, 3});
    const std::vector<BrushMark> marks{first, Horizontal({10, 0}, 5), Horizontal({20, 8}, 5),
                                       Horizontal({25, 20}, 5)};
    for (const StrokeOperation& op : std::vector<StrokeOperation>{
             {"SizeBySpeed", [](Stroke& s) { s.AlterSizeBySpeed(10, 40, 0, 100); }},
             {"AngleBySpeed", [](Stroke& s) { s.AlterAngleBySpeed(1, 2, 0, 100); }},
             {"SizeByCurvature", [](Stroke& s) { s.AlterSizeByCurvature(10, 40, 0, 100); }},
             {"AngleByCurvature", [](Stroke& s) { s.AlterAngleByCurvature(1, 2, 0, 100); }}}) {
        Stroke stroke = StrokeOf(marks);
        op.apply(stroke);
        EXPECT_EQ(stroke.marks[0], first) << op.name;
        // Shows that the operation did something; an operation that ignored the whole stroke would
        // otherwise pass.
        EXPECT_NE(stroke.marks[3], marks[3]) << op.name;
    }
}

// The attribute values themselves, where the stroke's own scale turns the
// percentages into lo and hi.
TEST(StrokeAttributes, ScalesTurnPercentagesIntoBounds) {
    const Stroke stroke = StrokeThrough(kSpeedingUp);
    // The whole length is 60, so 25 % and 75 % give 15 and 45. The result may be empty, hence the
    // ASSERT before it is read.
    const auto length = MeasureAttribute(stroke.marks, StrokeAttribute::Length, 25, 75);
    ASSERT_TRUE(length);
    EXPECT_EQ(length->values, (std::vector<double>{0, 10, 30, 60}));
    EXPECT_EQ(length->lo, 15);
    EXPECT_EQ(length->hi, 45);
    const auto speed = MeasureAttribute(stroke.marks, StrokeAttribute::Speed, 0, 50);
    ASSERT_TRUE(speed);
    // Speed has no value for the first mark, and the rule says that mark is kept. The scale is the
    // fastest step, 30, so 50 % gives 15.
    EXPECT_EQ(speed->first, FirstMarkRule::Kept);
    EXPECT_EQ(speed->hi, 15);
    const auto index = MeasureAttribute(stroke.marks, StrokeAttribute::Index, 50, 100);
    ASSERT_TRUE(index);
    // Index counts from 1, not 0, and its scale is the number of marks: 50 % of 4 is 2.
    EXPECT_EQ(index->values, (std::vector<double>{1, 2, 3, 4}));
    EXPECT_EQ(index->lo, 2);
    const auto slope = MeasureAttribute(stroke.marks, StrokeAttribute::Slope, 0.25, 0.5);
    ASSERT_TRUE(slope);
    // Slope has no scale of its own, so its bounds come back exactly as they were passed in.
    EXPECT_EQ(slope->lo, 0.25);
    EXPECT_EQ(slope->hi, 0.5);
}

// --- Alter uniformly ---

struct UniformCase {
    const char* name;
    BrushMark before;
    // Added to the full size, whereas halfSize below is the expected half: a half of 10 with an
    // increment of 10 makes 30, so 15 is expected.
    double size;
    double angle;
    // Signed and wider than a colour channel, since increments run from -255 to 255.
    std::int16_t dr, dg, db;
    double halfSize;
    double orientation;
    Colour colour;
};

void PrintTo(const UniformCase& c, std::ostream* os) {
    *os << c.name;
}

class AlterUniformly : public ::testing::TestWithParam<UniformCase> {};

TEST_P(AlterUniformly, HoldsSizesAndColoursWithinTheirLimits) {
    const UniformCase& c = GetParam();
    Stroke stroke = StrokeOf({c.before, Horizontal({50, 50}, 10)});
    const Point centre = c.before.Centre();
    // The stroke's stored centre is separate from the bounds: the alteration may widen the bounds
    // but must leave this point where it was.
    const RealPoint keptCentre = stroke.centre;
    stroke.AlterUniformly(c.size, c.angle, c.dr, c.dg, c.db);
    const BrushMark& m = stroke.marks[0];
    EXPECT_NEAR(m.HalfSize(), c.halfSize, kNear);
    EXPECT_NEAR(m.Orientation(), c.orientation, kNear);
    EXPECT_NEAR(m.Centre().x, centre.x, kNear);
    EXPECT_NEAR(m.Centre().y, centre.y, kNear);
    EXPECT_EQ(m.GetColour(), c.colour);
    EXPECT_TRUE(BoundsCoverEveryMark(stroke));
    EXPECT_EQ(stroke.centre, keptCentre);
}

// Limits apply after adding: 80 - 200 = -120 is held at size 3, and 150 + 200 = 350 at 200.
// Channels are held one by one, so in ColourMinus255GivesZero green stops at 0 while blue still
// goes from 10 to 17.
INSTANTIATE_TEST_SUITE_P(
    Cases, AlterUniformly,
    ::testing::Values(UniformCase{"SizeMinus200GivesThree", Horizontal({0, 0}, 40), -200, 0, 0, 0,
                                  0, 1.5, 0, kBlack},
                      UniformCase{"Size150Plus200Gives200", Horizontal({0, 0}, 75), 200, 0, 0, 0, 0,
                                  100, 0, kBlack},
                      UniformCase{"SizePlus10", Horizontal({0, 0}, 10), 10, 0, 0, 0, 0, 15, 0,
                                  kBlack},
                      UniformCase{"ColourPlus255Gives255", Horizontal({0, 0}, 10, {10, 10, 10}), 0,
                                  0, 255, 0, 0, 10, 0, Colour{255, 10, 10}},
                      UniformCase{"ColourMinus255GivesZero", Horizontal({0, 0}, 10, {10, 10, 10}),
                                  0, 0, 0, -255, 7, 10, 0, Colour{10, 0, 17}},
                      UniformCase{"QuarterTurn", Horizontal({3, 4}, 10), 0, kHalfPi, 0, 0, 0, 10,
                                  kHalfPi, kBlack},
                      UniformCase{"TurnAndGrowTogether", MarkAt({3, 4}, 10, 0.5), 6, -0.25, 1, 2, 3,
                                  13, 0.25, Colour{1, 2, 3}}),
    [](const auto& info) { return std::string(info.param.name); });

// --- Faults mended ---

// Every centre on one spot: Length and Speed have a scale of 0 (lo = hi =
// every value = 0), Curvature no turn. Each leaves the stroke as it was.
class CoincidentCentres : public ::testing::TestWithParam<StrokeOperation> {};

TEST_P(CoincidentCentres, LeaveTheStrokeAsItWas) {
    // The three nibs differ in direction, length and colour but all have their centre at (5, 5),
    // so any change to one of them would show.
    Stroke stroke =
        StrokeOf({BrushMark(1, 5, 9, 5, {10, 20, 30}), BrushMark(5, -4, 5, 14, {40, 50, 60}),
                  BrushMark(3, 3, 7, 7, {70, 80, 90})});
    // Deliberately not the box of the marks, which reach from -4 to 14 vertically. An operation
    // that recomputed the bounds, even without changing a mark, would be caught.
    stroke.bounds = {-1, -2, 30, 40};
    const Stroke before = stroke;
    GetParam().apply(stroke);
    EXPECT_EQ(MarksOf(stroke), MarksOf(before));
    EXPECT_EQ(stroke.bounds, before.bounds);
}

std::vector<StrokeOperation> ByLengthSpeedAndCurvature() {
    std::vector<StrokeOperation> ops;
    for (const StrokeOperation& op : EveryStrokeOperation()) {
        const std::string name = op.name;
        // Picks operations by the ending of their names, so a new or renamed operation joins this
        // suite only if its name ends in its attribute.
        if (name.ends_with("Length") || name.ends_with("Speed") || name.ends_with("Curvature"))
            ops.push_back(op);
    }
    return ops;
}

// ValuesIn copies the list, so it may be given a temporary.
INSTANTIATE_TEST_SUITE_P(Operations, CoincidentCentres,
                         ::testing::ValuesIn(ByLengthSpeedAndCurvature()),
                         [](const auto& info) { return std::string(info.param.name); });

// A stroke without marks, as a drawing file can hold one: every operation
// leaves it exactly as it was loaded.
class StrokeWithoutMarks : public ::testing::TestWithParam<StrokeOperation> {};

TEST_P(StrokeWithoutMarks, IsLeftAsItWas) {
    Drawing drawing{100, 25};
    // The loader's result converts to true on failure, hence ASSERT_FALSE. The test cannot go on
    // without the drawing.
    ASSERT_FALSE(LoadDrawingFile(std::string(ZOLT_TEST_DATA) + "/every-kind.zld",
                                 ObjectRegistry::Edition20(), drawing));
    // The second object in the file must be the stroke without marks. The cast to a reference
    // throws if it is another kind, which fails the test at once, and the count is checked next.
    auto& stroke = dynamic_cast<Stroke&>(drawing.At(1));
    ASSERT_EQ(stroke.MarkCount(), 0);
    stroke.bounds = {1, 2, 3, 4}; // whatever the file said
    // Copied after the bounds are set, so the comparison below is with these values and not with
    // those from the file.
    const Stroke before = stroke;
    GetParam().apply(stroke);
    EXPECT_EQ(stroke.MarkCount(), 0);
    EXPECT_EQ(stroke.bounds, before.bounds);
    EXPECT_EQ(stroke.centre, before.centre);
    EXPECT_EQ(stroke.anchor, before.anchor);
}

INSTANTIATE_TEST_SUITE_P(Operations, StrokeWithoutMarks,
                         ::testing::ValuesIn(EveryStrokeOperation()),
                         [](const auto& info) { return std::string(info.param.name); });

// A first mark that reaches beyond all the others: whatever an operation
// does with it, the stored bounds still hold it (and every other mark).
class BoundsAfterEditing : public ::testing::TestWithParam<StrokeOperation> {};

TEST_P(BoundsAfterEditing, CoverEveryMark) {
    // The first nib spans about -122 to -78 across, while the others lie between 5 and 49. Bounds
    // gathered only from the second mark onwards would miss it by a wide margin.
    Stroke stroke =
        StrokeOf({MarkAt({-100, 0}, 60, 1.2), Horizontal({10, 0}, 5), Horizontal({20, 8}, 5),
                  Horizontal({25, 20}, 5), Horizontal({40, 22}, 5), Horizontal({44, 40}, 5)});
    // Centre and anchor are reference points kept by the stroke; they must not follow the bounds
    // when those change.
    const RealPoint centre = stroke.centre;
    const RealPoint anchor = stroke.anchor;
    GetParam().apply(stroke);
    EXPECT_TRUE(BoundsCoverEveryMark(stroke));
    EXPECT_EQ(stroke.centre, centre);
    EXPECT_EQ(stroke.anchor, anchor);
}

INSTANTIATE_TEST_SUITE_P(Operations, BoundsAfterEditing,
                         ::testing::ValuesIn(EveryStrokeOperation()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(VariableAlteration, SpeedAndSlopeLeaveAOneMarkStrokeAsItWas) {
    for (const StrokeOperation& op : EveryStrokeOperation()) {
        const std::string name = op.name;
        // Both attributes need a step between two marks, and Slope's first mark also needs a
        // second one to copy from. With one mark there is neither, so nothing may change, the
        // bounds included.
        if (!name.ends_with("Speed") && !name.ends_with("Slope"))
            continue;
        Stroke stroke = StrokeOf({MarkAt({5, 5}, 4, 0.1, {10, 20, 30})});
        const Stroke before = stroke;
        op.apply(stroke);
        EXPECT_EQ(MarksOf(stroke), MarksOf(before)) << name;
        EXPECT_EQ(stroke.bounds, before.bounds) << name;
    }
}

// Bounds that meet (lo = hi): a value equal to both takes the lower
// increment instead of 0/0.
TEST(VariableAlteration, EqualBoundsGiveTheLowerIncrementAtTheirValue) {
    Stroke stroke = StrokeThrough({{0, 0}, {10, 0}}, Reds({100, 100}));
    // Index 50 % .. 50 % of two marks: lo = hi = 1, the values 1 and 2.
    stroke.AlterColourByIndex({-10, 10, 0, 0, 0, 0}, 50, 50);
    // The first mark's value 1 equals both bounds and gets -10; the second's value 2 lies above
    // them and gets +10.
    EXPECT_EQ(ColoursOf(stroke), Reds({90, 110}));
    stroke.AlterSizeByIndex(4, 8, 50, 50);
    // The nibs start at size 10: 10 + 4 = 14 gives a half of 7, and 10 + 8 = 18 a half of 9. The
    // colours altered before have no bearing on this.
    EXPECT_NEAR(stroke.marks[0].HalfSize(), 7, kNear);
    EXPECT_NEAR(stroke.marks[1].HalfSize(), 9, kNear);
    // The arguments are the lower and upper increment, the value, then lo and hi. With lo = hi =
    // 3, a value at or below 3 gives the lower increment and one above it the upper, with nothing
    // in between.
    EXPECT_EQ(IncrementAt(-5, 7, 3, 3, 3), -5);
    EXPECT_EQ(IncrementAt(-5, 7, 4, 3, 3), 7);
    EXPECT_EQ(IncrementAt(-5, 7, 2, 3, 3), -5);
}

} // namespace
} // namespace zolt
