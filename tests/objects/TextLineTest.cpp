/*
 * Exercises a text line through layout, turning, scaling, skewing, shifting, drawing, copying and
 * hit testing. LayOut works out the four corners from the text, font and anchor, and
 * RecomputeBounds takes the bounds from the corners, so the two run in that order. The transforms
 * then have to keep font, anchor, corners and bounds in step by themselves, and their tests start
 * from the laid-out text of FourLetters. FakeWindow stands in for measuring and RecordingCanvas
 * keeps what is drawn, so expected values can be exact numbers.
 */
#include "objects/TextLine.h"

#include "model/ObjectCollection.h"
#include "model/Real48.h"
#include "platform/headless/FakeWindow.h"
#include "platform/headless/RecordingCanvas.h"
#include "platform/headless/ScriptedDesktop.h"
#include "resources/TextDialogs.h"

#include <array>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace zolt {
namespace {

using testing::DrawnFigure;
using testing::FakeWindow;
using testing::RecordingCanvas;

// Positive angles run against the font's escapement, which counts tenths of a degree
// anticlockwise: turning by this much takes an escapement of 0 to -900.
constexpr double kQuarterTurn = kHalfPi; // clockwise on the screen

// The tolerance absorbs the rounding of sines, cosines and stored coordinates, which leaves turned
// points slightly off whole numbers.
void ExpectNear(Point actual, Point expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-6) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-6) << what;
}

// The order matters: the anchor's corner comes first, then the far end of the top edge, the corner
// below that and the one below the anchor, all as seen before turning.
void ExpectCorners(const TextLine& t, const std::array<Point, 4>& expected) {
    for (std::size_t i = 0; i < 4; ++i)
        ExpectNear(t.corners[i], expected[i], ("corner " + std::to_string(i)).c_str());
}

// "abcd" at (100, 50) in the fakes' default 8 x 16 cells: a 32 x 16 outline,
// laid out as typing does.
TextLine FourLetters(bool trueType) {
    // The face type has to be set before LayOut, which decides by it whether the outline turns.
    // Bounds come last because they are taken from the corners.
    TextLine t;
    t.SetText("abcd");
    t.SetAnchor(100, 50);
    t.trueType = trueType;
    FakeWindow window;
    t.LayOut(window);
    t.RecomputeBounds();
    return t;
}

TEST(TextLineTest, SetTextKeepsAtMost150Characters) {
    TextLine t;
    t.SetText(std::string(200, 'x'));
    EXPECT_EQ(t.GetText(), std::string(150, 'x'));
    // The terminator sits just behind the 150 characters kept, so the buffer needs room for 151.
    EXPECT_EQ(t.text[150], '\0');
    t.SetText("short");
    EXPECT_EQ(t.GetText(), "short");
}

TEST(TextLineTest, BoundsHoldTheFourTurnedCorners) {
    TextLine t;
    // A diamond, so each side of the bounds is set by a different corner. Taking only the first
    // and third corners would give a width of 0.
    t.corners = {RealPoint(Point{50, 0}), RealPoint(Point{100, 50}), RealPoint(Point{50, 100}),
                 RealPoint(Point{0, 50})};
    t.RecomputeBounds();
    EXPECT_EQ(t.bounds, (RealRect{0, 0, 100, 100}));
    EXPECT_EQ(Point(t.centre), (Point{50, 50}));
}

TEST(TextLineTest, LayOutMeasuresTheTextInItsOwnFont) {
    TextLine t;
    t.SetText("Hello");
    t.SetAnchor(10, 20);
    t.font.height = 20;
    t.font.width = 10;
    FakeWindow window;
    t.LayOut(window);
    // Five letters of width 10 make 50, so the right edge is 10 + 50 = 60; the height 20 puts the
    // bottom at 40.
    ExpectCorners(t, {{{10, 20}, {60, 20}, {60, 40}, {10, 40}}});
    EXPECT_EQ(window.Immediate().Figures().size(), 0u); // measured, not drawn
}

