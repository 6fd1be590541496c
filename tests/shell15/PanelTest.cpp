/*
 * Checks the panel from its geometry up to complete mouse and keyboard work in the 1.5 main
 * window. The layout test needs no window; the others add strokes, press buttons or drag in the
 * drawing area, and read back the drawing, the file's state and the figures painted. Most modes
 * here take the same path: a click on the button arms, a click or drag in the drawing area does
 * the work, and the next ChooseCursor with the pointer there ends the mode. Only then can another
 * mode be armed or a waiting command run.
 */
#include "Shell15Fixture.h"
#include "resources/Strings15.h"

#include <cmath>

namespace zolt::testing {
namespace {

using namespace commands15;

TEST(PanelLayoutTest, ButtonsStandInTwoColumnsOfThirteenRows) {
    // For a height of 728, 728 div 13 is 56, less 3 is 53. Two columns take 106 pixels, where the
    // drawing area begins, and thirteen rows end at 689. Button 25 is in the last row, whose top
    // is 12 * 53 = 636.
    const PanelLayout layout({1024, 728});
    EXPECT_EQ(layout.ButtonSize(), 53); // 728 div 13 - 3
    EXPECT_EQ(layout.Button(0), (IntRect{0, 0, 53, 53}));
    EXPECT_EQ(layout.Button(25), (IntRect{53, 636, 106, 689}));
    EXPECT_EQ(layout.DrawingArea(), (IntRect{106, 0, 1024, 713}));
    EXPECT_EQ(layout.ButtonAt({60, 640}), 25);
    // The panel reaches below the last row: no button there.
    EXPECT_FALSE(layout.ButtonAt({10, 700}).has_value());
}

struct CaptureCase {
    const char* name;
    int brushSize;
    int inset;
};

class CaptureInset : public Shell15Test, public ::testing::WithParamInterface<CaptureCase> {};

TEST_P(CaptureInset, IsRoundedHalfSizePlusOne) {
    desktop.QueueDialogScript("103 := '" + std::to_string(GetParam().brushSize) + "'; OK");
    host.SendCommand(kSetupBrushSimple);
    const IntRect area = Layout().DrawingArea();
    EXPECT_EQ(Main().CaptureArea(), area.Inflate(-GetParam().inset));
}

// All three sizes are odd, so half of each ends in .5 and shows how ties are rounded: to the even
// number. 1.5 gives 2 and an inset of 3, 24.5 gives 24 and 25, 25.5 gives 26 and 27. Rounding ties
// upwards would give 26 for size 49.
INSTANTIATE_TEST_SUITE_P(Sizes, CaptureInset,
                         ::testing::Values(CaptureCase{"Size3", 3, 3},
                                           CaptureCase{"Size49", 49, 25},
                                           CaptureCase{"Size51", 51, 27}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Shell15Test, ShrinkStopsOnceTheFrameIsNoWiderThanTheStep) {
    DrawingObject& object = AddStroke({300, 300, 310, 310}, true);
    // Ten ticks are more than the four that can act. Each takes one unit off either side, 2 in
    // all, so a frame 2 wide would vanish at the next one; the remaining ticks have to leave it
    // alone.
    HoldButton(5, 10);
    // 10 -> 8 -> 6 -> 4 -> 2, then refused: scaled to 20 % about the centre.
    EXPECT_DOUBLE_EQ(object.bounds.left, 304.0);
    EXPECT_DOUBLE_EQ(object.bounds.right, 306.0);
    EXPECT_TRUE(Main().Editor().File().modified);
}

TEST_F(Shell15Test, ShrinkWithShiftChangesNothingOnASmallSelection) {
    DrawingObject& object = AddStroke({300, 300, 310, 310}, true);
    // The fast step is too large for a frame 10 wide, so the very first tick is refused. A refused
    // tick must not mark the file as modified either.
    HoldButton(5, 5, /*shift=*/true);
    EXPECT_DOUBLE_EQ(object.bounds.left, 300.0);
    EXPECT_DOUBLE_EQ(object.bounds.right, 310.0);
    EXPECT_FALSE(Main().Editor().File().modified);
}

TEST_F(Shell15Test, ShiftRightMovesOneUnitATickAndTenWithShift) {
    DrawingObject& object = AddStroke({300, 300, 310, 310}, true);
    HoldButton(7, 5);
    EXPECT_DOUBLE_EQ(object.bounds.left, 305.0);
    // The second hold goes on from where the first ended: 305 + 5 * 10 = 355.
    HoldButton(7, 5, /*shift=*/true);
    EXPECT_DOUBLE_EQ(object.bounds.left, 355.0);
}

TEST_F(Shell15Test, RotateClockwiseWithShiftTurnsTenDegreesATick) {
    DrawingObject& object = AddStroke({300, 300, 400, 300}, true);
    HoldButton(11, 9, /*shift=*/true); // 90 degrees about (350, 300)
    const BrushMark& first = (*object.GetMarks())[0];
    EXPECT_NEAR(first.x1, 350.0, 1e-6);
    EXPECT_NEAR(first.y1, 250.0, 1e-6);
}

TEST_F(Shell15Test, AButtonWithNothingSelectedShowsItsHintAndChangesNothing) {
    Client().SetPointer(ButtonCentre(7));
    Main().LeftButtonDown({});
    bool hinted = false;
    // The press may draw other text besides the hint, so each figure is searched and one match is
    // enough.
    for (const DrawnFigure& t : Client().Immediate().FiguresOf(DrawnFigure::Type::Text))
        hinted = hinted || t.text.find(PanelHint(7)) != std::string::npos;
    EXPECT_TRUE(hinted);
    Main().LeftButtonUp({});
    EXPECT_FALSE(Client().TimerRunning(MainWindow15::kRepeatTimer));
    EXPECT_FALSE(Main().Editor().File().modified);
}

TEST_F(Shell15Test, NoTimerLeftIsReportedAndTheReleaseChangesNothing) {
    DrawingObject& object = AddStroke({300, 300, 310, 310}, true);
    // Set before the press, because the press is what asks for the repeat timer.
    Client().SetTimersExhausted(true);
    // No ticks: the button is only pressed and released, so any movement would have to come from
    // one of these two.
    HoldButton(7, 0);
    ASSERT_EQ(desktop.Messages().size(), 1u);
    EXPECT_EQ(desktop.Messages()[0].text, "No more system timers available");
    EXPECT_EQ(desktop.Messages()[0].caption, "ERROR");
    EXPECT_EQ(desktop.Messages()[0].icon, MessageIcon::Stop);
    EXPECT_DOUBLE_EQ(object.bounds.left, 300.0);
}

TEST_F(Shell15Test, APressBelowTheLastButtonDoesNothing) {
    AddStroke({300, 300, 310, 310}, true);
    Click({10, 700});
    EXPECT_FALSE(Main().Editor().File().modified);
    EXPECT_TRUE(Client().Immediate().FiguresOf(DrawnFigure::Type::Text).empty());
}

TEST_F(Shell15Test, RightClickTogglesTheObjectWhoseAnchorIsNearerThanSeven) {
    DrawingObject& object = AddStroke({300, 300, 310, 310}, false);
    RightClick({307, 300}); // 7 away: nothing
    EXPECT_FALSE(object.IsSelected());
    RightClick({306, 300}); // 6 away
    EXPECT_TRUE(object.IsSelected());
    EXPECT_TRUE(host.IsMenuItemEnabled(kCut));
    // The limit holds downwards as well as sideways, and a second click within it takes the
    // selection off again.
    RightClick({300, 306});
    EXPECT_FALSE(object.IsSelected());
}

TEST_F(Shell15Test, GroupSelectTakesAnchorsStrictlyInsideAReversedRectangle) {
    DrawingObject& inside = AddStroke({300, 300, 310, 310}, false);
    DrawingObject& onEdge = AddStroke({400, 300, 410, 310}, false);
    // The drag below runs against both axes and has to be read as 250..400 by 250..350. The anchor
    // (300, 300) lies inside; (400, 300) lies on the right edge, which does not count.
    Click(ButtonCentre(25));
    // Dragged from the lower right to the upper left.
    Drag({400, 350}, {250, 250});
    EXPECT_TRUE(inside.IsSelected());
    EXPECT_FALSE(onEdge.IsSelected());
    // Selecting is no change to the drawing, so it leaves nothing to take back.
    EXPECT_FALSE(Main().Editor().Undo().CanTakeBack());
}

// The cut button begins a change of the whole drawing at its press; left
// off, it has altered nothing, and Undo changes nothing but repaints the
// window and grays.
TEST_F(Shell15Test, UndoAfterTheCutButtonIsLeftOffChangesNothingAndRepaintsTheWindow) {
    const DrawingObject& stroke = AddStroke({300, 300, 310, 310}, true);
    AddStroke({400, 300, 410, 310}, false);
    Click(ButtonCentre(22));
    Main().KeyDown(Key::Escape);
    // Undo waits while a mode is pending, so without this move the command below would do nothing.
    Client().SetPointer({500, 400}); // the mode ends at the next move
    Main().ChooseCursor();
    ASSERT_FALSE(Main().Modes().AnyPending());
    ASSERT_TRUE(Main().Editor().Undo().IsEnabled());
    Client().ClearInvalidations();

    Main().Command(kUndo);
    ASSERT_EQ(Main().Editor().Drawing().Count(), 2);
    // Compares addresses: the stroke has to be the same object as before, not an equal copy put
    // back in its place.
    EXPECT_EQ(&Main().Editor().Drawing().At(0), &stroke);
    EXPECT_TRUE(stroke.IsSelected());
    EXPECT_FALSE(Main().Editor().Drawing().At(1).IsSelected());
    ASSERT_FALSE(Client().Invalidations().empty());
    EXPECT_EQ(Client().Invalidations()[0].area, Client().ClientRect());
    EXPECT_FALSE(Main().Editor().Undo().IsEnabled());
    EXPECT_FALSE(Main().Editor().File().modified);
}

TEST_F(Shell15Test, EscapeAfterArmingCutLeavesTheDrawingAndTheNextDragDraws) {
    AddStroke({300, 300, 310, 310}, true);
    Click(ButtonCentre(22));
    ASSERT_EQ(Main().Modes().Counter(PanelMode::Cut), 1);
    Main().KeyDown(Key::Escape);
    EXPECT_FALSE(host.IsMenuItemEnabled(kCut));
    // The next move in the capture area ends the mode; a drag then draws.
    Client().SetPointer({500, 400});
    Main().ChooseCursor();
    EXPECT_FALSE(Main().Modes().AnyPending());
    Client().SetPointer({500, 400});
    Main().LeftButtonDown({});
    for (int x = 510; x <= 560; x += 10) {
        desktop.clock.Advance(10);
        Client().SetPointer({x, 400});
        Main().PointerMove({});
    }
    Main().LeftButtonUp({});
    // The first stroke and the one just drawn. Had the cut still been armed, the drag would not
    // have drawn.
    EXPECT_EQ(Main().Editor().Drawing().Count(), 2);
}

TEST_F(Shell15Test, CommandsThatCouldFreeWhatAModeWorksOnWaitWhileItIsPending) {
    AddStroke({300, 300, 310, 310}, true);
    AddStroke({400, 300, 410, 310}, true);
    Click(ButtonCentre(23)); // Join armed
    ASSERT_TRUE(Main().Modes().AnyPending());
    for (int id : {kDelete, kCut, kUndo, kPaste})
        Main().Command(id);
    // Both strokes are selected, so a Delete or Cut that ran would have left none.
    EXPECT_EQ(Main().Editor().Drawing().Count(), 2);
}

TEST_F(Shell15Test, DragModeMovesTheSelectionByTheFrame) {
    DrawingObject& object = AddStroke({300, 300, 310, 310}, true);
    Click(ButtonCentre(20));
    // Only the difference between press and release counts, here (40, 20); the press need not be
    // on the anchor.
    Drag({305, 305}, {345, 325});
    EXPECT_DOUBLE_EQ(object.bounds.left, 340.0);
    EXPECT_DOUBLE_EQ(object.bounds.top, 320.0);
}

TEST_F(Shell15Test, DragSnapKeepsAPointOnTheGridWhereItIs) {
    app.Options().gridSnap = true;
    app.Options().gridSpacing = 20;
    DrawingObject& object = AddStroke({300, 300, 310, 310}, true);
    Click(ButtonCentre(20));
    // Both points are multiples of the spacing, 15 * 20 and 16 * 20, so snapping must not alter
    // the distance of 20.
    Drag({300, 300}, {320, 320});
    EXPECT_DOUBLE_EQ(object.bounds.left, 320.0);
}

// (While a mode is armed New waits: MainWindowTest.)
TEST_F(Shell15Test, NewForgetsTheFile) {
    AddStroke({300, 300, 310, 310}, true);
    // Gives the drawing a file name and counts it as saved, so that New has something to forget
    // and no changes to ask about.
    Main().Editor().File().untitled = false;
    Main().Editor().File().fileName = "/tmp/opened.zld";
    Main().Editor().File().modified = false;
    host.SendCommand(kNew);
    EXPECT_TRUE(Main().Editor().Drawing().IsEmpty());
    EXPECT_TRUE(Main().Editor().File().untitled);
    EXPECT_EQ(Client().Title(), "ZOLT   <untitled>");
}

TEST_F(Shell15Test, AboutShowsTheOneFiveVersion) {
    desktop.QueueDialogScript("OK");
    host.SendCommand(kAbout);
    ASSERT_EQ(desktop.Dialogs().size(), 1u);
    EXPECT_EQ(desktop.Dialogs()[0].Control(200)->text, "1.5 ");
}

TEST_F(Shell15Test, CutModeCutsTheClickedStrokeOnce) {
    auto stroke = std::make_unique<Stroke>();
    for (int i = 0; i < 5; ++i)
        stroke->AddMark(BrushMark(300 + 20 * i, 300, 300 + 20 * i, 340, kBlack));
    stroke->RecomputeBounds();
    stroke->SetAnchor(300, 300);
    ASSERT_TRUE(Main().Editor().Drawing().Append(std::move(stroke)));
    Click(ButtonCentre(22));
    // Falls between the marks at x = 340 and x = 360, within their height of 300 to 340, so the
    // stroke parts there into two.
    Click({350, 320});
    EXPECT_EQ(Main().Editor().Drawing().Count(), 2);
    EXPECT_TRUE(Main().Modes().IsDone(PanelMode::Cut));
    // The mode is over: the next click there cuts nothing more.
    Client().SetPointer({500, 500});
    Main().ChooseCursor();
    EXPECT_FALSE(Main().Modes().AnyPending());
}

TEST_F(Shell15Test, JoinModeJoinsTwoSelectedStrokesChosenByTheirAnchors) {
    AddStroke({300, 300, 310, 340}, true);
    AddStroke({400, 300, 410, 340}, true);
    Click(ButtonCentre(23));
    ASSERT_EQ(Main().Modes().Counter(PanelMode::Join), 1);
    Click({301, 301});
    EXPECT_EQ(Main().Modes().Counter(PanelMode::Join), 2);
    Click({401, 301});
    EXPECT_EQ(Main().Editor().Drawing().Count(), 1);
    EXPECT_EQ(Main().Editor().Drawing().At(0).GetMarks()->Count(), 4);
    EXPECT_TRUE(Main().Modes().IsDone(PanelMode::Join));
}

// No face is installed on the fakes' desktop, so text is typed in the
// default face, 20 pixels high, in cells 8 wide with an external leading
// of 2: the caret is 20 high and a click at (400, 300) starts the line at
// (400, 290).
TEST_F(Shell15Test, TextPositionModePlacesTheCaretAndTypes) {
    Main().FocusGained(); // the caret exists only in the focused window
    Click(ButtonCentre(21));
    // The line starts half the cell height above the click: 300 - 20 / 2 = 290.
    Click({400, 300});
    EXPECT_TRUE(Client().CaretVisible());
    EXPECT_EQ(Client().CaretSize(), (IntSize{2, 20}));
    EXPECT_EQ(Client().CaretPosition(), (IntPoint{400, 290}));
    Client().Immediate().Clear();

    // The loop also sends the literal's closing null. It must draw nothing and leave the caret
    // alone: two cells of 8 take it from 400 to 416.
    for (char32_t c : U"ab")
        Main().Character(c);
    EXPECT_EQ(Client().CaretPosition(), (IntPoint{416, 290}));
    const auto typed = Client().Immediate().FiguresOf(DrawnFigure::Type::Text);
    ASSERT_EQ(typed.size(), 2u);
    EXPECT_EQ(typed[0].text, "a");
    EXPECT_EQ(typed[0].points.at(0), (IntPoint{400, 290}));
    EXPECT_EQ(typed[1].text, "b");
    EXPECT_EQ(typed[1].points.at(0), (IntPoint{408, 290}));
    EXPECT_TRUE(Main().Editor().Drawing().IsEmpty()); // nothing is kept before Enter

    Main().Character(13);
    ASSERT_EQ(Main().Editor().Drawing().Count(), 1);
    const DrawingObject& line = Main().Editor().Drawing().At(0);
    EXPECT_EQ(line.GetText(), "ab");
    EXPECT_EQ(Point(line.anchor), (Point{400, 290}));
    EXPECT_EQ(line.bounds, (RealRect{400, 290, 416, 310}));
    EXPECT_TRUE(line.IsSelected());
    // The next line starts one cell height and the leading lower.
    EXPECT_EQ(Client().CaretPosition(), (IntPoint{400, 312}));

    // Placing the caret again (the pointer passing over the drawing ends
    // the mode that is done) ends the line being typed where it was begun.
    const auto placeAgain = [&](IntPoint p) {
        // A mode that is done still has to be ended before its button can arm it again, so the
        // pointer passes over the drawing area first.
        Client().SetPointer({500, 500});
        Main().ChooseCursor();
        Click(ButtonCentre(21));
        Click(p);
    };
    placeAgain({600, 400});
    EXPECT_EQ(Client().CaretPosition(), (IntPoint{600, 390}));
    Main().Character(U'c');
    placeAgain({200, 200});
    EXPECT_EQ(Client().CaretPosition(), (IntPoint{200, 190}));
    // The first placing ended a line with nothing typed in it, which adds no object; the second
    // ended the line holding one letter.
    ASSERT_EQ(Main().Editor().Drawing().Count(), 2);
    EXPECT_EQ(Main().Editor().Drawing().At(1).GetText(), "c");
    EXPECT_EQ(Point(Main().Editor().Drawing().At(1).anchor), (Point{600, 390}));
}

TEST_F(Shell15Test, TheHintStartsAtTheLeftBelowTheDrawingArea) {
    Client().SetPointer(ButtonCentre(7));
    // The button is kept down while the figures are read, so they come from the press alone. The
    // hint is the second of the two texts.
    Main().LeftButtonDown({});
    const auto texts = Client().Immediate().FiguresOf(DrawnFigure::Type::Text);
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[1].text, PanelHint(7));
    EXPECT_EQ(texts[1].points.at(0).x, 3);
    EXPECT_GE(texts[1].points.at(0).y + 16, Layout().DrawingArea().bottom);
    Main().LeftButtonUp({});
}

} // namespace
} // namespace zolt::testing
