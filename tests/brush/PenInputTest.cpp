// The pen's pressure and tilt as the capture turns them into marks.
#include "brush/PenResponse.h"
#include "brush/StrokeCapture.h"
#include "model/Geometry.h"
#include "platform/headless/FakeWindow.h"
#include "platform/headless/ManualClock.h"

#include <cmath>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace zolt {
namespace {

using testing::FakeWindow;
using testing::ManualClock;

// A capture with a fixed uniform brush of half-size 40 and a vertical nib,
// samples 10 ms apart, so the gate opens for every one.
class PenInputTest : public ::testing::Test {
protected:
    PenInputTest() {
        brush.uniform.entered.size = 80;
        brush.uniform.entered.angle = 0; // nib angle -90 degrees: upright
        brush.uniform.entered.red = 0;
        brush.uniform.entered.green = 100;
        brush.uniform.entered.blue = 200;
        brush.uniform.Apply();
    }

    PenSample Pen(Point p, double pressure, double tiltX = 0.0, double tiltY = 0.0) const {
        return {p, pressure, tiltX, tiltY, clock.TickCount()};
    }
    void Down(const PenSample& pen) { capture.BeginStroke(brush, response, pen, {}); }
    // Two samples: the skip toggle uses one of them.
    void UsedMove(Point p, double pressure, double tiltX = 0.0, double tiltY = 0.0) {
        for (int i = 0; i < 2; ++i) {
            clock.Advance(10);
            capture.Sample(window, Pen(p, pressure, tiltX, tiltY), {}, false);
        }
    }
    const BrushMark& LastMark() const { return capture.StrokeInProgress()->marks.Last(); }

