/*
 * Checks how a variable brush turns properties of a stroke, such as index, length, speed and
 * curvature, into mark colours and sizes. The first tests call the mapping functions directly; the
 * later ones draw whole strokes through StrokeCapture with a manual clock and a fake window.
 * Settings are written to the entered values and take effect through Apply. In the capture tests
 * the expected lists begin with the mark of the down point, which comes before those of the
 * samples.
 */
#include "brush/StrokeCapture.h"
#include "brush/VariableAttributes.h"
#include "platform/headless/FakeWindow.h"
#include "platform/headless/ManualClock.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace zolt {
namespace {

using testing::FakeWindow;
using testing::ManualClock;

// Switches on a single attribute and leaves the fields not set here at their defaults. The mapping
// reads the applied settings, so Apply has to run before they are returned.
VariableBrush BrushWith(BrushAttribute attribute, std::int32_t aMin, std::int32_t aMax,
                        std::int32_t redMin, std::int32_t redMax) {
    VariableBrushSettings s;
    s.entered.attributeRadio = {0, 0, 0, 0, 0, 0};
    s.entered.attributeRadio[std::size_t(attribute)] = 1;
    s.entered.attributeMin[std::size_t(attribute)] = aMin;
    s.entered.attributeMax[std::size_t(attribute)] = aMax;
    s.entered.redMin = redMin;
    s.entered.redMax = redMax;
    s.Apply();
    return s.applied;
}

// One colour mapping: the red bounds, the attribute value v on a scale of 0 to 300, and the red
// expected for it.
struct ColourCase {
    const char* name;
    std::int32_t redMin, redMax;
    double v;
    std::uint8_t red;
};

class VariableColourRounding : public ::testing::TestWithParam<ColourCase> {};

TEST_P(VariableColourRounding, InterpolatesClampsAndRoundsHalvesToEven) {
    const ColourCase& c = GetParam();
    const VariableBrush b = BrushWith(BrushAttribute::Length, 0, 300, c.redMin, c.redMax);
    EXPECT_EQ(VariableColour(b, BrushAttribute::Length, c.v).red, c.red);
}

// The cases cover both clamped ends, falling ranges and exact halves. For the falling colour, 60
// of 300 is a fifth of the way, so 255 - 51 = 204. The last argument names each case; GoogleTest
// needs these names to be unique and made of letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Cases, VariableColourRounding,
    ::testing::Values(ColourCase{"HalfwayRoundsToEven128", 0, 255, 150, 128}, // 127.5
                      ColourCase{"AboveTheRangeIsTheMaximum", 0, 255, 400, 255},
                      ColourCase{"AtTheMinimum", 0, 255, 0, 0},
                      ColourCase{"BelowTheRangeIsTheMinimum", 0, 255, -5, 0},
                      ColourCase{"HalfRoundsToEvenZero", 0, 1, 150, 0}, // 0.5
                      ColourCase{"OneAndAHalfRoundsToEvenTwo", 0, 3, 150, 2},
                      ColourCase{"FallingColour", 255, 0, 60, 204},
                      ColourCase{"FallingColourAboveTheRange", 255, 0, 400, 0},
                      ColourCase{"EqualBoundsGiveThatColour", 77, 77, 123, 77}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(VariableSize, InterpolatesTheHalfSizesUnrounded) {
    VariableBrushSettings s;
    s.entered.attributeRadio = {0, 0, 0, 1, 0, 0};
    s.Apply(); // Index 1-50, size 24-49
    // Sizes 24 to 49 are half-sizes 12 to 24.5, a span of 12.5, and index 25 lies 24/49 of the way
    // from 1 to 50. The two checks below fall outside that range and must give the exact end
    // values.
    EXPECT_NEAR(VariableSize(s.applied, BrushAttribute::Index, 25), 12 + 12.5 * 24 / 49, 1e-12);
    EXPECT_EQ(VariableSize(s.applied, BrushAttribute::Index, 0), 12.0);
    EXPECT_EQ(VariableSize(s.applied, BrushAttribute::Index, 99), 24.5);
}

// Slope is expected between 0 and a right angle whatever the direction: down-right and down-left
// both give 45 degrees, and a move straight left gives 0.
TEST(AttributeValue, SlopeAndSpeedOfATracker) {
    FixedNib nib;
    nib.Init(0);
    nib.Add(5, 0, 0, 1000);
    nib.Add(5, 10, 10, 1000); // 45 degrees down
    EXPECT_NEAR(AttributeValue(nib, BrushAttribute::Slope, 0), kPi / 4, 1e-9);
    nib.Add(5, 0, 20, 1000); // 45 degrees down and to the left
    EXPECT_NEAR(AttributeValue(nib, BrushAttribute::Slope, 0), kPi / 4, 1e-9);
    nib.Add(5, 0, 30, 1000); // straight down
    EXPECT_NEAR(AttributeValue(nib, BrushAttribute::Slope, 0), kHalfPi, 1e-9);
    nib.Add(5, -20, 30, 1000); // to the left
    EXPECT_NEAR(AttributeValue(nib, BrushAttribute::Slope, 0), 0, 1e-9);
    // The last point was added at 1000, so a query at 1110 sees 110 ms elapsed.
    EXPECT_NEAR(AttributeValue(nib, BrushAttribute::SpeedLo, 1110), 2000.0 / 165, 1e-12);
    EXPECT_EQ(AttributeValue(nib, BrushAttribute::Index, 0), 5.0);
}

// A variable brush drawing in a fake window, one used sample per step.
class VariableCaptureTest : public ::testing::Test {
protected:
    // All attributes start switched off so that a test enables just the ones it needs. Averaging
    // over 1 value leaves the computed colours and sizes unchanged.
    VariableCaptureTest() {
        brush.simple = false;
        auto& e = brush.variable.entered;
        e.attributeRadio = {0, 0, 0, 0, 0, 0};
        e.averageColour = 1;
        e.averageSize = 1;
        e.angle = 0; // vertical nib
    }
    // This changes the entered settings alone, so it has to be called before Begin, which applies
    // them.
    void Attribute(BrushAttribute a, std::int32_t aMin, std::int32_t aMax) {
        auto& e = brush.variable.entered;
        e.attributeRadio[std::size_t(a)] = 1;
        e.attributeMin[std::size_t(a)] = aMin;
        e.attributeMax[std::size_t(a)] = aMax;
    }
    void Begin(IntPoint p) {
        brush.variable.Apply();
        capture.BeginStroke(brush, p, {});
    }
    // Two calls at the same point produce one mark. The clock moves 1 ms before the first and ms -
    // 1 before the second, so the default step is 1 + 9 = 10 ms. The ms argument must be at least
    // 1, since ms - 1 is unsigned and would wrap at 0.
    void UsedSample(IntPoint p, std::uint32_t ms = 10) {
        for (int i = 0; i < 2; ++i) {
            clock.Advance(i == 0 ? 1 : ms - 1);
            capture.Sample(window, p, {}, false);
        }
    }
    // Reads the stroke in progress, so it must be called before EndStroke.
    std::vector<int> Reds() const {
        std::vector<int> reds;
        for (const BrushMark& m : capture.StrokeInProgress()->marks)
            reds.push_back(m.red);
        return reds;
    }
    std::vector<double> HalfSizes() const {
        std::vector<double> h;
        for (const BrushMark& m : capture.StrokeInProgress()->marks)
            h.push_back(m.HalfSize());
        return h;
    }

    // The clock is declared before the capture, which takes it in its constructor and so needs it
    // to exist first.
    ManualClock clock;
    FakeWindow window;
    BrushSettings brush;
    StrokeCapture capture{clock};
};

TEST_F(VariableCaptureTest, FirstMarkTakesTheMinimumsOutsideTheMeans) {
    Attribute(BrushAttribute::Index, 1, 3);
    brush.variable.entered.redMin = 40;
    brush.variable.entered.redMax = 100;
    brush.variable.entered.averageColour = 3;
    Begin({0, 0});
    UsedSample({10, 0}); // Index 1: 40
    UsedSample({20, 0}); // Index 2: 70, mean (40 + 70) / 2 = 55
    // If the down point's 40 were part of the mean, the last value would be (40 + 40 + 70) / 3 =
    // 50 instead of 55.
    EXPECT_EQ(Reds(), (std::vector<int>{40, 40, 55}));
}

TEST_F(VariableCaptureTest, IndexSeenByTheKthSampleIsK) {
    Attribute(BrushAttribute::Index, 1, 11);
    brush.variable.entered.redMax = 250; // red = 25 (k - 1)
    Begin({0, 0});
    for (int k = 1; k <= 4; ++k)
        UsedSample({10 * k, 0});
    // The down point is not counted as a sample: the fourth sample sees index 4 and gives 25 * 3 =
    // 75.
    EXPECT_EQ(Reds(), (std::vector<int>{0, 0, 25, 50, 75}));
}

TEST_F(VariableCaptureTest, LengthIsThePathThroughThePreviousSample) {
    Attribute(BrushAttribute::Length, 0, 100);
    brush.variable.entered.redMax = 200; // red = 2 v
    Begin({0, 0});
    UsedSample({10, 0});
    UsedSample({10, 20});
    UsedSample({40, 20});
    // The newest segment is left out. The sample at (40, 20) sees 10 + 20 = 30 and gives 60,
    // although the path is already 60 long.
    EXPECT_EQ(Reds(), (std::vector<int>{0, 0, 20, 60}));
}

TEST_F(VariableCaptureTest, SpeedHiIsThePreviousSegmentAndStartsAtZero) {
    Attribute(BrushAttribute::SpeedHi, 1, 99);
    brush.variable.entered.redMax = 98; // red = v - 1 from 1 up
    Begin({0, 0});
    UsedSample({30, 0});
    UsedSample({30, 5});
    UsedSample({30, 45});
    // The third sample sees the segment of 5 before it and gives 4; its own segment of 40 has no
    // effect yet. The first sees 0, which is clamped to 1 and gives red 0.
    EXPECT_EQ(Reds(), (std::vector<int>{0, 0, 29, 4}));
    // A new stroke starts from a segment length of 0 again.
    capture.EndStroke();
    Begin({0, 0});
    UsedSample({10, 0});
    // A length of 40 carried over from the first stroke would show here as 39.
    EXPECT_EQ(Reds(), (std::vector<int>{0, 0}));
}

TEST_F(VariableCaptureTest, SpeedLoUsesTheTimeSinceThePreviousSample) {
    Attribute(BrushAttribute::SpeedLo, 1, 20);
    brush.variable.entered.redMax = 190; // red = 10 (v - 1)
    Begin({0, 0});
    UsedSample({10, 0}, 110); // 110 ms after the down point: v = 2000 / 165
    UsedSample({20, 0}, 45);  // v = 20
    // Both speeds fit 2000 / (ms + 55): 110 ms gives 2000 / 165, about 12.12 and so red 111, while
    // 45 ms gives 2000 / 100 = 20, the top of the range.
    const int expected = int(std::nearbyint(10 * (2000.0 / 165 - 1)));
    EXPECT_EQ(Reds(), (std::vector<int>{0, expected, 190}));
}

TEST_F(VariableCaptureTest, CurvatureIsTheTurnAtThePreviousPoint) {
    Attribute(BrushAttribute::Curvature, 0, 60);
    brush.variable.entered.redMax = 240;
    Begin({0, 0});
    UsedSample({10, 0});
    UsedSample({20, 0});  // turn 0
    UsedSample({20, 10}); // turn after this point: 90 degrees (clamped to 60)
    UsedSample({20, 20});
    // The corner is at (20, 0), but the sample at (20, 10) still gives 0. The turn first shows at
    // (20, 20), where 90 is clamped to 60 and gives the full 240.
    EXPECT_EQ(Reds(), (std::vector<int>{0, 0, 0, 0, 240}));
}

TEST_F(VariableCaptureTest, ColourAveragingSequence) {
    Attribute(BrushAttribute::Index, 1, 3);
    brush.variable.entered.redMax = 180; // computed 0, 90, 180, 180
    brush.variable.entered.averageColour = 3;
    Begin({0, 0});
    for (int k = 1; k <= 4; ++k)
        UsedSample({10 * k, 0});
    // Until three values exist the mean covers those there are: 0, then (0 + 90) / 2 = 45, then
    // 270 / 3 = 90. The fourth drops the oldest value: (90 + 180 + 180) / 3 = 150.
    EXPECT_EQ(Reds(), (std::vector<int>{0, 0, 45, 90, 150}));
}

TEST_F(VariableCaptureTest, SizeAveragingSequence) {
    Attribute(BrushAttribute::Index, 1, 3);
    brush.variable.entered.sizeMin = 10; // half-sizes 5, 15, 25, 25
    brush.variable.entered.sizeMax = 50;
    brush.variable.entered.averageSize = 2;
    Begin({0, 0});
    for (int k = 1; k <= 4; ++k)
        UsedSample({10 * k, 0});
    // With a window of two, the means are 5, (5 + 15) / 2 = 10, (15 + 25) / 2 = 20 and 25. The
    // leading 5 is the down point's minimum.
    EXPECT_EQ(HalfSizes(), (std::vector<double>{5, 5, 10, 20, 25}));
}

TEST_F(VariableCaptureTest, SwivelMarkHasTheNextColourAndItsOwnSize) {
    Attribute(BrushAttribute::Index, 1, 3);
    brush.variable.entered.redMax = 180;
    brush.variable.entered.sizeMin = 10;
    brush.variable.entered.sizeMax = 50;
    // These two flags choose the swivelling nib, whose marks run one sample behind: three samples
    // give three marks, where the fixed nib gives four.
    brush.variable.entered.calligraphic = 0;
    brush.variable.entered.normal = 1;
    Begin({0, 0});
    for (int k = 1; k <= 3; ++k)
        UsedSample({10 * k, 0});
    // Mark k - 1 is made at sample k: sample k's colour, sample k - 1's
    // size (the down point's mark is sized at sample 1).
    EXPECT_EQ(Reds(), (std::vector<int>{0, 90, 180}));
    EXPECT_EQ(HalfSizes(), (std::vector<double>{5, 5, 15}));
    // The fourth sample adds the mark of the third: its index 4 is clamped to 3 for colour 180,
    // and the third sample's size gives 25.
    UsedSample({40, 0});
    EXPECT_EQ(Reds(), (std::vector<int>{0, 90, 180, 180}));
    EXPECT_EQ(HalfSizes(), (std::vector<double>{5, 5, 15, 25}));
}

TEST_F(VariableCaptureTest, MeansStartEmptyWithEveryStroke) {
    Attribute(BrushAttribute::Index, 1, 3);
    brush.variable.entered.redMax = 180;
    brush.variable.entered.averageColour = 3;
    Begin({0, 0});
    for (int k = 1; k <= 4; ++k)
        UsedSample({10 * k, 0});
    capture.EndStroke();
    Begin({0, 0});
    UsedSample({10, 0});
    // If the first stroke's last two values of 180 were still in the mean, the second mark would
    // be (180 + 180 + 0) / 3 = 120.
    EXPECT_EQ(Reds(), (std::vector<int>{0, 0}));
}

} // namespace
} // namespace zolt
