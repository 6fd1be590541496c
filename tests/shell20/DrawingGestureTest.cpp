/*
 * Plays pointer, key and menu input into the 2.0 edition and checks what a gesture does to the
 * drawing, the selection, the menus and the screen. Input reaches the active drawing window
 * through its handlers or the frame through commands, and the fake window records each figure
 * painted live. Handles are painted in XOR, so tests count rectangles to see both drawing and
 * erasing, and clear the record when they want one gesture's share. The selection tests share a
 * fixture that switches to the pointer tool first.
 */
#include "Shell20Fixture.h"

namespace zolt::testing {
namespace {

using Type = DrawnFigure::Type;

// Picks out the selection handles from a recording. XOR painting undoes itself when repeated, so
// erasing a handle records another rectangle just as drawing it does: eight figures mean one
// object's handles drawn once, sixteen mean drawn and erased, or two objects touched.
std::vector<DrawnFigure> XorRectangles(RecordingCanvas& canvas) {
    std::vector<DrawnFigure> result;
    for (const DrawnFigure& f : canvas.FiguresOf(Type::Rectangle))
        if (f.mix == MixMode::Xor)
            result.push_back(f);
    return result;
}

TEST_F(Shell20Test, BrushDragAddsOneSelectedStrokeAndUpdatesTheMenus) {
    ASSERT_EQ(State().currentTool, ToolKind::Brush);
    ASSERT_FALSE(host.IsMenuItemEnabled(commands::kCut));

    DrawStroke();

    ASSERT_EQ(Active().Drawing().Count(), 1);
    const DrawingObject& stroke = Active().Drawing().At(0);
    EXPECT_EQ(stroke.Kind(), ObjectKind::Stroke);
    EXPECT_TRUE(stroke.IsSelected());
    // The first sample is dropped by the skip toggle, then every second one
    // is used: the press mark and the marks at x = 70 and x = 90.
    EXPECT_EQ(stroke.GetMarks()->Count(), 3);
    EXPECT_TRUE(Active().IsModified());
    EXPECT_FALSE(State().buttonDown);
    EXPECT_FALSE(ActiveWindow().HasCapture());

    // Painted live, one quadrilateral per used sample, then its handles.
    EXPECT_EQ(ActiveWindow().Immediate().FiguresOf(Type::Polygon).size(), 2u);
    EXPECT_EQ(XorRectangles(ActiveWindow().Immediate()).size(), 8u);
    // Each canvas opened for live painting during the drag has been given back by the time the
    // button is up.
    EXPECT_EQ(ActiveWindow().ImmediateCanvasesOpen(), 0);

    for (int id : {commands::kCut, commands::kCopy, commands::kDelete, commands::kAlterUniformly,
                   commands::kOutline, commands::kSave, commands::kSaveAs, commands::kPrint,
                   commands::kSelectAll})
        EXPECT_TRUE(host.IsMenuItemEnabled(id)) << id;
    // These stay gray although a stroke is selected: nothing has been copied for Paste, and
    // finishing a stroke leaves nothing for Undo to take back.
    for (int id : {commands::kShapeAlter, commands::kLineAlter, commands::kTextEdit,
                   commands::kPaste, commands::kUndo})
        EXPECT_FALSE(host.IsMenuItemEnabled(id)) << id;
}

TEST_F(Shell20Test, NewStrokeDeselectsTheOthersAndErasesTheirHandles) {
    DrawStroke();
    // Forgets the first stroke's ribbon and handles, so that the count of 16 below covers the
    // second drag alone.
    ActiveWindow().Immediate().Clear();
    Drag({{50, 150}, {60, 150}, {70, 150}, {80, 150}, {90, 150}});

    ASSERT_EQ(Active().Drawing().Count(), 2);
    EXPECT_FALSE(Active().Drawing().At(0).IsSelected());
    EXPECT_TRUE(Active().Drawing().At(1).IsSelected());
    // Eight handles removed from the first, eight drawn on the second.
    EXPECT_EQ(XorRectangles(ActiveWindow().Immediate()).size(), 16u);
}

TEST_F(Shell20Test, ShiftHeldDuringADragLaysNoMarks) {
    Active().KeyDown(Key::Shift);
    DrawStroke();
    Active().KeyUp(Key::Shift);

    // Not even the press leaves a mark behind, so the release adds no object and the drawing stays
    // unmodified.
    EXPECT_TRUE(Active().Drawing().IsEmpty());
    EXPECT_TRUE(ActiveWindow().Immediate().FiguresOf(Type::Polygon).empty());
    EXPECT_FALSE(Active().IsModified());
    EXPECT_FALSE(State().shiftDown);
}

TEST_F(Shell20Test, PressWhileTheButtonIsDownIsIgnored) {
    ActiveWindow().SetPointer({10, 10});
    Active().LeftButtonDown({});
    ActiveWindow().SetPointer({200, 200});
    Active().LeftButtonDown({});
    // Checked before the release: the second press must neither finish the running stroke nor
    // start another at the new position.
    EXPECT_EQ(Active().Drawing().Count(), 0);
    Active().LeftButtonUp({});
    EXPECT_FALSE(State().buttonDown);
}

TEST_F(Shell20Test, ToolCommandsChooseToolAndBrush) {
    struct Case {
        int command;
        ToolKind tool;
        CursorId cursor;
    };
    // The four brush commands share one tool and differ only in the cursor, which is why both are
    // compared.
    const Case cases[] = {
        {commands::kPointerTool, ToolKind::Pointer, CursorId::Arrow},
        {commands::kSkewTool, ToolKind::Skew, CursorId::SKEW},
        {commands::kCalligraphicBrushSimple, ToolKind::Brush, CursorId::UNIFORM_CONST},
        {commands::kCalligraphicBrushComplex, ToolKind::Brush, CursorId::VARIABLE_CONST},
        {commands::kNormalBrushSimple, ToolKind::Brush, CursorId::UNIFORM_FOLLOW},
        {commands::kNormalBrushComplex, ToolKind::Brush, CursorId::VARIABLE_FOLLOW},
        {commands::kRectangleTool, ToolKind::Rectangle, CursorId::RECT},
        {commands::kRoundedRectangleTool, ToolKind::RoundedRectangle, CursorId::ROUND_RECT},
        {commands::kEllipseTool, ToolKind::Ellipse, CursorId::ELLIPSE},
        {commands::kLineTool, ToolKind::Line, CursorId::LINE},
        {commands::kTextTool, ToolKind::Text, CursorId::IBeam},
    };
    // One window runs through the whole table, so each command also has to replace the choice left
    // by the one before it.
    for (const Case& c : cases) {
        host.SendCommand(c.command);
        EXPECT_EQ(State().currentTool, c.tool) << c.command;
        EXPECT_EQ(Active().ChooseCursor(), c.cursor) << c.command;
    }
    // The setup dialogs still show what was entered.
    EXPECT_EQ(app.Brushes().uniform.entered.calligraphic, 1);
}

// The base SetUp has to run first, as the command needs the application it starts.
class ClickSelectionTest : public Shell20Test {
protected:
    void SetUp() override {
        Shell20Test::SetUp();
        host.SendCommand(commands::kPointerTool);
    }
};

TEST_F(ClickSelectionTest, RepeatedClicksCycleThroughOverlappingObjects) {
    DrawingObject& a = AddObject({100, 100, 200, 200});
    DrawingObject& b = AddObject({150, 150, 250, 250});
    DrawingObject& c = AddObject({120, 120, 300, 300});
    // Inside all three boxes: a reaches from 100 to 200, b from 150 to 250 and c from 120 to 300
    // in both directions.
    const IntPoint spot{170, 170};

    // Each click hands the selection to the next object in the order they were added, and after
    // the last it wraps round to a.
    const DrawingObject* expected[] = {&a, &b, &c, &a};
    for (const DrawingObject* object : expected) {
        Click(spot);
        for (const DrawingObject* o : {&a, &b, &c})
            EXPECT_EQ(o->IsSelected(), o == object);
    }
}

TEST_F(ClickSelectionTest, CtrlClickAddsPlainClickSelectsAloneSelectedClickDeselects) {
    DrawingObject& a = AddObject({10, 10, 60, 60});
    DrawingObject& b = AddObject({100, 10, 160, 60});
    KeyState ctrl;
    ctrl.control = true;

    Click({30, 30});
    // Ctrl adds to the selection, so a keeps its own.
    Click({130, 30}, ctrl);
    EXPECT_TRUE(a.IsSelected());
    EXPECT_TRUE(b.IsSelected());
    EXPECT_TRUE(host.IsMenuItemEnabled(commands::kCut));

    Click({130, 30}); // b is selected: the click deselects it
    EXPECT_TRUE(a.IsSelected());
    EXPECT_FALSE(b.IsSelected());

    Click({130, 30}); // a plain click selects b alone
    EXPECT_FALSE(a.IsSelected());
    EXPECT_TRUE(b.IsSelected());

    // Only Ctrl by itself adds. With Shift held as well the click counts as plain, so a is
    // selected and b, selected until now, is dropped.
    KeyState ctrlShift = ctrl;
    ctrlShift.shift = true; // not Ctrl alone: selects alone
    Click({30, 30}, ctrlShift);
    EXPECT_TRUE(a.IsSelected());
    EXPECT_FALSE(b.IsSelected());

    Click({400, 400}); // empty canvas
    EXPECT_FALSE(a.IsSelected());
    EXPECT_FALSE(b.IsSelected());
    EXPECT_FALSE(host.IsMenuItemEnabled(commands::kCut));
}

TEST_F(ClickSelectionTest, HandlesFollowTheSelectionInXor) {
    AddObject({10, 10, 60, 60});
    Click({30, 30});
    const auto drawn = XorRectangles(ActiveWindow().Immediate());
    ASSERT_EQ(drawn.size(), 8u);
    // The first handle is a square of ten pixels centred on the object's top-left corner: 10 - 5 =
    // 5 to 10 + 5 = 15.
    EXPECT_EQ(drawn[0].rect, (IntRect{5, 5, 15, 15}));
    EXPECT_EQ(drawn[0].origin, (IntPoint{0, 0}));
    // A click on empty canvas deselects, which paints the same eight rectangles once more to erase
    // them: 8 + 8 = 16.
    Click({300, 300});
    EXPECT_EQ(XorRectangles(ActiveWindow().Immediate()).size(), 16u);
}

TEST_F(ClickSelectionTest, HoverOverAHandleShowsTheSizingCursor) {
    AddObject({100, 100, 200, 160});
    Click({150, 130});
    struct Case {
        IntPoint p;
        std::int16_t handle;
        CursorId cursor;
    };
    // Handles 0 to 3 are the corners clockwise from the top left, 4 to 7 the middles of the top,
    // right, bottom and left sides. The box has its middles at x = 150 and y = 130, and the points
    // lie at most 4 pixels off a handle. The point (120, 102) is close to the top edge but 20
    // pixels from the corner and 30 from the middle, so it hits no handle and keeps the arrow.
    const Case cases[] = {
        {{98, 102}, 0, CursorId::SizeNWSE},  {{203, 97}, 1, CursorId::SizeNESW},
        {{200, 160}, 2, CursorId::SizeNWSE}, {{100, 164}, 3, CursorId::SizeNESW},
        {{150, 100}, 4, CursorId::SizeNS},   {{204, 130}, 5, CursorId::SizeWE},
        {{150, 158}, 6, CursorId::SizeNS},   {{96, 130}, 7, CursorId::SizeWE},
        {{150, 130}, -1, CursorId::Arrow},   {{120, 102}, -1, CursorId::Arrow},
        {{300, 300}, -1, CursorId::Arrow},
    };
    for (const Case& c : cases) {
        ActiveWindow().SetPointer(c.p);
        Active().PointerMove({});
        EXPECT_EQ(State().hoverHandle, c.handle) << c.p.x << "," << c.p.y;
        EXPECT_EQ(Active().ChooseCursor(), c.cursor) << c.p.x << "," << c.p.y;
    }
}

TEST_F(ClickSelectionTest, ScrolledWindowHitsInCanvasCoordinates) {
    DrawingObject& a = AddObject({300, 300, 360, 360});
    ActiveWindow().SetScrollPosition({5, 5}); // 250 pixels
    // One vertical scroll message is enough to take over both bar positions, each 5 units of 50
    // pixels.
    Active().Scrolled(ScrollBar::Vertical, ScrollAction::LineDown);
    EXPECT_EQ(State().scrollX, 250);
    EXPECT_EQ(State().scrollY, 250);
    // The window point 70 plus the scroll offset 250 is 320 on the canvas, inside the object's 300
    // to 360. Without the offset the click would miss.
    Click({70, 70});
    EXPECT_TRUE(a.IsSelected());
    const auto drawn = XorRectangles(ActiveWindow().Immediate());
    ASSERT_FALSE(drawn.empty());
    // The figures keep canvas coordinates, and the canvas origin carries the scroll offset.
    EXPECT_EQ(drawn[0].origin, (IntPoint{250, 250}));
}

} // namespace
} // namespace zolt::testing

