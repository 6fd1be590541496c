#include "editor/Change.h"

#include "EditorFixture.h"
#include "brush/StrokeCutJoin.h"
#include "io/ObjectStream.h"

#include <cstdint>
#include <functional>
#include <string_view>
#include <vector>

namespace zolt::testing {
namespace {

using namespace commands;

// A drawing of two kinds, some selected: strokes at 0, 2 and 4, rectangles
// at 1 and 3; 0, 1 and 4 selected.
class ChangeTest : public ::testing::Test {
protected:
    ChangeTest() {
        AddStroke({10, 10, 30, 30}, true);
        AddRectangle({50, 10, 90, 50}, true);
        AddStroke({100, 10, 120, 30}, false);
        AddRectangle({150, 10, 190, 50}, false);
        AddStroke({200, 10, 220, 40}, true);
    }

    // A stroke of five marks across r, enough for every stroke edit.
    void AddStroke(IntRect r, bool selected) {
        auto stroke = std::make_unique<Stroke>();
        for (int i = 0; i <= 4; ++i) {
            const int x = r.left + (r.right - r.left) * i / 4;
            stroke->AddMark(BrushMark(x, r.top + i, x + 2, r.bottom - i, kBlack));
        }
        Add(std::move(stroke), selected);
    }

    void AddRectangle(IntRect r, bool selected) {
        auto shape = std::make_unique<RectShape>();
        shape->first = RealPoint(Point{double(r.left), double(r.top)});
        shape->second = RealPoint(Point{double(r.right), double(r.bottom)});
        shape->lineSize = 3;
        Add(std::move(shape), selected);
    }

    void Add(std::unique_ptr<DrawingObject> object, bool selected) {
        object->RecomputeBounds();
        object->SetSelected(selected);
        ASSERT_TRUE(drawing.Append(std::move(object)));
    }

    // Everything the file keeps of the drawing, and the selection besides.
    struct Snapshot {
        std::vector<std::uint8_t> bytes;
        std::vector<bool> selected;
        bool operator==(const Snapshot&) const = default;
    };

    Snapshot Take(const ObjectCollection& objects) const {
        Snapshot snapshot;
        EXPECT_FALSE(WriteDrawing(objects, registry, snapshot.bytes).has_value());
        for (const DrawingObject& object : objects)
            snapshot.selected.push_back(object.IsSelected());
        return snapshot;
    }

