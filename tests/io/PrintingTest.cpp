// The page mapping of a print and the drawing of a whole drawing on one
// page, on a fake print job.
#include "io/Printing.h"

#include "IoFixtures.h"
#include "platform/headless/FakePrintJob.h"

#include <gtest/gtest.h>
#include <string>

namespace zolt {
namespace {

using testing::DrawnFigure;
using testing::FakePrintJob;
using testing::PrintJobRecord;

struct MappingCase {
    std::int32_t scaling;
    std::int32_t extent;       // every kind but strokes
    std::int32_t factor;       // stroke precision factor
    std::int32_t strokeExtent; // extent * factor
};

class PrintPageMappingTest : public ::testing::TestWithParam<MappingCase> {};

// At 1 % the factor would round to 0 (strokes vanish) and both extents
// exceed 16 bits; at 7 %, 9 % and 12 % the stroke extent alone does.
TEST_P(PrintPageMappingTest, ExtentsAndFactorFollowTheScaling) {
    const MappingCase& c = GetParam();
    const PrintPageMapping page{c.scaling};
    EXPECT_EQ(page.WindowExtent(), c.extent);
    EXPECT_EQ(page.StrokePrecisionFactor(), c.factor);
    EXPECT_EQ(page.StrokeWindowExtent(), c.strokeExtent);
}

INSTANTIATE_TEST_SUITE_P(
    Scalings, PrintPageMappingTest,
    ::testing::Values(MappingCase{1, 80000, 1, 80000}, MappingCase{2, 40000, 1, 40000},
                      MappingCase{7, 11429, 3, 34287}, MappingCase{9, 8889, 4, 35556},
                      MappingCase{12, 6667, 5, 33335}, MappingCase{50, 1600, 19, 30400},
                      MappingCase{100, 800, 39, 31200}, MappingCase{200, 400, 78, 31200},
                      MappingCase{999, 80, 389, 31120}),
    [](const ::testing::TestParamInfo<MappingCase>& info) {
        return "Scaling" + std::to_string(info.param.scaling);
    });

class PrintDrawingTest : public ::testing::Test {
protected:
    PrintDrawingTest() { record.printableArea = {2400, 3300}; }

    PrintResult Print(std::int32_t scaling) {
        FakePrintJob job(record);
        return PrintDrawing(drawing, scaling, job);
    }

    std::vector<DrawnFigure> Figures() const { return record.page.Figures(); }

    PrintJobRecord record;
    Drawing drawing = iotest::EveryKindDrawing();
};

TEST_F(PrintDrawingTest, EveryObjectIsDrawnInOrderOnAFinishedPage) {
    const PrintResult result = Print(100);
    EXPECT_EQ(result.outcome, PrintOutcome::Printed);
    EXPECT_TRUE(record.finished);
    // The first stroke is frame only with a display step of 3, and is
    // still printed as its whole filled ribbon; the empty stroke draws
    // nothing; the line is not selected and is printed all the same.
    using T = DrawnFigure::Type;
    std::vector<T> types;
    for (const DrawnFigure& f : Figures())
        types.push_back(f.type);
    EXPECT_EQ(types, (std::vector<T>{T::Polygon, T::Polygon, T::Text, T::Rectangle,
                                     T::RoundRectangle, T::Ellipse, T::Line}));
    for (const DrawnFigure& f : Figures())
        EXPECT_TRUE(f.transparentBackground);
    // One look for the cancel before each of the 7 objects, and one after.
    EXPECT_EQ(record.continues, 8);
}

TEST_F(PrintDrawingTest, StrokesAreMultipliedByTheFactorAndMappedAsMuchFiner) {
    Print(100);
    const std::vector<DrawnFigure> figures = Figures();
    ASSERT_EQ(figures.size(), 7u);
    const IsotropicMapping strokes{{31200, 31200}, {2400, 3300}};
    const IsotropicMapping others{{800, 800}, {2400, 3300}};
    EXPECT_EQ(figures[0].mapping, strokes);
    // The first quadrilateral, from the first mark (10, 20)-(30, 40) to the
    // second (12.5, 22.25)-(33, 44.125), every coordinate times 39.
    EXPECT_EQ(figures[0].points,
              (std::vector<IntPoint>{{1170, 1560}, {1287, 1721}, {488, 868}, {390, 780}}));
    EXPECT_EQ(figures[0].brush, Brush::Solid({0, 128, 255}));
    EXPECT_EQ(figures[0].pen.style, PenStyle::Null);
    for (std::size_t i = 2; i < figures.size(); ++i)
        EXPECT_EQ(figures[i].mapping, others) << i;
    EXPECT_EQ(figures[3].rect, (IntRect{200, 210, 260, 300}));
    // Both land on the page at the same scale: 3 pixels a drawing unit.
    EXPECT_DOUBLE_EQ(strokes.Scale() * 39, 3.0);
    EXPECT_DOUBLE_EQ(others.Scale(), 3.0);
}

// Below the square that 800 units fill, a portrait page goes on: a stroke
// 1100 units down lands 3300 pixels down, at the foot of the page, where
// its coordinates times 39 are past 16 bits.
TEST_F(PrintDrawingTest, AStrokeAtTheFootOfAPortraitPageDoesNotWrap) {
    drawing.FreeAll();
    ASSERT_TRUE(drawing.Append(iotest::MakeStroke(
        {BrushMark(100, 1090, 100, 1100, kBlack), BrushMark(200, 1090, 200, 1100, kBlack)})));
    Print(100);
    const std::vector<DrawnFigure> figures = Figures();
    ASSERT_EQ(figures.size(), 1u);
    EXPECT_EQ(figures[0].points[0], (IntPoint{3900, 42900}));
    EXPECT_DOUBLE_EQ(figures[0].points[0].y * figures[0].mapping.Scale(), 3300.0);
}

// At 1 % the factor of 0 would draw every stroke as a point.
TEST_F(PrintDrawingTest, AtOnePercentStrokesKeepTheirSize) {
    Print(1);
    const std::vector<DrawnFigure> figures = Figures();
    ASSERT_FALSE(figures.empty());
    EXPECT_EQ(figures[0].mapping.windowExtent, (IntSize{80000, 80000}));
    EXPECT_EQ(figures[0].points, (std::vector<IntPoint>{{30, 40}, {33, 44}, {12, 22}, {10, 20}}));
}

TEST_F(PrintDrawingTest, ACancelStopsBeforeTheNextObjectAndLeavesThePageUnsent) {
    record.cancelAfter = 3; // the user cancels while the text line is drawn
    const PrintResult result = Print(100);
    EXPECT_EQ(result.outcome, PrintOutcome::Cancelled);
    EXPECT_FALSE(record.finished);
    // The two strokes and the text line, then nothing more.
    EXPECT_EQ(Figures().size(), 3u);
    EXPECT_EQ(record.continues, 4);
}

TEST_F(PrintDrawingTest, ACancelWhileTheLastObjectIsDrawnStillCancels) {
    record.cancelAfter = drawing.Count();
    EXPECT_EQ(Print(100).outcome, PrintOutcome::Cancelled);
    EXPECT_EQ(Figures().size(), 7u);
    EXPECT_FALSE(record.finished);
}

TEST_F(PrintDrawingTest, APageThatCannotBeSentSaysWhy) {
    record.finishFailure = "out.pdf: No space left on device";
    const PrintResult result = Print(100);
    EXPECT_EQ(result.outcome, PrintOutcome::Failed);
    EXPECT_EQ(result.failure, "out.pdf: No space left on device");
}

} // namespace
} // namespace zolt