    ManualClock clock;
    FakeWindow window;
    BrushSettings brush;
    PenResponse response;
    StrokeCapture capture{clock};
};

// The nib's length (twice the half-size, to the whole pixels the ends are
// rounded to) and direction of a mark.
double NibLength(const BrushMark& mark) {
    const NibEnds e = mark.GetEnds();
    return std::hypot(e.x2 - e.x1, e.y2 - e.y1);
}

// The angle a mark's nib lies at, in degrees from 0 up to 180 (a nib and
// the same nib turned end for end lie alike).
double NibDegrees(const BrushMark& mark) {
    const NibEnds e = mark.GetEnds();
    double degrees = std::atan2(e.y2 - e.y1, e.x2 - e.x1) * 180.0 / kPi;
    while (degrees < 0.0)
        degrees += 180.0;
    while (degrees >= 180.0)
        degrees -= 180.0;
    return degrees;
}

struct PressureCase {
    const char* name;
    double pressure;
    bool pressureSize;
    bool pressureColour;
    Colour background;
    double nibLength; // of a half-size 40 brush
    Colour colour;    // of the brush colour (0, 100, 200)
};

void PrintTo(const PressureCase& c, std::ostream* out) {
    *out << c.name;
}

// Size: 0.25 + 0.75 x pressure of the brush's. Colour: background +
// (colour - background) x the same factor, each component rounded.
const PressureCase kPressureCases[] = {
    {"FullPressureIsTheBrushItself", 1.0, true, true, kWhite, 80, {0, 100, 200}},
    {"HalfPressure", 0.5, true, true, kWhite, 50, {96, 158, 221}},
    {"NoPressureAQuarter", 0.0, true, true, kWhite, 20, {191, 216, 241}},
    {"PressureSizeOnly", 0.2, true, false, kWhite, 32, {0, 100, 200}},
    {"PressureColourOnly", 0.2, false, true, kWhite, 80, {153, 193, 233}},
    {"NeitherSetting", 0.0, false, false, kWhite, 80, {0, 100, 200}},
    {"TowardsAGreyBackground", 0.0, false, true, {128, 128, 128}, 80, {96, 121, 146}},
};

class PressureTable : public PenInputTest, public ::testing::WithParamInterface<PressureCase> {};

TEST_P(PressureTable, ScalesTheSizeAndFadesTheColourOfEveryMark) {
    const PressureCase& c = GetParam();
    response.settings.pressureSize = c.pressureSize;
    response.settings.pressureColour = c.pressureColour;
    response.background = c.background;
    Down(Pen({100, 100}, c.pressure));
    UsedMove({140, 100}, c.pressure);
    const MarkCollection& marks = capture.StrokeInProgress()->marks;
    ASSERT_EQ(marks.Count(), 2);
    for (const BrushMark& mark : marks) {
        EXPECT_DOUBLE_EQ(NibLength(mark), c.nibLength);
        EXPECT_EQ(mark.GetColour(), c.colour);
    }
    // The live quadrilateral is filled with the mark's own colour.
    const auto polygons = window.Immediate().FiguresOf(testing::DrawnFigure::Type::Polygon);
    ASSERT_EQ(polygons.size(), 1u);
    EXPECT_EQ(polygons[0].brush, Brush::Solid(c.colour));
}

INSTANTIATE_TEST_SUITE_P(Pressures, PressureTable, ::testing::ValuesIn(kPressureCases),
                         [](const ::testing::TestParamInfo<PressureCase>& info) {
                             return std::string(info.param.name);
                         });

TEST(FadedColourTest, RoundsHalvesToEven) {
    // At no pressure a quarter of the way from black: 0.5, 1.5 and 2.5.
    EXPECT_EQ(FadedColour({2, 6, 10}, kBlack, 0.0), (Colour{0, 2, 2}));
}

// The variable brush's size is its averaged size; the pressure scales what
// the averaging gave and does not enter the means.
TEST_F(PenInputTest, PressureScalesTheVariableBrushsSizeAfterItsAveraging) {
    brush.variable.entered.sizeMin = 80;
    brush.variable.entered.sizeMax = 80;
    brush.variable.entered.averageSize = 3;
    brush.variable.entered.angle = 0;
    brush.variable.Apply();
    brush.Choose(BrushKind::FixedVariable);
    Down(Pen({100, 100}, 1.0));
    UsedMove({120, 100}, 1.0);
    UsedMove({140, 100}, 1.0);
    UsedMove({160, 100}, 0.0);
    EXPECT_DOUBLE_EQ(NibLength(LastMark()), 20.0);
    UsedMove({180, 100}, 1.0);
    EXPECT_DOUBLE_EQ(NibLength(LastMark()), 80.0);
}

struct TiltCase {
    const char* name;
    bool tiltTurnsNib;
    double tiltX;
    double tiltY;
    double nibDegrees; // the mark's nib, 0 to 180
};

void PrintTo(const TiltCase& c, std::ostream* out) {
    *out << c.name;
}

// The brush's own nib is upright (90 degrees). Leaning the pen lays the nib
// across the lean.
const TiltCase kTiltCases[] = {
    {"UprightKeepsTheBrushsAngle", true, 0, 0, 90},
    {"LeaningRightStandsTheNibUp", true, 40, 0, 90},
    {"LeaningTowardsTheUserLaysItLevel", true, 0, 40, 0},
    {"LeaningDownRightLaysItFromUpperRight", true, 30, 30, 135},
    {"LeaningUpRightLaysItFromUpperLeft", true, 30, -30, 45},
    {"WithinFiveDegreesCountsAsUpright", true, 0, 4, 90},
    {"TiltOffKeepsTheBrushsAngle", false, 0, 40, 90},
};

class TiltTable : public PenInputTest, public ::testing::WithParamInterface<TiltCase> {};

TEST_P(TiltTable, TurnsTheCalligraphicNib) {
    const TiltCase& c = GetParam();
    response.settings.tiltTurnsNib = c.tiltTurnsNib;
    Down(Pen({100, 100}, 1.0, c.tiltX, c.tiltY));
    UsedMove({100, 160}, 1.0, c.tiltX, c.tiltY);
    for (const BrushMark& mark : capture.StrokeInProgress()->marks) {
        EXPECT_NEAR(NibDegrees(mark), c.nibDegrees, 2.0);
        EXPECT_NEAR(NibLength(mark), 80.0, 1.5);
    }
}

INSTANTIATE_TEST_SUITE_P(Tilts, TiltTable, ::testing::ValuesIn(kTiltCases),
                         [](const ::testing::TestParamInfo<TiltCase>& info) {
                             return std::string(info.param.name);
                         });

// A pen whose lean swings from the right through the user to the left turns
// the nib by half a turn; it turns step by step and never flips end for
// end, so no quadrilateral between two marks crosses itself.
TEST_F(PenInputTest, TheNibFollowsASwingingLeanWithoutFlipping) {
    response.settings.tiltTurnsNib = true;
    Down(Pen({100, 100}, 1.0, 40, 0));
    for (int degrees = 10; degrees <= 180; degrees += 10) {
        const double a = degrees * DegToRad;
        UsedMove({100.0 + 3 * degrees, 100}, 1.0, 40 * std::cos(a), 40 * std::sin(a));
    }
    const MarkCollection& marks = capture.StrokeInProgress()->marks;
    ASSERT_EQ(marks.Count(), 19);
    for (std::int32_t i = 1; i < marks.Count(); ++i) {
        const NibEnds a = marks[i - 1].GetEnds();
        const NibEnds b = marks[i].GetEnds();
        const double dot = (a.x2 - a.x1) * (b.x2 - b.x1) + (a.y2 - a.y1) * (b.y2 - b.y1);
        EXPECT_GT(dot, 0.0) << "mark " << i;
    }
    EXPECT_NEAR(NibDegrees(marks.Last()), 90.0, 2.0);
}

// The normal nib stays across its path whichever way the pen leans.
TEST_F(PenInputTest, TheSwivelNibIgnoresTilt) {
    brush.Choose(BrushKind::SwivelUniform);
    std::vector<BrushMark> strokes[2];
    for (int tilted = 0; tilted < 2; ++tilted) {
        response.settings.tiltTurnsNib = tilted == 1;
        const double lean = tilted ? 45.0 : 0.0;
        Down(Pen({100, 100}, 1.0, lean, lean));
        for (int i = 1; i <= 4; ++i)
            UsedMove({100.0 + 20 * i, 100.0 + 7 * i * i}, 1.0, lean, -lean);
        strokes[tilted] = capture.StrokeInProgress()->marks.Marks();
        capture.EndStroke();
    }
    ASSERT_EQ(strokes[0].size(), 4u);
    EXPECT_EQ(strokes[0], strokes[1]);
}

// A pen at full pressure, upright, with every pen setting on but steadiness
// makes exactly the mouse's marks, for each brush.
class MouseLikePen : public PenInputTest, public ::testing::WithParamInterface<BrushKind> {};

TEST_P(MouseLikePen, MakesTheMouseStrokeWithEverySettingOn) {
    brush.variable.entered.attributeRadio = {0, 0, 0, 1, 0, 0}; // index: sizes vary
    brush.variable.entered.sizeMin = 10;
    brush.variable.Apply();
    brush.Choose(GetParam());
    const std::vector<IntPoint> path = {{50, 50}, {58, 52}, {67, 57},  {75, 64}, {82, 73},
                                        {88, 83}, {92, 95}, {95, 108}, {96, 120}};
    std::vector<BrushMark> strokes[2];
    for (int pen = 0; pen < 2; ++pen) {
        clock.Set(1000);
        if (pen == 1) {
            response.settings = {true, true, true, 0};
            response.background = {40, 80, 120};
            Down(Pen({50, 50}, 1.0));
        } else {
            capture.BeginStroke(brush, path.front(), {});
        }
        for (std::size_t i = 1; i < path.size(); ++i) {
            clock.Advance(10);
            const Point p{double(path[i].x), double(path[i].y)};
            if (pen == 1)
                capture.Sample(window, Pen(p, 1.0), {}, false);
            else
                capture.Sample(window, path[i], {}, false);
        }
        const std::unique_ptr<Stroke> stroke =
            pen == 1 ? capture.EndStroke(window, Pen({96, 120}, 1.0), {}) : capture.EndStroke();
        ASSERT_NE(stroke, nullptr);
        strokes[pen] = stroke->marks.Marks();
    }
    ASSERT_GE(strokes[0].size(), 3u);
    EXPECT_EQ(strokes[0], strokes[1]);
}

std::string BrushKindName(const ::testing::TestParamInfo<BrushKind>& info) {
    static const char* const kNames[] = {"FixedUniform", "FixedVariable", "SwivelUniform",
                                         "SwivelVariable"};
    return kNames[int(info.param)];
}

INSTANTIATE_TEST_SUITE_P(Brushes, MouseLikePen,
                         ::testing::Values(BrushKind::FixedUniform, BrushKind::FixedVariable,
                                           BrushKind::SwivelUniform, BrushKind::SwivelVariable),
                         BrushKindName);

struct ReadingCase {
    const char* name;
    IntPoint pointer;
    PenState pen;
    PenSample sample; // tick 5
};

void PrintTo(const ReadingCase& c, std::ostream* out) {
    *out << c.name;
}

const ReadingCase kReadingCases[] = {
    {"TheTipRefinesItsPixel",
     {10, 20},
     {10.3, 19.6, 0.4, 10, -20},
     {{10.3, 19.6}, 0.4, 10, -20, 5}},
    {"APointerAwayFromTheTipKeepsItsPixel",
     {10, 30},
     {10.3, 19.6, 0.4, 0, 0},
     {{10, 30}, 0.4, 0, 0, 5}},
    {"PressureHeldToOne", {0, 0}, {0, 0, 1.7, 0, 0}, {{0, 0}, 1.0, 0, 0, 5}},
    {"PressureHeldToNone", {0, 0}, {0, 0, -0.2, 0, 0}, {{0, 0}, 0.0, 0, 0, 5}},
    {"NoPressureNumberIsFull", {0, 0}, {0, 0, NAN, NAN, 100}, {{0, 0}, 1.0, 0, 90, 5}},
};

class PenReading : public ::testing::TestWithParam<ReadingCase> {};

TEST_P(PenReading, BecomesTheSample) {
    const ReadingCase& c = GetParam();
    const PenSample s = PenSample::At(c.pointer, c.pen, 5);
    EXPECT_EQ(s.position, c.sample.position);
    EXPECT_EQ(s.pressure, c.sample.pressure);
    EXPECT_EQ(s.tiltX, c.sample.tiltX);
    EXPECT_EQ(s.tiltY, c.sample.tiltY);
    EXPECT_EQ(s.tick, 5u);
}

INSTANTIATE_TEST_SUITE_P(Readings, PenReading, ::testing::ValuesIn(kReadingCases),
                         [](const ::testing::TestParamInfo<ReadingCase>& info) {
                             return std::string(info.param.name);
                         });

} // namespace
} // namespace zolt
