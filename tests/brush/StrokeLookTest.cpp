/*
 * Checks how one mark of a stroke is looked up by a point, turned into the texts of a dialog and
 * marked out on the window. The parameterised cases and the Complement and LookArea tests take the
 * helpers one by one; the StrokeLook tests run LookAtStroke against a fake window and a scripted
 * desktop. Those two fakes record the figures drawn and the dialogs run, which is where the
 * results are read.
 */
#include "brush/StrokeLook.h"

#include "brush/Stroke.h"
#include "platform/headless/FakeWindow.h"
#include "platform/headless/ScriptedDesktop.h"
#include "resources/StrokeLookDialog.h"

#include <gtest/gtest.h>
#include <string>

namespace zolt {
namespace {

using testing::DrawnFigure;
using testing::FakeWindow;
using testing::ScriptedDesktop;

// The look holds five texts in the order size, orientation, red, green, blue.
struct LookCase {
    const char* name;
    BrushMark mark;
    MarkLook look;
};

class MarkLookCases : public ::testing::TestWithParam<LookCase> {};

// Leading blanks are part of the expected value: the size and the colours are padded to three
// characters, the orientation to six with one decimal.
TEST_P(MarkLookCases, RightAlignsEachValueInItsField) {
    EXPECT_EQ(MarkLookOf(GetParam().mark), GetParam().look);
}

INSTANTIATE_TEST_SUITE_P(Cases, MarkLookCases,
                         ::testing::Values(
                             // Left to right, as an entered orientation of 90 makes it.
                             LookCase{"HorizontalNib",
                                      BrushMark(90, 100, 110, 100, {1, 22, 255}),
                                      {" 20", "  90.0", "  1", " 22", "255"}},
                             // Second end above the first, as an entered 0 makes it.
                             LookCase{"VerticalNib",
                                      BrushMark(100, 110, 100, 90, {0, 0, 0}),
                                      {" 20", "   0.0", "  0", "  0", "  0"}},
                             LookCase{"DiagonalNib",
                                      BrushMark(0, 0, 10, 10, {9, 9, 9}),
                                      {" 14", " 135.0", "  9", "  9", "  9"}},
                             LookCase{"RightToLeftNib",
                                      BrushMark(10, 0, 0, 0, {9, 9, 9}),
                                      {" 10", " -90.0", "  9", "  9", "  9"}},
                             LookCase{"SizeTwoAndAHalfRoundsDown",
                                      BrushMark(0, 0, 2.5, 0, {}),
                                      {"  2", "  90.0", "  0", "  0", "  0"}},
                             LookCase{"SizeThreeAndAHalfRoundsUp",
                                      BrushMark(0, 0, 3.5, 0, {}),
                                      {"  4", "  90.0", "  0", "  0", "  0"}},
                             // Scaled up past three digits: the whole number is shown.
                             LookCase{"SizeOverNineHundredNinetyNine",
                                      BrushMark(0, 0, 1234, 0, {}),
                                      {"1234", "  90.0", "  0", "  0", "  0"}}),
                         [](const ::testing::TestParamInfo<LookCase>& info) {
                             // GoogleTest builds the test name from this, so case names must be
                             // unique and hold no blanks or punctuation.
                             return std::string(info.param.name);
                         });

TEST(MarkLook, TheComplementStandsOutOnEveryChannel) {
    EXPECT_EQ(Complement({255, 255, 255}), kBlack);
    EXPECT_EQ(Complement({0, 0, 0}), kWhite);
    // Each channel is taken from 255: 255 - 10 = 245, 255 - 200 = 55, 255 - 255 = 0.
    EXPECT_EQ(Complement({10, 200, 255}), (Colour{245, 55, 0}));
}

TEST(MarkLook, TheAreaReachesOneUnitPastTheRightAndBottomBounds) {
    // Left and top go to the nearest whole number, 10.4 to 10 and 10.6 to 11, while 29.5 and 20.2
    // end at 30 and 21.
    EXPECT_EQ(LookArea(RealRect{10.4, 10.6, 29.5, 20.2}), (IntRect{10, 11, 30, 21}));
    // With whole-number bounds the bottom right corner itself must still count as inside.
    EXPECT_TRUE(LookArea(RealRect{10, 10, 30, 20}).Contains({30, 20}));
}

// Vertical marks at x = 10, 20, 30 (first end y = 20, second y = 10), the
// last two told apart by colour.
Stroke ThreeMarks() {
    // Three marks span two quadrilaterals, x from 10 to 20 and from 20 to 30. All marks have size
    // 10 and orientation 0, so only the colour in the dialog tells which one was found.
    Stroke s;
    s.AddMark(BrushMark(10, 20, 10, 10, {1, 1, 1}));
    s.AddMark(BrushMark(20, 20, 20, 10, {2, 2, 2}));
    s.AddMark(BrushMark(30, 20, 30, 10, {255, 0, 100}));
    s.RecomputeBounds();
    return s;
}

TEST(StrokeLook, APointOnAMarkShowsTheMarkWhoseQuadHasItOnItsLeftEdge) {
    FakeWindow window;
    // Scrolled on purpose: the point passed in is in drawing units already, so the scroll position
    // must affect the drawing and not the lookup.
    window.SetScrollPosition({1, 2});
    ScriptedDesktop desktop;
    // (20, 15) lies on the second mark: the right edge of the first
    // quadrilateral, the left edge of the second, which names the third mark.
    EXPECT_TRUE(LookAtStroke(ThreeMarks(), window, desktop, StrokeLookDialog(), {20, 15}));

    // Must stop the test on failure, since the next line reads the first dialog.
    ASSERT_EQ(desktop.Dialogs().size(), 1u);
    const testing::DialogRun& run = desktop.Dialogs()[0];
    EXPECT_EQ(run.name, "STROKE_LOOK");
    EXPECT_EQ(run.caption, " ZOLT - look at brush mark");
    EXPECT_TRUE(run.owned);
    namespace id = strokelook;
    EXPECT_EQ(run.Control(id::kSize)->text, " 10");
    EXPECT_EQ(run.Control(id::kOrientation)->text, "   0.0");
    EXPECT_EQ(run.Control(id::kRed)->text, "255");
    EXPECT_EQ(run.Control(id::kGreen)->text, "  0");
    EXPECT_EQ(run.Control(id::kBlue)->text, "100");

    // Marked out in the complement of (255, 0, 100), in drawing units on the
    // scrolled window; the canvas is given back before the dialog.
    const auto lines = window.Immediate().FiguresOf(DrawnFigure::Type::Line);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].points, (std::vector<IntPoint>{{30, 20}, {30, 10}}));
    // 255 - 255 = 0, 255 - 0 = 255 and 255 - 100 = 155.
    EXPECT_EQ(lines[0].pen, (Pen{PenStyle::Dot, 1, Colour{0, 255, 155}}));
    // The scroll position (1, 2) moves the origin by 50 drawing units a step.
    EXPECT_EQ(lines[0].origin, (IntPoint{50, 100}));
    EXPECT_EQ(window.ImmediateCanvasesOpen(), 0);
}

TEST(StrokeLook, BesideTheRibbonOrOnAOneMarkStrokeNothingIsShown) {
    FakeWindow window;
    ScriptedDesktop desktop;
    // (30, 15) lies on the third mark, but that is the right edge of the last quadrilateral and
    // none begins there, so no mark is found.
    EXPECT_FALSE(LookAtStroke(ThreeMarks(), window, desktop, StrokeLookDialog(), {30, 15}));
    Stroke one;
    one.AddMark(BrushMark(10, 20, 10, 10, kBlack));
    one.RecomputeBounds();
    // A single mark spans no quadrilateral, so even a point right on it finds nothing.
    EXPECT_FALSE(LookAtStroke(one, window, desktop, StrokeLookDialog(), {10, 15}));
    EXPECT_TRUE(desktop.Dialogs().empty());
    // A lookup that fails must leave no trace: neither a dialog nor a line on the window.
    EXPECT_TRUE(window.Immediate().Figures().empty());
}

} // namespace
} // namespace zolt