    ObjectRegistry registry = ObjectRegistry::Edition20();
    ObjectCollection drawing{100, 25};
};

bool IsAStroke(const DrawingObject& object) {
    return object.Kind() == ObjectKind::Stroke;
}

// Delete: the selected objects go out, bottom first.
void TakeOutSelected(ObjectCollection& drawing, Change& change) {
    std::vector<const DrawingObject*> selected;
    for (const DrawingObject& object : drawing)
        if (object.IsSelected())
            selected.push_back(&object);
    for (const DrawingObject* object : selected)
        change.TakeOut(drawing, *object);
}

Stroke& StrokeAt(ObjectCollection& drawing, std::int32_t i) {
    return dynamic_cast<Stroke&>(drawing.At(i));
}

// One edit of the drawing: what it says it alters, what it does (a
// whole-drawing edit telling its change as it goes), and what the change
// must hold: objects at these positions of the drawing before the edit and
// no others, how many objects it put on top, the positions it deselected.
struct EditCase {
    std::string_view name;
    std::function<ChangeScope()> scope;
    std::function<void(ObjectCollection&, Change&)> edit;
    std::vector<std::int32_t> held;
    std::int32_t appended = 0;
    std::vector<std::int32_t> deselected = {};
};

const EditCase kEdits[] = {
    {"ShiftOfTheSelection",
     [] { return ChangeScope::Selected(); },
     [](ObjectCollection& d, Change&) {
         for (DrawingObject& o : d)
             if (o.IsSelected())
                 o.Shift(40, -7);
     },
     {0, 1, 4}},
    {"ScaleOfTheSelectedStrokesOnly",
     [] { return ChangeScope::SelectedWhere(IsAStroke); },
     [](ObjectCollection& d, Change&) {
         for (DrawingObject& o : d)
             if (o.IsSelected() && IsAStroke(o))
                 o.Scale(150, 50, 0, 0);
     },
     {0, 4}},
    {"MarksAddedToTheSelectedStrokes",
     [] { return ChangeScope::SelectedWhere(IsAStroke); },
     [](ObjectCollection& d, Change&) {
         for (DrawingObject& o : d)
             if (o.IsSelected() && IsAStroke(o))
                 o.AddRemoveMarks(2);
     },
     {0, 4}},
    {"TurnOfTheSelection",
     [] { return ChangeScope::Selected(); },
     [](ObjectCollection& d, Change&) {
         for (DrawingObject& o : d)
             if (o.IsSelected())
                 o.Rotate(0.5, 100, 30);
     },
     {0, 1, 4}},
    {"DeleteOfTheSelection",
     [] { return ChangeScope::WholeDrawing(); },
     TakeOutSelected,
     {0, 1, 4}},
    {"ObjectsTakenOutTopFirstAndOutOfOrder",
     [] { return ChangeScope::WholeDrawing(); },
     [](ObjectCollection& d, Change& change) {
         change.TakeOut(d, d.At(3));
         change.TakeOut(d, d.At(0));
         change.TakeOut(d, d.At(0)); // what stood at 1
     },
     {0, 1, 3}},
    {"PasteOnTopWithOnlyThePasteSelected",
     [] { return ChangeScope::WholeDrawing(); },
     [](ObjectCollection& d, Change& change) {
         for (std::int32_t i = 0; i < d.Count(); ++i)
             if (d.At(i).IsSelected())
                 change.Deselect(d, i);
         // From a buffer of its own: a paste moves its source on.
         ObjectCollection buffer{100, 25};
         ASSERT_TRUE(DuplicateKeepingSelection(d.At(2), buffer));
         ASSERT_TRUE(buffer.At(0).DuplicateInto(d, 12));
         d.Last().SetSelected(true);
     },
     {},
     1,
     {0, 1, 4}},
    {"TwoStrokesReplacedByOneOnTop",
     [] { return ChangeScope::WholeDrawing(); },
     [](ObjectCollection& d, Change& change) {
         ASSERT_TRUE(d.At(0).DuplicateInto(d, 0));
         change.TakeOut(d, d.At(4));
         change.TakeOut(d, d.At(0));
     },
     {0, 4},
     1},
    {"CutOfAnUnselectedStrokeInTwo",
     [] { return ChangeScope::WholeDrawing(); },
     [](ObjectCollection& d, Change& change) {
         // Between its second and third marks.
         ASSERT_EQ(CutStroke(StrokeAt(d, 2), d, {107, 20}), CutOutcome::Cut);
         change.TakeOut(d, d.At(2));
     },
     {2},
     2},
    {"JoinOfTheFirstAndLastStrokes",
     [] { return ChangeScope::WholeDrawing(); },
     [](ObjectCollection& d, Change& change) {
         // As the join tool does it: both out, then joined on top.
         Stroke& first = StrokeAt(d, 0);
         DrawingObject& second = d.At(4);
         change.TakeOut(d, second);
         change.TakeOut(d, first);
         ASSERT_EQ(JoinStrokes(first, d, second), JoinOutcome::Joined);
     },
     {0, 4},
     1},
    {"NothingDoneToTheWholeDrawing",
     [] { return ChangeScope::WholeDrawing(); },
     [](ObjectCollection&, Change&) {},
     {}},
};

void PrintTo(const EditCase& edit, std::ostream* out) {
    *out << edit.name;
}

class ChangeEdits : public ChangeTest, public ::testing::WithParamInterface<EditCase> {
protected:
    // The change an edit made, as the editor makes it.
    Change Edited() {
        Change change = Change::Before(GetParam().scope(), drawing);
        GetParam().edit(drawing, change);
        change.Complete(drawing);
        return change;
    }
};

TEST_P(ChangeEdits, UndoGivesBackTheDrawingExactlyAsItWas) {
    const Snapshot before = Take(drawing);
    Change change = Edited();
    if (GetParam().held.empty() && GetParam().appended == 0 && GetParam().deselected.empty())
        EXPECT_EQ(Take(drawing), before) << "an edit that did nothing";
    else
        ASSERT_NE(Take(drawing), before) << "the edit must change something";

    EXPECT_TRUE(change.UndoIn(drawing));
    EXPECT_EQ(Take(drawing), before);
}

TEST_P(ChangeEdits, HoldsOnlyTheObjectsItAlters) {
    struct Look {
        const DrawingObject* object;
        ObjectKind kind;
        IntRect bounds;
        bool selected;
    };
    std::vector<Look> before;
    for (const DrawingObject& o : drawing)
        before.push_back({&o, o.Kind(), o.bounds.Rounded(), o.IsSelected()});

    const Change change = Edited();
    EXPECT_EQ(change.Positions(), GetParam().held);
    EXPECT_EQ(change.Appended(), GetParam().appended);
    EXPECT_EQ(change.Deselected(), GetParam().deselected);
    ASSERT_EQ(change.Objects().Count(), std::int32_t(GetParam().held.size()));
    for (std::size_t i = 0; i < GetParam().held.size(); ++i) {
        const DrawingObject& held = change.Objects().At(std::int32_t(i));
        const Look& original = before[std::size_t(GetParam().held[i])];
        // A change of selected objects holds copies taken before the edit;
        // a whole-drawing change keeps what the edit took out, no copy.
        if (change.Kind() == ChangeKind::WholeDrawing)
            EXPECT_EQ(&held, original.object) << i;
        else
            EXPECT_NE(&held, original.object) << i;
        EXPECT_EQ(held.Kind(), original.kind);
        EXPECT_EQ(held.bounds.Rounded(), original.bounds);
        EXPECT_EQ(held.IsSelected(), original.selected) << i;
    }
}

INSTANTIATE_TEST_SUITE_P(Edits, ChangeEdits, ::testing::ValuesIn(kEdits),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ChangeTest, UndoOfSelectedObjectsLeavesTheObjectsItDidNotAlterInPlace) {
    const DrawingObject* shape = &drawing.At(1);
    const DrawingObject* unselected = &drawing.At(2);
    const DrawingObject* stroke = &drawing.At(0);
    Change change = Change::Before(ChangeScope::SelectedWhere(IsAStroke), drawing);
    drawing.At(0).Shift(10, 0);

    ASSERT_TRUE(change.UndoIn(drawing));
    EXPECT_EQ(&drawing.At(1), shape);
    EXPECT_EQ(&drawing.At(2), unselected);
    EXPECT_NE(&drawing.At(0), stroke); // its copy, put back
    EXPECT_EQ(drawing.At(0).bounds.left, 10.0);
}

TEST_F(ChangeTest, AChangeOfSelectedObjectsGivesItsCopiesBackOnlyOnce) {
    const double left = drawing.At(1).bounds.left;
    Change change = Change::Before(ChangeScope::Selected(), drawing);
    drawing.At(1).Shift(10, 0);
    ASSERT_TRUE(change.UndoIn(drawing));
    EXPECT_FALSE(change.HoldsObjects());
    EXPECT_TRUE(change.Positions().empty());
    drawing.At(1).Shift(10, 0);
    EXPECT_FALSE(change.UndoIn(drawing));
    EXPECT_EQ(drawing.At(1).bounds.left, left + 10);
}

// Undo is offered again after Copy: the drawing is then as the first Undo
// left it, and it stays so.
TEST_F(ChangeTest, AChangeOfTheWholeDrawingCanBeTakenBackAgainChangingNothing) {
    const Snapshot before = Take(drawing);
    Change change = Change::Before(ChangeScope::WholeDrawing(), drawing);
    TakeOutSelected(drawing, change);
    change.Complete(drawing);
    ASSERT_TRUE(change.UndoIn(drawing));
    EXPECT_FALSE(change.HoldsObjects());

    EXPECT_TRUE(change.CanBeTakenBack());
    EXPECT_TRUE(change.UndoIn(drawing));
    EXPECT_EQ(Take(drawing), before);
}

TEST_F(ChangeTest, AChangeOfTheWholeDrawingDoesNotGoBackOnceTheDrawingCountsOtherwise) {
    Change change = Change::Before(ChangeScope::WholeDrawing(), drawing);
    TakeOutSelected(drawing, change);
    change.Complete(drawing);
    ASSERT_TRUE(drawing.At(0).DuplicateInto(drawing, 0));
    const Snapshot edited = Take(drawing);

    EXPECT_FALSE(change.UndoIn(drawing));
    EXPECT_EQ(Take(drawing), edited);
    EXPECT_EQ(change.Objects().Count(), 3);
}

// A change begun but never completed (a 1.5 panel mode left off) changed
// nothing, and taking it back changes nothing.
TEST_F(ChangeTest, AWholeDrawingChangeBegunButNotCompletedTakesNothingOut) {
    const Snapshot before = Take(drawing);
    Change change = Change::Before(ChangeScope::WholeDrawing(), drawing);
    EXPECT_TRUE(change.CanBeTakenBack());
    EXPECT_TRUE(change.UndoIn(drawing));
    EXPECT_EQ(Take(drawing), before);
}

// As it always was: a change of the whole drawing begun on an empty one
// has nothing to take back, and what the edit put in stays.
TEST_F(ChangeTest, AWholeDrawingChangeOfAnEmptyDrawingTakesNothingBack) {
    ObjectCollection empty{100, 25};
    Change change = Change::Before(ChangeScope::WholeDrawing(), empty);
    ASSERT_TRUE(drawing.At(0).DuplicateInto(empty, 12));
    change.Complete(empty);
    EXPECT_EQ(change.Appended(), 1);
    EXPECT_FALSE(change.CanBeTakenBack());
    EXPECT_FALSE(change.UndoIn(empty));
    EXPECT_EQ(empty.Count(), 1);
}

// The file keeps the capacity: a paste that grew it leaves it grown after
// Undo, as the drawing had it once the paste was in.
TEST_F(ChangeTest, UndoOfAnEditThatGrewTheDrawingKeepsItsCapacity) {
    while (drawing.Count() < 100)
        ASSERT_TRUE(drawing.At(2).DuplicateInto(drawing, 0));
    Change change = Change::Before(ChangeScope::WholeDrawing(), drawing);
    ASSERT_TRUE(drawing.At(2).DuplicateInto(drawing, 0));
    change.Complete(drawing);
    ASSERT_EQ(drawing.Capacity(), 125);

    ASSERT_TRUE(change.UndoIn(drawing));
    EXPECT_EQ(drawing.Count(), 100);
    EXPECT_EQ(drawing.Capacity(), 125);
}

TEST_F(ChangeTest, SelectedObjectsDoNotGoBackOnceTheSelectionCountsOtherwise) {
    Change change = Change::Before(ChangeScope::Selected(), drawing);
    drawing.At(0).Shift(10, 0);
    drawing.At(2).SetSelected(true);
    const Snapshot edited = Take(drawing);

    EXPECT_FALSE(change.UndoIn(drawing));
    EXPECT_EQ(Take(drawing), edited);
    EXPECT_TRUE(change.HoldsObjects());
}

TEST_F(ChangeTest, SelectedObjectsDoNotGoBackWhereTheObjectIsNoLongerSelected) {
    Change change = Change::Before(ChangeScope::Selected(), drawing);
    // As many selected as before, but position 4 is not among them.
    drawing.At(4).SetSelected(false);
    drawing.At(3).SetSelected(true);
    const Snapshot edited = Take(drawing);

    EXPECT_FALSE(change.UndoIn(drawing));
    EXPECT_EQ(Take(drawing), edited);
}

TEST_F(ChangeTest, NothingSelectedMakesAChangeThatHoldsNothingAndUndoesNothing) {
    drawing.DeselectAll();
    Change change = Change::Before(ChangeScope::Selected(), drawing);
    EXPECT_FALSE(change.HoldsObjects());
    EXPECT_FALSE(change.UndoIn(drawing));
    EXPECT_EQ(drawing.Count(), 5);
}

// The editor's one helper: every edit goes through it.
TEST_F(EditorTest, AnEditKeepsItsChangeOffersUndoMarksModifiedAndAnswersWhatItsStepDid) {
    AddStroke({10, 10, 30, 30}, true);
    AddStroke({100, 10, 120, 30}, false);
    const int answer = editor.Edit(ChangeScope::Selected(), [&] {
        editor.Drawing().At(0).Shift(10, 0);
        return 7;
    });
    EXPECT_EQ(answer, 7);
    EXPECT_TRUE(editor.File().modified);
    EXPECT_TRUE(editor.Undo().IsEnabled());
    EXPECT_EQ(host.items[kUndo], true);
    EXPECT_EQ(editor.Undo().LastChange().Positions(), (std::vector<std::int32_t>{0}));
    EXPECT_EQ(editor.Undo().LastChange().Objects().At(0).bounds.left, 10.0);
}

TEST_F(EditorTest, AChangeBegunIsOfferedForUndoButModifiesNothingUntilItIsCompleted) {
    DrawingObject& stroke = AddStroke({10, 10, 30, 30}, true);
    editor.BeginChange(ChangeScope::Selected());
    EXPECT_TRUE(editor.Undo().IsEnabled());
    EXPECT_TRUE(editor.Undo().CanTakeBack());
    EXPECT_FALSE(editor.File().modified);

    editor.CompleteChange([&] { stroke.Shift(40, 0); });
    EXPECT_TRUE(editor.File().modified);
    Run(kUndo);
    EXPECT_EQ(editor.Drawing().At(0).bounds.left, 10.0);
    EXPECT_FALSE(editor.Undo().IsEnabled());
}

TEST_F(EditorTest, UndoOfAnEditOfOneKindKeepsTheOtherSelectedObjects) {
    AddStroke({10, 10, 30, 30}, true);
    const DrawingObject& shape = AddRectangle({50, 10, 90, 50}, true);
    editor.Edit(ChangeScope::SelectedWhere(IsAStroke),
                [&] { editor.Drawing().At(0).Shift(0, 20); });
    EXPECT_EQ(editor.Undo().LastChange().Objects().Count(), 1);

    Run(kUndo);
    EXPECT_EQ(editor.Drawing().At(0).bounds.top, 10.0);
    EXPECT_EQ(&editor.Drawing().At(1), &shape);
    EXPECT_EQ(SelectedFlags(), (std::vector<bool>{true, true}));
}

// Copy offers Undo again after an Undo: a change of the whole drawing taken
// back a second time leaves the drawing as it is, repaints the window and
// grays Undo.
TEST_F(EditorTest, UndoOfADeleteAskedAgainAfterCopyChangesNothing) {
    AddStroke({10, 10, 30, 30}, true);
    AddRectangle({50, 10, 90, 50}, false);
    AddStroke({100, 10, 120, 30}, true);
    Run(kDelete);
    Run(kUndo);
    ASSERT_EQ(editor.Drawing().Count(), 3);
    const DrawingObject* bottom = &editor.Drawing().At(0);
    Run(kCopy);
    ASSERT_TRUE(editor.Undo().IsEnabled());
    host.window.ClearInvalidations();

    Run(kUndo);
    ASSERT_EQ(editor.Drawing().Count(), 3);
    EXPECT_EQ(&editor.Drawing().At(0), bottom);
    EXPECT_EQ(editor.Drawing().At(1).Kind(), ObjectKind::Rectangle);
    EXPECT_EQ(editor.Drawing().At(2).bounds.left, 100.0);
    EXPECT_EQ(SelectedFlags(), (std::vector<bool>{true, false, true}));
    ASSERT_EQ(host.window.Invalidations().size(), 1u);
    EXPECT_EQ(host.window.Invalidations()[0].area, host.window.ClientRect());
    EXPECT_FALSE(editor.Undo().IsEnabled());
}

// As it always was: a paste into an empty drawing has nothing for Undo to
// take back; Undo does nothing and stays offered.
TEST_F(EditorTest, UndoOfAPasteIntoAnEmptyDrawingDoesNothing) {
    AddStroke({10, 10, 30, 30}, true);
    Run(kCopy);
    editor.StartNewDrawing();
    Run(kPaste);
    ASSERT_EQ(editor.Drawing().Count(), 1);
    host.window.ClearInvalidations();

    Run(kUndo);
    EXPECT_EQ(editor.Drawing().Count(), 1);
    EXPECT_TRUE(host.window.Invalidations().empty());
    EXPECT_TRUE(editor.Undo().IsEnabled());
}

// Undo of a paste keeps the objects that were there, and the pasted ones go.
TEST_F(EditorTest, UndoOfAPasteTakesOutOnlyThePastedObjects) {
    const DrawingObject& kept = AddStroke({10, 10, 30, 30}, true);
    AddStroke({100, 10, 120, 30}, false);
    Run(kCopy);
    Run(kPaste);
    EXPECT_EQ(editor.Undo().LastChange().Appended(), 1);
    EXPECT_EQ(editor.Undo().LastChange().Deselected(), (std::vector<std::int32_t>{0}));
    EXPECT_FALSE(editor.Undo().LastChange().HoldsObjects());

    Run(kUndo);
    ASSERT_EQ(editor.Drawing().Count(), 2);
    EXPECT_EQ(&editor.Drawing().At(0), &kept);
    EXPECT_EQ(SelectedFlags(), (std::vector<bool>{true, false}));
}

} // namespace
} // namespace zolt::testing
