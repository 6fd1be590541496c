/*
 * Works the panel's buttons on small strokes of known place and checks the strokes, the cursor and
 * the pending modes. Buttons 0 to 11 act by timer ticks while held, so their tests count ticks;
 * buttons 20 to 25 arm a mode at a click, and what follows depends on the selection at that
 * moment. A click on the panel leaves the pointer there, so tests of a mode put it back over the
 * drawing area before they call ChooseCursor, which also clears away a mode that is over.
 */
#include "Shell15Fixture.h"

#include <string>

namespace zolt::testing {
namespace {

using namespace commands15;

// Gives GoogleTest the ending of each test's name. It serves any case type with a name field,
// whose values have to be unique within a suite and hold no spaces or punctuation.
template <class Case> std::string NameOf(const ::testing::TestParamInfo<Case>& info) {
    return info.param.name;
}

// ---- every held button's step --------------------------------------------------

struct StepCase {
    const char* name;
    int button;
    RealRect bounds; // of a 40 x 20 stroke at (300, 300) after two ticks
};

class HeldButton : public Shell15Test, public ::testing::WithParamInterface<StepCase> {};

// A tick moves an edge by one unit. Stretching moves opposite edges apart, so two ticks take
// 300..340 to 298..342 and the width from 40 to 44 about a fixed centre; shifting moves both the
// same way, to 298..338 for the left. Expand adds 4 to width and height alike and does not keep
// their proportion.
TEST_P(HeldButton, ChangesTheSelectionByTwoTicksOfItsStep) {
    DrawingObject& object = AddStroke({300, 300, 340, 320}, true);
    HoldButton(GetParam().button, 2);
    const RealRect expected = GetParam().bounds;
    EXPECT_DOUBLE_EQ(object.bounds.left, expected.left);
    EXPECT_DOUBLE_EQ(object.bounds.top, expected.top);
    EXPECT_DOUBLE_EQ(object.bounds.right, expected.right);
    EXPECT_DOUBLE_EQ(object.bounds.bottom, expected.bottom);
}

INSTANTIATE_TEST_SUITE_P(Buttons, HeldButton,
                         ::testing::Values(StepCase{"StretchHorizontally", 0, {298, 300, 342, 320}},
                                           StepCase{"ShrinkHorizontally", 1, {302, 300, 338, 320}},
                                           StepCase{"StretchVertically", 2, {300, 298, 340, 322}},
                                           StepCase{"ShrinkVertically", 3, {300, 302, 340, 318}},
                                           StepCase{"Expand", 4, {298, 298, 342, 322}},
                                           StepCase{"Shrink", 5, {302, 302, 338, 318}},
                                           StepCase{"ShiftLeft", 6, {298, 300, 338, 320}},
                                           StepCase{"ShiftRight", 7, {302, 300, 342, 320}},
                                           StepCase{"ShiftUp", 8, {300, 298, 340, 318}},
                                           StepCase{"ShiftDown", 9, {300, 302, 340, 322}}),
                         NameOf<StepCase>);

struct TurnCase {
    const char* name;
    int button;
    Point first; // where the first mark of a level stroke goes in a quarter turn
};

class TurnButton : public Shell15Test, public ::testing::WithParamInterface<TurnCase> {};

// Nine ticks of ten degrees make 90. The first mark starts 50 to the left of the centre, and y
// grows downwards, so anti-clockwise takes it below the centre to (350, 350) and clockwise above
// it to (350, 250). The comparison allows for rounding in the turned coordinates.
TEST_P(TurnButton, TurnsAQuarterInNineFastTicks) {
    DrawingObject& object = AddStroke({300, 300, 400, 300}, true);
    HoldButton(GetParam().button, 9, /*shift=*/true); // about (350, 300)
    const BrushMark& first = (*object.GetMarks())[0];
    EXPECT_NEAR(first.x1, GetParam().first.x, 1e-6);
    EXPECT_NEAR(first.y1, GetParam().first.y, 1e-6);
}

INSTANTIATE_TEST_SUITE_P(Buttons, TurnButton,
                         ::testing::Values(TurnCase{"AntiClockwise", 10, {350, 350}},
                                           TurnCase{"Clockwise", 11, {350, 250}}),
                         NameOf<TurnCase>);

// ---- what each mode needs selected --------------------------------------------------

struct ArmCase {
    const char* name;
    int button;
    int selected; // strokes selected at the press
    bool arms;
};

class ModeButton : public Shell15Test, public ::testing::WithParamInterface<ArmCase> {};

TEST_P(ModeButton, ArmsOnlyWithTheSelectionItNeeds) {
    // The strokes are selected from the left: with 1 wanted, the one at x = 300 is selected and
    // the one at 400 is not.
    for (int i = 0; i < 2; ++i)
        AddStroke({300 + 100 * i, 300, 310 + 100 * i, 340}, i < GetParam().selected);
    Click(ButtonCentre(GetParam().button));
    EXPECT_EQ(Main().Modes().AnyPending(), GetParam().arms);
}

INSTANTIATE_TEST_SUITE_P(
    Buttons, ModeButton,
    ::testing::Values(ArmCase{"DragWithNothing", 20, 0, false}, ArmCase{"DragWithOne", 20, 1, true},
                      ArmCase{"TextPositionWithNothing", 21, 0, true},
                      ArmCase{"CutWithNothing", 22, 0, false}, ArmCase{"CutWithOne", 22, 1, true},
                      ArmCase{"JoinWithOne", 23, 1, false}, ArmCase{"JoinWithTwo", 23, 2, true},
                      ArmCase{"LookWithNothing", 24, 0, false}, ArmCase{"LookWithOne", 24, 1, true},
                      ArmCase{"GroupSelectWithNothing", 25, 0, true}),
    NameOf<ArmCase>);

// ---- each mode's cursor, and the brush's again once it is over ---------------------------

struct CursorCase {
    const char* name;
    int button;
    CursorId cursor;
};

class ModeCursor : public Shell15Test, public ::testing::WithParamInterface<CursorCase> {};

TEST_P(ModeCursor, ShowsOverTheDrawingAreaUntilTheModeIsOver) {
    AddStroke({300, 300, 310, 340}, true);
    AddStroke({400, 300, 410, 340}, true);
    Client().SetPointer({600, 400});
    // Read before the button is pressed, because it is the cursor that has to come back after
    // Escape.
    const CursorId brush = Main().ChooseCursor();
    Click(ButtonCentre(GetParam().button));
    Client().SetPointer({600, 400});
    EXPECT_EQ(Main().ChooseCursor(), GetParam().cursor);
    Main().KeyDown(Key::Escape);
    // This call both ends the mode and gives the brush's cursor, so AnyPending is asked after it.
    EXPECT_EQ(Main().ChooseCursor(), brush);
    EXPECT_FALSE(Main().Modes().AnyPending());
}

INSTANTIATE_TEST_SUITE_P(Modes, ModeCursor,
                         ::testing::Values(CursorCase{"Drag", 20, CursorId::HAND},
                                           CursorCase{"TextPosition", 21, CursorId::Arrow},
                                           CursorCase{"Cut", 22, CursorId::HATCHET},
                                           CursorCase{"Join", 23, CursorId::JOIN_SYMBOL},
                                           CursorCase{"Look", 24, CursorId::MAG_GLASS},
                                           CursorCase{"GroupSelect", 25, CursorId::Arrow}),
                         NameOf<CursorCase>);

// ---- the modes and the line being typed ---------------------------------------------------

// A line being typed goes on across a cut: only a new text position, Enter
// or the brush ends it.
TEST_F(Shell15Test, TypingGoesOnAcrossACutClick) {
    AddStroke({300, 300, 310, 340}, true);
    Main().FocusGained();
    Click(ButtonCentre(21));
    Click({500, 500});
    Main().Character(U'a');
    Client().SetPointer({600, 400});
    Main().ChooseCursor(); // the text position is over
    Click(ButtonCentre(22));
    Click({700, 600}); // beside every stroke: nothing is cut
    Main().Character(U'b');
    Main().Character(13);
    // The stroke and the typed line make two. A cut that had hit the stroke would have added a
    // piece, and a line ended by the cut would hold only the first letter.
    ASSERT_EQ(Main().Editor().Drawing().Count(), 2);
    EXPECT_EQ(Main().Editor().Drawing().At(1).GetText(), "ab");
}

// Escape quits an armed drag and takes its frame off the screen: the same
// outline is drawn over again.
TEST_F(Shell15Test, EscapeFromAnArmedDragTakesTheFrameAway) {
    DrawingObject& object = AddStroke({300, 300, 310, 340}, true);
    Click(ButtonCentre(20));
    const auto shown = Client().Immediate().FiguresOf(DrawnFigure::Type::Polyline);
    ASSERT_FALSE(shown.empty());
    Main().KeyDown(Key::Escape);
    const auto after = Client().Immediate().FiguresOf(DrawnFigure::Type::Polyline);
    // The figures drawn at once pile up until they are cleared, so Escape has to add exactly one
    // to those already there.
    ASSERT_EQ(after.size(), shown.size() + 1);
    EXPECT_EQ(after.back().points, shown.back().points);
    // A drag now moves nothing.
    Drag({305, 305}, {345, 325});
    // With the drag still armed, the same movement would have carried the stroke 40 to the right,
    // to 340.
    EXPECT_DOUBLE_EQ(object.bounds.left, 300.0);
}

} // namespace
} // namespace zolt::testing
