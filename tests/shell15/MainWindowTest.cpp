/*
 * Drives the 1.5 main window through a fake host and a scripted desktop, and checks what shows
 * outside it: menu items, areas painted again, messages and the strokes. Dialogs and file requests
 * are answered from queues, so an answer is queued before the command that asks for it. A mode's
 * counter is 1 once its button has armed it and rises as a join goes on. To see a mode end, the
 * pointer is moved into the drawing area and ChooseCursor is called.
 */
#include "Shell15Fixture.h"
#include "editor/tools/JoinTool.h"
#include "resources/Dialogs15.h"
#include "resources/StrokeMoveDialog.h"
#include "shell15/tools/JoinMode.h"

#include <string>

namespace zolt::testing {
namespace {

using namespace commands15;

// ---- a drawing named on the command line ------------------------------------------

// The menus follow the drawing read at start-up as they do after File > Open.
TEST(MainWindow15StartTest, ADrawingGivenAtStartEnablesWhatNeedsObjects) {
    FakeMainWindowHost host{Application15::Menu()};
    ScriptedDesktop desktop;
    Application15 app{host, desktop};
    // A failed load stops the test here, as does any count other than the file's one object: the
    // menu checks below mean something only with that object present.
    ASSERT_TRUE(app.Start(std::string(ZOLT_TEST_DATA) + "/two-marks.zld"));
    ASSERT_EQ(app.Window().Editor().Drawing().Count(), 1);
    for (const int id : {kSave, kSaveAs, kSavePostScript, kSaveAsPostScript, kPrint, kSelectAll,
                         kDeselectAll, kToggleAll, kDisplaySelectors, kHideSelectors})
        EXPECT_TRUE(host.IsMenuItemEnabled(id)) << id;
    // The stroke is selected in the file: the commands on strokes are offered too.
    EXPECT_TRUE(host.IsMenuItemEnabled(kMoveStrokes));
}

// ---- New and Open wait while a mode is armed ----------------------------------------

struct ArmingButton {
    const char* name;
    int button;
    PanelMode mode;
};

// GoogleTest finds this overload through the argument's namespace, so it has to stay beside its
// type. Without it a failing case would be printed as raw bytes.
void PrintTo(const ArmingButton& b, std::ostream* out) {
    *out << b.name;
}

const ArmingButton kArmingButtons[] = {
    {"Drag", 20, PanelMode::Drag}, {"TextPosition", 21, PanelMode::TextPosition},
    {"Cut", 22, PanelMode::Cut},   {"Join", 23, PanelMode::Join},
    {"Look", 24, PanelMode::Look}, {"GroupSelect", 25, PanelMode::GroupSelect},
};

// Arms one panel mode per case over two selected strokes. Join needs both selected; the other
// modes arm with the same drawing, so one set-up serves all the cases.
class ArmedMode : public Shell15Test, public ::testing::WithParamInterface<ArmingButton> {
protected:
    void SetUp() override {
        Shell15Test::SetUp();
        AddStroke({300, 300, 310, 340}, true);
        AddStroke({400, 300, 410, 340}, true);
        // With the drawing counted as saved, New and Open have no changes to ask about, so the
        // armed mode is what has to hold them back.
        Main().Editor().File().modified = false;
        Click(ButtonCentre(GetParam().button));
        ASSERT_EQ(Main().Modes().Counter(GetParam().mode), 1);
    }
};

TEST_P(ArmedMode, KeepsNewAndOpenFromReplacingTheDrawing) {
    host.SendCommand(kNew);
    desktop.QueueFileName(std::string(ZOLT_TEST_DATA) + "/two-marks.zld");
    host.SendCommand(kOpen);
    EXPECT_TRUE(desktop.FileRequests().empty());
    // Two objects left rules out both commands: New would leave 0, and the queued file holds 1.
    EXPECT_EQ(Main().Editor().Drawing().Count(), 2);
    EXPECT_EQ(Main().Modes().Counter(GetParam().mode), 1);
}

INSTANTIATE_TEST_SUITE_P(Buttons, ArmedMode, ::testing::ValuesIn(kArmingButtons),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- Escape quits a join at any stage ------------------------------------------------

enum class JoinStage { Armed, FirstChosen, BothChosenButtonHeld };

struct EscapeCase {
    const char* name;
    JoinStage stage;
};

void PrintTo(const EscapeCase& c, std::ostream* out) {
    *out << c.name;
}

class EscapeFromJoin : public Shell15Test, public ::testing::WithParamInterface<EscapeCase> {
protected:
    const JoinTool& Join() { return Main().Modes().Join().Strokes(); }
};

// The stages build on each other: Armed skips both blocks below, FirstChosen runs the first and
// BothChosenButtonHeld runs both. The join's counter therefore stands at 1, 2 or 3 when Escape
// arrives.
TEST_P(EscapeFromJoin, LeavesBothStrokesAndTheNextPressChoosesAFirstAgain) {
    AddStroke({300, 300, 310, 340}, true);
    AddStroke({400, 300, 410, 340}, true);
    // This comes before the join is armed, because the command does nothing while a mode is
    // pending.
    Main().Command(kDisplaySelectors);
    Click(ButtonCentre(23));
    const JoinStage stage = GetParam().stage;
    if (stage != JoinStage::Armed) {
        Click({301, 301});
        ASSERT_EQ(Main().Modes().Counter(PanelMode::Join), 2);
    }
    if (stage == JoinStage::BothChosenButtonHeld) {
        // The button goes down on the second stroke and stays down, so that Escape falls between
        // the press and the release.
        Client().SetPointer({401, 301});
        Main().LeftButtonDown({});
        ASSERT_EQ(Main().Modes().Counter(PanelMode::Join), 3);
    }
    Client().ClearInvalidations();
    Main().KeyDown(Key::Escape);
    EXPECT_EQ(Join().FirstChosen(), nullptr);
    EXPECT_FALSE(host.IsMenuItemEnabled(kCut));
    // The late release must not complete the join that Escape gave up, or the count below would be
    // 1.
    if (stage == JoinStage::BothChosenButtonHeld)
        Main().LeftButtonUp({});
    EXPECT_EQ(Main().Editor().Drawing().Count(), 2);
    if (stage != JoinStage::Armed) {
        // The first stroke's magenta circle is painted away.
        ASSERT_FALSE(Client().Invalidations().empty());
        EXPECT_TRUE(Client().Invalidations()[0].area.Contains({300, 300}));
    }
    // The mode is over once the pointer moves on in the drawing area.
    Client().SetPointer({600, 400});
    Main().ChooseCursor();
    EXPECT_FALSE(Main().Modes().AnyPending());
}

INSTANTIATE_TEST_SUITE_P(Stages, EscapeFromJoin,
                         ::testing::Values(EscapeCase{"Armed", JoinStage::Armed},
                                           EscapeCase{"FirstChosen", JoinStage::FirstChosen},
                                           EscapeCase{"BothChosenButtonHeld",
                                                      JoinStage::BothChosenButtonHeld}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- the capture area's outline follows the brush dialogs ---------------------------

struct BrushDialogCase {
    const char* name;
    int command;
    const char* script;
};

void PrintTo(const BrushDialogCase& c, std::ostream* out) {
    *out << c.name;
}

class BrushDialogOutline : public Shell15Test,
                           public ::testing::WithParamInterface<BrushDialogCase> {};

TEST_P(BrushDialogOutline, IsPaintedAgainForTheNewSize) {
    // An earlier paint still pending could cover both outlines, and the checks below would then
    // pass whatever the dialog did. It is run off first.
    Client().RunPendingPaint();
    Client().ClearInvalidations();
    const IntRect before = Main().CaptureArea();
    desktop.QueueDialogScript(GetParam().script);
    host.SendCommand(GetParam().command);
    const IntRect after = Main().CaptureArea();
    // If the scripted size left the area as it was, the old and new outlines would coincide and
    // the rest would prove nothing.
    ASSERT_NE(after, before);
    // Both the old outline and the new one are painted again.
    const IntRect pending = Client().PendingArea();
    EXPECT_EQ(pending.Union(before), pending);
    EXPECT_EQ(pending.Union(after), pending);
    Client().Painted().Clear();
    Client().RunPendingPaint();
    const auto outlines = Client().Painted().FiguresOf(DrawnFigure::Type::Polyline);
    ASSERT_FALSE(outlines.empty());
    const DrawnFigure& outline = outlines.back();
    EXPECT_EQ(outline.pen.style, PenStyle::Dash);
    EXPECT_EQ(outline.points.at(0), (IntPoint{after.left, after.top}));
    // Right and bottom lie just outside the area: with right at 900 the corner is drawn at 899.
    EXPECT_EQ(outline.points.at(2), (IntPoint{after.right - 1, after.bottom - 1}));
}

INSTANTIATE_TEST_SUITE_P(
    Dialogs, BrushDialogOutline,
    ::testing::Values(BrushDialogCase{"DrawUniformly", kSetupBrushSimple, "103 := '60'; OK"},
                      BrushDialogCase{"DrawVariable", kSetupBrushComplex, "107 := '80'; OK"}),
    [](const auto& info) { return std::string(info.param.name); });

// A dialog cancelled leaves the outline where it is: nothing is painted.
TEST_F(Shell15Test, ACancelledBrushDialogPaintsNothingAgain) {
    Client().RunPendingPaint();
    Client().ClearInvalidations();
    // The size is typed before Cancel, so an outline that followed the typed value would be
    // noticed: size 60 gives an inset of 60 / 2 + 1 = 31.
    desktop.QueueDialogScript("103 := '60'; Cancel");
    host.SendCommand(kSetupBrushSimple);
    EXPECT_TRUE(Client().Invalidations().empty());
}

// ---- the Move dialog's shifts reach across the screen --------------------------------

struct ShiftCase {
    const char* name;
    const char* typed;
    double moved; // none when refused
    bool refused;
};

void PrintTo(const ShiftCase& c, std::ostream* out) {
    *out << c.name;
}

class MoveAcrossTheScreen : public Shell15Test, public ::testing::WithParamInterface<ShiftCase> {};

TEST_P(MoveAcrossTheScreen, TakesEveryShiftWithinTheScreenWidth) {
    // The dialog's limit in both directions follows the screen width, so the cases and the message
    // text below depend on this 1280.
    desktop.screen.width = 1280;
    DrawingObject& stroke = AddStroke({300, 300, 310, 340}, true);
    desktop.QueueDialogScript(std::string("100 := '") + GetParam().typed + "'; OK");
    Main().Command(kMoveStrokes);
    if (GetParam().refused) {
        ASSERT_EQ(desktop.Messages().size(), 1u);
        EXPECT_EQ(desktop.Messages()[0].text, "Number must be between -1280 and 1280");
        EXPECT_DOUBLE_EQ(stroke.bounds.left, 300.0);
    } else {
        EXPECT_TRUE(desktop.Messages().empty());
        // The shift is added to the old place and may leave the screen: -1280 gives 300 - 1280 =
        // -980.
        EXPECT_DOUBLE_EQ(stroke.bounds.left, 300.0 + GetParam().moved);
    }
}

INSTANTIATE_TEST_SUITE_P(Shifts, MoveAcrossTheScreen,
                         ::testing::Values(ShiftCase{"LeftmostShift", "-1280", -1280, false},
                                           ShiftCase{"RightmostShift", "1280", 1280, false},
                                           ShiftCase{"ThreeDigits", "-999", -999, false},
                                           ShiftCase{"PastTheLeftEnd", "-1281", 0, true},
                                           ShiftCase{"PastTheRightEnd", "1281", 0, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// Both shift fields hold every value a shift across the screen can take.
TEST(StrokeMove15Test, ShiftFieldsHoldASignAndFiveDigits) {
    for (const ControlId id : {strokemove::kShiftX, strokemove::kShiftY}) {
        const ControlTemplate* field = StrokeMove15().Find(id);
        ASSERT_NE(field, nullptr);
        // The sample has six characters, a sign and five digits, so a field limited to five would
        // fail.
        EXPECT_GE(field->maxChars, std::int32_t(std::string("-32767").size())) << id;
    }
}

} // namespace
} // namespace zolt::testing