namespace zolt::testing {
namespace {

TEST_F(Shell20Test, BrushSetupCommandsRunTheirDialogsAndChooseTheBrushTool) {
    // Starts from another tool, so that the brush found afterwards can only come from confirming
    // the dialog.
    host.SendCommand(commands::kPointerTool);
    desktop.QueueDialogScript("OK");
    host.SendCommand(commands::kSetupBrushComplex);
    ASSERT_EQ(desktop.Dialogs().size(), 1u);
    EXPECT_EQ(desktop.Dialogs()[0].name, "STROKE_SETUP_VARIABLE");
    EXPECT_TRUE(desktop.Dialogs()[0].owned);
    EXPECT_EQ(State().currentTool, ToolKind::Brush);
    EXPECT_FALSE(app.Brushes().simple);

    // Cancel keeps the tool.
    host.SendCommand(commands::kPointerTool);
    // No script is queued for this dialog, and it ends as cancelled.
    host.SendCommand(commands::kSetupBrushSimple);
    EXPECT_EQ(desktop.Dialogs().size(), 2u);
    EXPECT_EQ(State().currentTool, ToolKind::Pointer);

    // Nothing while the button is held.
    ActiveWindow().SetPointer({300, 300});
    Active().LeftButtonDown({});
    // This script must stay unused: the count of two dialogs shows that the command opened none
    // while the button was down.
    desktop.QueueDialogScript("OK");
    host.SendCommand(commands::kSetupBrushSimple);
    EXPECT_EQ(desktop.Dialogs().size(), 2u);
    Active().LeftButtonUp({});
}

} // namespace
} // namespace zolt::testing
