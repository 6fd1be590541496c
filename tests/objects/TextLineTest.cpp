#include "objects/TextLine.h"

#include "model/ObjectCollection.h"
#include "platform/testing/RecordingCanvas.h"

#include <gtest/gtest.h>

namespace zolt {
namespace {

using testing::DrawnFigure;
using testing::RecordingCanvas;

TEST(TextLineTest, SetTextKeepsAtMost150Characters) {
    TextLine t;
    t.SetText(std::string(200, 'x'));
    EXPECT_EQ(t.GetText(), std::string(150, 'x'));
    EXPECT_EQ(t.text[150], '\0');
    t.SetText("short");
    EXPECT_EQ(t.GetText(), "short");
}

TEST(TextLineTest, BoundsHoldTheFourTurnedCorners) {
    TextLine t;
    t.corners = {RealPoint(Point{50, 0}), RealPoint(Point{100, 50}), RealPoint(Point{50, 100}),
                 RealPoint(Point{0, 50})};
    t.RecomputeBounds();
    EXPECT_EQ(t.bounds, (RealRect{0, 0, 100, 100}));
    EXPECT_EQ(Point(t.centre), (Point{50, 50}));
}

TEST(TextLineTest, DrawsItsTextInItsFontAndColourAtTheRoundedAnchor) {
    TextLine t;
    t.SetText("Hello");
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
    ASSERT_TRUE(t.DuplicateInto(c, 12));
    const auto& copy = dynamic_cast<const TextLine&>(c.At(0));
    EXPECT_FALSE(copy.selected);
    EXPECT_TRUE(copy.trueType);
    EXPECT_EQ(copy.GetText(), "abc");
    EXPECT_EQ(Point(copy.corners[2]), (Point{5, 6}));
}

} // namespace
} // namespace zolt