// A positive escapement turns the text anticlockwise about the anchor; only
// a TrueType face turns.
TEST(TextLineTest, LayOutTurnsTheOutlineWithTheEscapementOfATrueTypeFace) {
    TextLine turned;
    turned.SetText("abcd");
    turned.SetAnchor(100, 50);
    turned.font.escapement = 900;
    turned.trueType = true;
    FakeWindow window;
    turned.LayOut(window);
    // 900 is a quarter turn anticlockwise. The 32 pixels of text run upwards, from y 50 to 18, and
    // the 16 pixels of height run to the right, from x 100 to 116.
    ExpectCorners(turned, {{{100, 50}, {100, 18}, {116, 18}, {116, 50}}});

    // The escapement of 900 is still set in this copy; the face type alone makes the layout flat.
    TextLine raster = turned;
    raster.trueType = false;
    raster.LayOut(window);
    ExpectCorners(raster, {{{100, 50}, {132, 50}, {132, 66}, {100, 66}}});
}

// Worked by hand: a quarter turn clockwise about (100, 100) takes a point
// (100 + dx, 100 + dy) to (100 - dy, 100 + dx).
TEST(TextLineTest, TrueTypeTextTurnsAboutThePivotAndThenDeclinesToScale) {
    TextLine t = FourLetters(true);
    t.Rotate(kQuarterTurn, 100, 100);
    ExpectNear(t.anchor, {150, 100}, "anchor");
    // The second corner starts at (132, 50), which is dx = 32 and dy = -50 from the pivot, and so
    // lands on (100 + 50, 100 + 32) = (150, 132).
    ExpectCorners(t, {{{150, 100}, {150, 132}, {134, 132}, {134, 100}}});
    EXPECT_EQ(t.font.escapement, -900);
    EXPECT_NEAR(t.bounds.left, 134, 1e-6);
    EXPECT_NEAR(t.bounds.top, 100, 1e-6);
    EXPECT_NEAR(t.bounds.right, 150, 1e-6);
    EXPECT_NEAR(t.bounds.bottom, 132, 1e-6);

    // The same outline as a fresh layout at the new anchor gives.
    TextLine fresh = t;
    FakeWindow window;
    // Rotate turns the corners itself while LayOut derives them from the escapement. Agreement
    // here shows that both use the same sense of rotation; with opposite signs the outline would
    // jump at the next layout.
    fresh.LayOut(window);
    for (std::size_t i = 0; i < 4; ++i)
        ExpectNear(fresh.corners[i], t.corners[i], "laid out again");

    // A turned text never scales.
    const TextLine before = t;
    // The scaling is about the origin, so an anchor that was carried along would show up as moved.
    // Refusing means that nothing moves at all.
    t.Scale(150, 150, 0, 0);
    EXPECT_EQ(t.font, before.font);
    EXPECT_EQ(t.bounds, before.bounds);
    EXPECT_EQ(Point(t.anchor), Point(before.anchor));
}

TEST(TextLineTest, TextInAnotherFaceIsCarriedRoundThePivotWithoutTurning) {
    TextLine t = FourLetters(false);
    t.Rotate(kQuarterTurn, 100, 100);
    ExpectNear(t.anchor, {150, 100}, "anchor");
    // Only the anchor goes round the pivot, from (100, 50) to (150, 100). The corners are shifted
    // by that same (50, 50) and the outline stays upright.
    ExpectCorners(t, {{{150, 100}, {182, 100}, {182, 116}, {150, 116}}});
    EXPECT_EQ(t.font.escapement, 0);
    EXPECT_NEAR(t.bounds.left, 150, 1e-6);
    EXPECT_NEAR(t.bounds.right, 182, 1e-6);
    EXPECT_NEAR(t.bounds.bottom, 116, 1e-6);
    ExpectNear(t.centre, {166, 108}, "centre");
}

// A starting escapement, the turn in degrees (positive is clockwise), how often it is applied, and
// the escapement expected in tenths of a degree.
struct TurnCase {
    const char* name;
    std::int16_t escapement;
    double degrees;
    int turns;
    std::int16_t expected;
};

class EscapementTurn : public ::testing::TestWithParam<TurnCase> {};

// The escapement stays within -3599..3599 however often the text turns.
TEST_P(EscapementTurn, StaysWithinOneTurn) {
    const TurnCase& c = GetParam();
    TextLine t = FourLetters(true);
    t.font.escapement = c.escapement;
    // Turns are applied one by one, because the limit has to hold after repeated additions and not
    // just after one.
    for (int i = 0; i < c.turns; ++i)
        t.Rotate(c.degrees * DegToRad, 0, 0);
    EXPECT_EQ(t.font.escapement, c.expected);
}

