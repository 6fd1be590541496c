/*
 * Runs the setup, alter and move dialogs for shapes and lines through scripted input, then checks
 * the stored settings, the objects and the repainted area. Setup changes what new objects take,
 * while Alter and Move work on the selected objects of their own kind. The tests put objects
 * straight into the drawing, queue a script and run the command, in that order. Values typed into
 * a dialog live in the shared dialog records, so one run can show what an earlier one left. A last
 * test checks the dialog templates without an editor.
 */
#include "EditorFixture.h"
#include "objects/Line.h"
#include "objects/Shape.h"
#include "resources/CommandIds20.h"
#include "resources/ShapeLineDialogs.h"

namespace zolt::testing {
namespace {

using namespace commands;

class ShapeLineCommandTest : public EditorTest {
protected:
    ShapeLineCommandTest() { RegisterShapeLineCommands(commands); }

    // The fields are set directly, so RecomputeBounds has to follow before the shape is used.
    // Corners (10, 10) and (50, 30) with size 2 give bounds 9, 9, 51, 31, half the size out on
    // each side.
    Shape& AddShape(ObjectKind kind, Point first, Point second, double size, bool selected) {
        std::unique_ptr<Shape> shape = MakeShape(kind);
        shape->first = RealPoint(first);
        shape->second = RealPoint(second);
        shape->lineSize = size;
        shape->RecomputeBounds();
        shape->SetSelected(selected);
        // The reference is taken before the move, after which the pointer is null. The drawing
        // owns the shape from then on.
        Shape& added = *shape;
        EXPECT_TRUE(editor.Drawing().Append(std::move(shape)));
        return added;
    }
    Shape& AddRectangle(Point first, Point second, double size, bool selected = true) {
        return AddShape(ObjectKind::Rectangle, first, second, size, selected);
    }
    // A line has a start and an end where a shape has two corners, and which end is which matters
    // in the move tests.
    Line& AddLine(Point start, Point end, double size, bool selected = true) {
        auto line = std::make_unique<Line>();
        line->start = RealPoint(start);
        line->end = RealPoint(end);
        line->lineSize = size;
        line->RecomputeBounds();
        line->SetSelected(selected);
        Line& added = *line;
        EXPECT_TRUE(editor.Drawing().Append(std::move(line)));
        return added;
    }

    // The script must be queued first because the dialog opens and closes within Run.
    void RunWith(int id, std::string script) {
        desktop.QueueDialogScript(std::move(script));
        Run(id);
    }
    const DialogRun& LastRun() const { return desktop.Dialogs().back(); }
    // Reads the text a control held in the latest run. After a script of just Cancel that is the
    // value the dialog opened with.
    std::string Shown(ControlId id) const { return LastRun().Control(id)->text; }
    // Needs at least one invalidation to have been recorded.
    IntRect LastRepaint() const { return host.window.Invalidations().back().area; }