// The remainder keeps its sign: -3000 - 900 = -3900 becomes -300, and 3500 + 900 = 4400 becomes
// 800. A whole turn counts as none, so 450 stays 450 although 450 - 3600 = -3150 would also be in
// range. A hundred turns of 1790 tenths make 179000, which is 49 whole turns and 2600. A turn of
// 0.4 tenths rounds to 0.
INSTANTIATE_TEST_SUITE_P(TextLineTest, EscapementTurn,
                         ::testing::Values(TurnCase{"QuarterClockwise", 0, 90, 1, -900},
                                           TurnCase{"QuarterAnticlockwise", 0, -90, 1, 900},
                                           TurnCase{"PastAWholeTurnClockwise", -3000, 90, 1, -300},
                                           TurnCase{"PastAWholeTurnAnticlockwise", 3500, -90, 1,
                                                    800},
                                           TurnCase{"WholeTurn", 450, 360, 1, 450},
                                           TurnCase{"FortyQuarterTurns", 0, 90, 40, 0},
                                           TurnCase{"ThirtySevenQuarterTurns", 0, 90, 37, -900},
                                           TurnCase{"HundredTurnsOf179", 0, 179, 100, -2600},
                                           TurnCase{"TenthsRound", 0, 0.04, 1, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

// The factors sx and sy are percentages. When scales is false, height2 and width2 are not read and
// stand as 0.
struct ScaleCase {
    const char* name;
    bool trueType;
    std::int16_t height;
    std::int16_t width;
    double sx;
    double sy;
    bool scales;
    std::int16_t height2;
    std::int16_t width2;
};

class TextScale : public ::testing::TestWithParam<ScaleCase> {};

// A text scales its font and outline together, or keeps its size.
TEST_P(TextScale, ScalesFontAndOutlineOrKeepsItsSize) {
    const ScaleCase& c = GetParam();
    TextLine t = FourLetters(c.trueType);
    // Set after the layout on purpose: the outline stays at 32 x 16 whatever the font's numbers
    // are, so one formula below serves all the cases.
    t.font.height = c.height;
    t.font.width = c.width;
    const TextLine before = t;
    t.Scale(c.sx, c.sy, 100, 50);
    if (!c.scales) {
        // A refusal is all or nothing. In the WidthRoundingToZero case the height alone could have
        // been scaled, yet the font, bounds and corners must all be as before.
        EXPECT_EQ(t.font, before.font);
        EXPECT_EQ(t.bounds, before.bounds);
        for (std::size_t i = 0; i < 4; ++i)
            EXPECT_EQ(Point(t.corners[i]), Point(before.corners[i]));
        return;
    }
    EXPECT_EQ(t.font.height, c.height2);
    EXPECT_EQ(t.font.width, c.width2);
    // Scaling is about the anchor (100, 50), so the first corner stays and the others move by the
    // scaled width and height.
    const double w = 32 * c.sx / 100;
    const double h = 16 * c.sy / 100;
    ExpectCorners(t, {{{100, 50}, {100 + w, 50}, {100 + w, 50 + h}, {100, 50 + h}}});
    EXPECT_NEAR(t.bounds.right, 100 + w, 1e-6);
    EXPECT_NEAR(t.bounds.bottom, 50 + h, 1e-6);
}

// Refused are results the font cannot hold: 20 at 2 percent is 0.4 and rounds to 0, and 30000
// doubled is 60000, past 32767. A width of 0 is allowed and stays 0, but a height of 0 is refused.
// A negative height keeps its sign, so -20 at 150 percent becomes -30.
INSTANTIATE_TEST_SUITE_P(
    TextLineTest, TextScale,
    ::testing::Values(ScaleCase{"Grows", true, 20, 10, 200, 150, true, 30, 20},
                      ScaleCase{"Shrinks", true, 20, 10, 50, 50, true, 10, 5},
                      ScaleCase{"NaturalWidthStaysNatural", true, 20, 0, 300, 100, true, 20, 0},
                      ScaleCase{"CharacterHeightKeepsItsSign", true, -20, 8, 100, 150, true, -30,
                                8},
                      ScaleCase{"HeightRoundingToZero", true, 20, 10, 100, 2, false, 0, 0},
                      ScaleCase{"WidthRoundingToZero", true, 20, 1, 40, 100, false, 0, 0},
                      ScaleCase{"HeightPast32767", true, 30000, 10, 100, 200, false, 0, 0},
                      ScaleCase{"DefaultHeight", true, 0, 10, 200, 200, false, 0, 0},
                      ScaleCase{"NotTrueType", false, 20, 10, 200, 200, false, 0, 0},
                      ScaleCase{"Mirrored", true, 20, 10, -100, 100, false, 0, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// Worked by hand: a frame from y 0 to 100 dragged 10 pixels right at the top
// (x1 = 50 to x0 = 60) moves points at the top by 10, at the middle by 0 and
// at the bottom by -10.
TEST(TextLineTest, SkewCarriesTheOutlineByTheDisplacementAtTheAnchor) {
    // At y 25 the displacement is half of that at the top, 5. Outside the frame it is held at the
    // nearer edge's value: continuing the line to y -40 would give 18, but 10 is expected.
    struct Case {
        double anchorY;
        double dx;
    } cases[] = {{0, 10}, {25, 5}, {50, 0}, {75, -5}, {100, -10}, {-40, 10}, {140, -10}};
    for (const Case& c : cases) {
        TextLine t = FourLetters(true);
        // FourLetters puts the anchor at y 50, so this shift brings it to anchorY.
        t.Shift(0, c.anchorY - 50);
        const TextLine before = t;
        t.Skew({60, 50, 0, 0, 100});
        EXPECT_NEAR(t.anchor.x, 100 + c.dx, 1e-9) << c.anchorY;
        for (std::size_t i = 0; i < 4; ++i) {
            // The corners all take the anchor's displacement. With the anchor at y 25 the lower
            // corners are at y 41, where the frame itself moves by 1.8, but they move by 5 too, so
            // the text is carried and not slanted.
            EXPECT_NEAR(t.corners[i].x, before.corners[i].x + c.dx, 1e-9) << c.anchorY;
            EXPECT_EQ(t.corners[i].y.Value(), before.corners[i].y.Value());
        }
        EXPECT_NEAR(t.bounds.left, before.bounds.left + c.dx, 1e-9);
    }
}

TEST(TextLineTest, ShiftMovesAnchorBoundsAndCorners) {
    TextLine t = FourLetters(true);
    t.Shift(5, -10);
    ExpectNear(t.anchor, {105, 40}, "anchor");
    ExpectCorners(t, {{{105, 40}, {137, 40}, {137, 56}, {105, 56}}});
    EXPECT_EQ(t.bounds, (RealRect{105, 40, 137, 56}));
}

TEST(TextLineTest, AlterColourHoldsEachComponentWithin0To255) {
    TextLine t;
    t.colour = {10, 200, 128};
    // 10 - 20 is held at 0 and 200 + 100 at 255, instead of wrapping round in a byte.
    t.AlterColour(-20, 100, 0);
    EXPECT_EQ(t.colour, (Colour{0, 255, 128}));
    t.AlterColour(255, -255, -128);
    EXPECT_EQ(t.colour, (Colour{255, 0, 0}));
}

TEST(TextLineTest, SetFontFaceTakesTheFaceAndKeepsSizesAndStyle) {
    TextLine t;
    t.font.height = 30;
    t.font.width = 12;
    t.font.escapement = -900;
    t.font.orientation = -900;
    t.font.weight = 700;
    t.font.italic = 1;
    t.font.underline = 1;
    t.font.strikeOut = 1;
    t.font.SetFaceName("Old");
    LogicalFont face;
    // The height and weight differ from the text's 30 and 700, so it would show if SetFontFace
    // took them over.
    face.height = 5;
    face.weight = 100;
    face.charSet = 2;
    face.outPrecision = 3;
    face.clipPrecision = 4;
    face.quality = 5;
    face.pitchAndFamily = 6;
    face.SetFaceName("New Face");

    t.SetFontFace(face);

    LogicalFont expected = t.font;
    expected.charSet = 2;
    expected.outPrecision = 3;
    expected.clipPrecision = 4;
    expected.quality = 5;
    expected.pitchAndFamily = 6;
    expected.SetFaceName("New Face");
    expected.height = 30;
    expected.weight = 700;
    EXPECT_EQ(t.font, expected);
}

TEST(TextLineTest, DrawsItsTextInItsFontAndColourAtTheRoundedAnchor) {
    TextLine t;
    t.SetText("Hello");
    // Both coordinates end in a half and go to the even neighbour: 10.5 becomes 10 and 11.5
    // becomes 12. Rounding halves upwards would give 11 for the first.
    t.SetAnchor(10.5, 11.5);
    t.colour = {9, 8, 7};
    t.font.height = 20;
    t.font.SetFaceName("Serif");
    RecordingCanvas canvas;
    t.Paint(canvas, {});
    ASSERT_EQ(canvas.Figures().size(), 1u);
    const DrawnFigure& f = canvas.Figures()[0];
    EXPECT_EQ(f.type, DrawnFigure::Type::Text);
    EXPECT_EQ(f.text, "Hello");
    EXPECT_EQ(f.points, (std::vector<IntPoint>{{10, 12}}));
    EXPECT_EQ(f.font, t.font);
    EXPECT_EQ(f.textColour, (Colour{9, 8, 7}));
}

TEST(TextLineTest, DuplicateIsAnExactCopyThatIgnoresTheOffset) {
    TextLine t;
    t.SetText("abc");
    t.selected = false;
    t.trueType = true;
    t.corners[2] = RealPoint(Point{5, 6});
    ObjectCollection c;
    // The offset 12 moves neither the copy nor the source, and the copy stays unselected. Shapes
    // differ in both respects, so code that duplicates mixed objects cannot count on one
    // behaviour.
    ASSERT_TRUE(t.DuplicateInto(c, 12));
    const auto& copy = dynamic_cast<const TextLine&>(c.At(0));
    EXPECT_FALSE(copy.selected);
    EXPECT_TRUE(copy.trueType);
    EXPECT_EQ(copy.GetText(), "abc");
    EXPECT_EQ(Point(copy.corners[2]), (Point{5, 6}));
}

// A quarter turn anticlockwise: the outline stands from (100, 18) to
// (116, 50), a point of its bounds outside the turned outline misses.
TEST(TextLineTest, LookHitsInsideTheTurnedOutlineAndShowsTheRealisedFont) {
    TextLine t;
    t.SetText("abcd");
    t.SetAnchor(100, 50);
    t.trueType = true;
    // 450 tenths of a degree tilt the outline by 45 degrees, which leaves the corners of its
    // bounds empty. At a full quarter turn the outline would fill its bounds and the miss below
    // could not be tested.
    t.font.escapement = 450;
    t.font.height = 20;
    t.font.width = 10;
    t.font.weight = 700;
    t.font.SetFaceName("Caf\xE9");
    t.colour = {1, 2, 3};
    FakeWindow window;
    t.LayOut(window);
    t.RecomputeBounds();
    testing::ScriptedDesktop desktop;
    const LookDialogs dialogs{desktop, TextLookDialogTemplate(), TextLookDialogTemplate()};

    // Inside the bounds, outside the outline that leans across them.
    EXPECT_FALSE(t.Look(window, dialogs, t.bounds.left + 1, t.bounds.top + 1));
    // A miss leaves no trace: no dialog is run and no outline is drawn.
    EXPECT_TRUE(desktop.Dialogs().empty());
    EXPECT_TRUE(window.Immediate().Figures().empty());

    // The answer has to be queued first, because Look runs the dialog before it returns.
    desktop.QueueDialogScript("OK");
    // From the anchor this point lies about 17.7 along the tilted text, which is 40 long, and 3.5
    // down its height of 20, so it is a hit.
    EXPECT_TRUE(t.Look(window, dialogs, 115, 40));
    const auto outline = window.Immediate().FiguresOf(DrawnFigure::Type::Polyline);
    ASSERT_EQ(outline.size(), 1u);
    EXPECT_EQ(outline[0].pen, (Pen{PenStyle::Dot, 1, kBlack}));
    // Four corners and the first one again, which closes the polyline.
    ASSERT_EQ(outline[0].points.size(), 5u);
    EXPECT_EQ(outline[0].points.front(), (IntPoint{100, 50}));
    EXPECT_EQ(outline[0].points.back(), outline[0].points.front());

    ASSERT_EQ(desktop.Dialogs().size(), 1u);
    const testing::DialogRun& shown = desktop.Dialogs()[0];
    EXPECT_EQ(shown.name, "TEXT_LOOK");
    // The face name is held with one byte for its accented letter and reaches the dialog as UTF-8,
    // where that letter takes two. Control 110 is a caption that depends on the weight, here 700.
    // The last three rows are the colour's components.
    const std::pair<ControlId, std::string> expected[] = {
        {100, "Caf\xC3\xA9"},   {101, "20"}, {102, "10"}, {103, "700"},
        {110, "Weight (bold)"}, {104, "1"},  {105, "2"},  {106, "3"}};
    for (const auto& [id, text] : expected)
        EXPECT_EQ(shown.Control(id)->text, text) << id;
}

} // namespace
} // namespace zolt