    ShapeDialogRecords& Shapes() { return dialogs.shapes; }
    LineDialogRecords& Lines() { return dialogs.lines; }
};

TEST_F(ShapeLineCommandTest, ShapeSetupSetsWhatNewShapesTakeAndChoosesTheRectangleTool) {
    RunWith(kShapeSetup, "100 := '7'; 101 := '10'; 102 := '20'; 103 := '30'; click 104; "
                         "105 := '1'; 106 := '2'; 107 := '3'; OK");
    EXPECT_EQ(LastRun().name, "SHAPE_SETUP");
    EXPECT_TRUE(LastRun().owned);
    // The ids run in groups: 100 is the line size, 101 to 103 the line colour, 104 the fill box
    // and 105 to 107 the fill colour. The click turns the box on, as it starts unchecked.
    const ShapeSettings& s = Shapes().settings;
    EXPECT_EQ(s.lineSize.Value(), 7.0);
    EXPECT_EQ(s.lineColour, (Colour{10, 20, 30}));
    EXPECT_TRUE(s.filled);
    EXPECT_EQ(s.fillColour, (Colour{1, 2, 3}));
    EXPECT_EQ(state.currentTool, ToolKind::Rectangle);

    // The dialog shows the same values next time; Cancel changes nothing.
    editor.ChooseTool(ToolKind::Pointer);
    RunWith(kShapeSetup, "100 := '50'; click 104; Cancel");
    RunWith(kShapeSetup, "Cancel");
    EXPECT_EQ(Shown(100), "7");
    EXPECT_EQ(Shown(107), "3");
    EXPECT_TRUE(LastRun().Control(104)->checked);
    EXPECT_EQ(Shapes().settings.lineSize.Value(), 7.0);
    EXPECT_EQ(state.currentTool, ToolKind::Pointer);
}

TEST_F(ShapeLineCommandTest, TheSetupDialogsStartWithTheDefaults) {
    // Each dialog is cancelled, so the checks see the opening values and nothing is stored.
    RunWith(kShapeSetup, "Cancel");
    const char* shape[] = {"4", "0", "0", "0", "255", "255", "255"};
    const ControlId shapeIds[] = {100, 101, 102, 103, 105, 106, 107};
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(Shown(shapeIds[i]), shape[i]) << shapeIds[i];
    EXPECT_FALSE(LastRun().Control(104)->checked);
    RunWith(kLineSetup, "Cancel");
    EXPECT_EQ(Shown(100), "4");
    EXPECT_EQ(Shown(103), "0");
    // The neutral values of a move are a shift of 0 and a scale of 100 percent.
    RunWith(kShapeMove, "Cancel");
    EXPECT_EQ(Shown(100), "0");
    EXPECT_EQ(Shown(103), "100");
}

TEST_F(ShapeLineCommandTest, LineSetupKeepsTheTool) {
    editor.ChooseTool(ToolKind::Ellipse);
    // A size of 0 is accepted here. Fields the script leaves out keep their defaults, so the
    // colour becomes 255, 0, 0.
    RunWith(kLineSetup, "100 := '0'; 101 := '255'; OK");
    EXPECT_EQ(LastRun().name, "LINE_SETUP");
    EXPECT_EQ(Lines().settings.lineSize.Value(), 0.0);
    EXPECT_EQ(Lines().settings.lineColour, (Colour{255, 0, 0}));
    EXPECT_EQ(state.currentTool, ToolKind::Ellipse);
}

TEST_F(ShapeLineCommandTest, ShapeAlterChangesOnlyTheSelectedShapes) {
    Shape& a = AddRectangle({10, 10}, {50, 30}, 2); // bounds 9, 9, 51, 31
    Shape& unselected = AddRectangle({100, 100}, {120, 120}, 2, false);
    Line& line = AddLine({0, 0}, {40, 40}, 2);
    Shape& ellipse = AddShape(ObjectKind::Ellipse, {60, 10}, {80, 20}, 2, true);
    // Drops earlier invalidations, so the repaint checked at the end can come only from the
    // commands below.
    host.window.ClearInvalidations();

    RunWith(kShapeAlter, "100 := '2'; 101 := '300'; click 104; 107 := '-10'; OK");
    EXPECT_EQ(LastRun().name, "SHAPE_ALTER");
    for (const Shape* s : {&a, &ellipse}) {
        EXPECT_EQ(s->GetLineSize(), 2.0);
        EXPECT_FALSE(s->filled); // 300 is outside -255..255: refused
    }
    // One refused field holds back the whole dialog: the valid increment of 2 was not applied and
    // there is nothing to undo.
    EXPECT_FALSE(editor.Undo().IsEnabled());
    // The refused OK left the dialog open; it was cancelled and nothing
    // changed. Now with a colour the field accepts.
    RunWith(kShapeAlter, "100 := '2'; 101 := '255'; click 104; 107 := '-10'; OK");
    // The entries are added to what each shape has: size 2 + 2 = 4, red 0 + 255 = 255 and fill
    // blue 255 - 10 = 245. The fill is on, so the click in the refused run was not kept; otherwise
    // the second click would have cleared the box.
    for (const Shape* s : {&a, &ellipse}) {
        EXPECT_EQ(s->GetLineSize(), 4.0);
        EXPECT_EQ(s->lineColour, (Colour{255, 0, 0}));
        EXPECT_TRUE(s->filled);
        EXPECT_EQ(s->fillColour, (Colour{255, 255, 245}));
    }
    EXPECT_EQ(a.bounds, (RealRect{8, 8, 52, 32}));
    EXPECT_EQ(unselected.GetLineSize(), 2.0);
    EXPECT_EQ(line.GetLineSize(), 2.0);
    EXPECT_EQ(line.lineColour, kBlack);
    EXPECT_TRUE(editor.Undo().IsEnabled());
    EXPECT_TRUE(editor.File().modified);
    // The shapes' bounds before and after, grown by 11.
    EXPECT_EQ(LastRepaint(), (IntRect{-3, -3, 93, 43}));
}

TEST_F(ShapeLineCommandTest, AlterIncrementsAreKeptBetweenUsesAndApplyAgain) {
    Shape& a = AddRectangle({10, 10}, {50, 30}, 2);
    // The first run takes the size from 2 to 1 and turns the fill on. The second, a bare OK,
    // applies the same increments again, giving 0 and no fill.
    RunWith(kShapeAlter, "100 := '-1'; click 104; OK");
    RunWith(kShapeAlter, "OK");
    EXPECT_EQ(Shown(100), "-1");
    EXPECT_TRUE(LastRun().Control(104)->checked);
    EXPECT_EQ(a.GetLineSize(), 0.0);
    EXPECT_FALSE(a.filled); // toggled twice
    // A third time the size stays at 0.
    RunWith(kShapeAlter, "OK");
    // A decrement stops at 0, and with size 0 the bounds are the corners themselves.
    EXPECT_EQ(a.GetLineSize(), 0.0);
    EXPECT_EQ(a.bounds, (RealRect{10, 10, 50, 30}));
}

TEST_F(ShapeLineCommandTest, LineAlterChangesOnlyTheSelectedLines) {
    Line& line = AddLine({10, 10}, {50, 30}, 4);
    Shape& shape = AddRectangle({60, 10}, {80, 20}, 2);
    // From 4 the decrement of 9 ends at 0 and not at -5. The rectangle is selected too, but it is
    // not a line and keeps its size.
    RunWith(kLineAlter, "100 := '-9'; 102 := '100'; OK");
    EXPECT_EQ(LastRun().name, "LINE_ALTER");
    EXPECT_EQ(line.GetLineSize(), 0.0);
    EXPECT_EQ(line.lineColour, (Colour{0, 100, 0}));
    EXPECT_EQ(line.bounds, (RealRect{10, 10, 50, 30}));
    EXPECT_EQ(shape.GetLineSize(), 2.0);
}

TEST_F(ShapeLineCommandTest, ShapeMoveShiftsThenScalesAboutTheCentreBeforeTheMove) {
    Shape& a = AddRectangle({10, 10}, {50, 30}, 2);   // bounds 9, 9, 51, 31
    Shape& b = AddRectangle({100, 10}, {140, 30}, 2); // bounds 99, 9, 141, 31
    Shape& still = AddRectangle({10, 100}, {50, 130}, 2, false);
    Line& line = AddLine({0, 0}, {40, 40}, 2);
    // The selected shapes span 9-141: the pivot is (75, 20).
    RunWith(kShapeMove, "100 := '10'; 102 := '200'; OK");
    EXPECT_EQ(LastRun().name, "SHAPE_MOVE");

    // Shifted to 19-61, then doubled about x = 75; the new size is 3.
    EXPECT_EQ(a.bounds, (RealRect{-37, 9, 47, 31}));
    // The corners lie half the new size inside the new bounds: -37 + 1.5 = -35.5. The size 3 is
    // the old 2 times the mean of the scales, 200 and 100 percent.
    EXPECT_EQ(Point(a.first), (Point{-35.5, 10.5}));
    EXPECT_EQ(Point(a.second), (Point{45.5, 29.5}));
    EXPECT_EQ(b.bounds, (RealRect{143, 9, 227, 31}));
    EXPECT_EQ(a.GetLineSize(), 3.0);
    EXPECT_EQ(Point(still.first), (Point{10, 100}));
    EXPECT_EQ(Point(line.start), (Point{0, 0}));
    // What was applied returns to its neutral value.
    EXPECT_EQ(Shapes().move.dx, 0);
    EXPECT_EQ(Shapes().move.sx, 100);
    RunWith(kShapeMove, "Cancel");
    EXPECT_EQ(Shown(100), "0");
    EXPECT_EQ(Shown(102), "100");
}

TEST_F(ShapeLineCommandTest, ARefusedScaleLeavesThatShapeAndScalesTheOthers) {
    // Corners 10 apart with size 8: a pen of 40 does not fit 1 % across.
    Shape& thick = AddRectangle({0, 0}, {10, 10}, 8);
    // With size 0 this shape has no pen that could fail to fit, so it is scaled although the one
    // before it was refused.
    Shape& thin = AddRectangle({0, 100}, {200, 300}, 0);
    RunWith(kShapeMove, "102 := '1'; 103 := '999'; OK");
    EXPECT_EQ(thick.bounds, (RealRect{-4, -4, 14, 14}));
    EXPECT_EQ(thick.GetLineSize(), 8.0);
    EXPECT_NE(thin.bounds, (RealRect{0, 100, 200, 300}));
}

TEST_F(ShapeLineCommandTest, LineMoveKeepsTheDirectionOfALineDrawnBackwards) {
    Line& line = AddLine({100, 80}, {20, 20}, 4); // bounds 18, 18, 102, 82
    RunWith(kLineMove, "102 := '150'; 103 := '150'; OK");
    EXPECT_EQ(LastRun().name, "LINE_MOVE");
    // The pivot is (60, 50) and the size grows to 6. The right edge becomes 60 + 1.5 * 42 = 123,
    // less 3 for half the size gives 120. The start stays the right-hand, lower end.
    EXPECT_EQ(Point(line.start), (Point{120, 95}));
    EXPECT_EQ(Point(line.end), (Point{0, 5}));
    EXPECT_EQ(Lines().move.sy, 100);
}

TEST_F(ShapeLineCommandTest, AlterAndMoveFollowTheSelectionOfTheirKind) {
    // The four flags come in the order shape alter, shape move, line alter, line move, and are
    // worked out anew at each call.
    const auto enabled = [&] {
        return std::vector<bool>{
            editor.IsCommandEnabled(kShapeAlter), editor.IsCommandEnabled(kShapeMove),
            editor.IsCommandEnabled(kLineAlter), editor.IsCommandEnabled(kLineMove)};
    };
    EXPECT_EQ(enabled(), (std::vector<bool>{false, false, false, false}));
    Shape& ellipse = AddShape(ObjectKind::Ellipse, {0, 0}, {10, 10}, 1, false);
    Line& line = AddLine({0, 0}, {10, 10}, 1, false);
    // A selected stroke is neither a shape nor a line, so it enables none of the four.
    AddStroke({20, 20, 40, 40}, true);
    EXPECT_EQ(enabled(), (std::vector<bool>{false, false, false, false}));
    ellipse.SetSelected(true);
    EXPECT_EQ(enabled(), (std::vector<bool>{true, true, false, false}));
    line.SetSelected(true);
    // The selection passes from the ellipse to the line, and the enabled pair changes with it.
    ellipse.SetSelected(false);
    EXPECT_EQ(enabled(), (std::vector<bool>{false, false, true, true}));
    // The setups are always offered.
    EXPECT_TRUE(editor.IsCommandEnabled(kShapeSetup));
    EXPECT_TRUE(editor.IsCommandEnabled(kLineSetup));
}

TEST(ShapeLineTemplates, HaveTheirNamesTextsAndFieldsInCreationOrder) {
    // Each row holds what one template must contain. A null check text marks a dialog without a
    // fill box, for which control 104 is not looked up.
    struct Case {
        const DialogTemplate* dialog;
        const char* name;
        const char* check; // the text of 104, or null
        std::vector<ControlId> fields;
    } cases[] = {
        {&ShapeSetupDialog(), "SHAPE_SETUP", "Filled", {100, 101, 102, 103, 104, 105, 106, 107}},
        {&ShapeAlterDialog(),
         "SHAPE_ALTER",
         "Toggle fill",
         {100, 101, 102, 103, 104, 105, 106, 107}},
        {&ShapeMoveDialog(), "SHAPE_MOVE", nullptr, {100, 101, 102, 103}},
        {&LineSetupDialog(), "LINE_SETUP", nullptr, {100, 101, 102, 103}},
        {&LineAlterDialog(), "LINE_ALTER", nullptr, {100, 101, 102, 103}},
        {&LineMoveDialog(), "LINE_MOVE", nullptr, {100, 101, 102, 103}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.dialog->name, c.name);
        // Gathers the ids from 100 up in the order the controls are listed, so a field that is
        // missing, added or out of place makes the comparison fail.
        std::vector<ControlId> fields;
        for (const ControlTemplate& control : c.dialog->controls)
            if (control.id >= 100)
                fields.push_back(control.id);
        EXPECT_EQ(fields, c.fields);
        if (c.check != nullptr) {
            EXPECT_EQ(c.dialog->Find(104)->kind, ControlKind::CheckBox);
            EXPECT_EQ(c.dialog->Find(104)->text, c.check);
        }
        EXPECT_EQ(c.dialog->Find(kOkButtonId)->text, "OK");
        EXPECT_EQ(c.dialog->Find(kCancelButtonId)->text, "Cancel");
        // Every control lies inside the dialog.
        for (const ControlTemplate& control : c.dialog->controls) {
            // Compares the right and bottom edges with the size of the dialog; the control's text
            // is printed to tell which one sticks out.
            EXPECT_LE(control.rect.x + control.rect.width, c.dialog->width) << control.text;
            EXPECT_LE(control.rect.y + control.rect.height, c.dialog->height) << control.text;
        }
    }
}

} // namespace
} // namespace zolt::testing
