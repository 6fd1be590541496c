#include "editor/Change.h"

#include "EditorFixture.h"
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

void DetachSelected(ObjectCollection& drawing) {
    std::vector<const DrawingObject*> selected;
    for (const DrawingObject& object : drawing)
        if (object.IsSelected())
            selected.push_back(&object);
    for (const DrawingObject* object : selected)
        drawing.Detach(*object);
}

// One edit of the drawing: what it says it alters, what it does, and the
// drawing positions the change must hold (those objects and no others).
struct EditCase {
    std::string_view name;
    std::function<ChangeScope()> scope;
    std::function<void(ObjectCollection&)> edit;
    std::vector<std::int32_t> held;
};

const EditCase kEdits[] = {
    {"ShiftOfTheSelection",
     [] { return ChangeScope::Selected(); },
     [](ObjectCollection& d) {
         for (DrawingObject& o : d)
             if (o.IsSelected())
                 o.Shift(40, -7);
     },
     {0, 1, 4}},
    {"ScaleOfTheSelectedStrokesOnly",
     [] { return ChangeScope::SelectedWhere(IsAStroke); },
     [](ObjectCollection& d) {
         for (DrawingObject& o : d)
             if (o.IsSelected() && IsAStroke(o))
                 o.Scale(150, 50, 0, 0);
     },
     {0, 4}},
    {"MarksAddedToTheSelectedStrokes",
     [] { return ChangeScope::SelectedWhere(IsAStroke); },
     [](ObjectCollection& d) {
         for (DrawingObject& o : d)
             if (o.IsSelected() && IsAStroke(o))
                 o.AddRemoveMarks(2);
     },
     {0, 4}},
    {"TurnOfTheSelection",
     [] { return ChangeScope::Selected(); },
     [](ObjectCollection& d) {
         for (DrawingObject& o : d)
             if (o.IsSelected())
                 o.Rotate(0.5, 100, 30);
     },
     {0, 1, 4}},
    {"DeleteOfTheSelection",
     [] { return ChangeScope::WholeDrawing(); },
     DetachSelected,
     {0, 1, 2, 3, 4}},
    {"PasteOnTopWithOnlyThePasteSelected",
     [] { return ChangeScope::WholeDrawing(); },
     [](ObjectCollection& d) {
         d.DeselectAll();
         ASSERT_TRUE(d.At(2).DuplicateInto(d, 12));
         d.Last().SetSelected(true);
     },
     {0, 1, 2, 3, 4}},
    {"TwoStrokesReplacedByOneOnTop",
     [] { return ChangeScope::WholeDrawing(); },
     [](ObjectCollection& d) {
         ASSERT_TRUE(d.At(0).DuplicateInto(d, 0));
         d.Detach(d.At(4));
         d.Detach(d.At(0));
     },
     {0, 1, 2, 3, 4}},
};

void PrintTo(const EditCase& edit, std::ostream* out) {
    *out << edit.name;
}

class ChangeEdits : public ChangeTest, public ::testing::WithParamInterface<EditCase> {};

TEST_P(ChangeEdits, UndoGivesBackTheDrawingExactlyAsItWas) {
    const Snapshot before = Take(drawing);
    Change change = Change::Before(GetParam().scope(), drawing);
    GetParam().edit(drawing);
    ASSERT_NE(Take(drawing), before) << "the edit must change something";

    EXPECT_TRUE(change.UndoIn(drawing));
    EXPECT_EQ(Take(drawing), before);
}

TEST_P(ChangeEdits, HoldsCopiesOfOnlyTheObjectsItAlters) {
    const Change change = Change::Before(GetParam().scope(), drawing);
    EXPECT_EQ(change.Positions(), GetParam().held);
    ASSERT_EQ(change.Copies().Count(), std::int32_t(GetParam().held.size()));
    for (std::size_t i = 0; i < GetParam().held.size(); ++i) {
        const DrawingObject& copy = change.Copies().At(std::int32_t(i));
        const DrawingObject& original = drawing.At(GetParam().held[i]);
        EXPECT_NE(&copy, &original);
        EXPECT_EQ(copy.Kind(), original.Kind());
        EXPECT_EQ(copy.bounds.Rounded(), original.bounds.Rounded());
        EXPECT_EQ(copy.IsSelected(), original.IsSelected()) << i;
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

TEST_F(ChangeTest, AChangeOfTheWholeDrawingKeepsItsCopiesAndCanBeTakenBackAgain) {
    const Snapshot before = Take(drawing);
    Change change = Change::Before(ChangeScope::WholeDrawing(), drawing);
    DetachSelected(drawing);
    ASSERT_TRUE(change.UndoIn(drawing));
    EXPECT_EQ(change.Copies().Count(), 5);
    DetachSelected(drawing);
    ASSERT_TRUE(change.UndoIn(drawing));
    EXPECT_EQ(Take(drawing), before);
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
    EXPECT_EQ(editor.Undo().LastChange().Copies().At(0).bounds.left, 10.0);
}

TEST_F(EditorTest, AChangeBegunIsOfferedForUndoButModifiesNothingUntilItIsCompleted) {
    DrawingObject& stroke = AddStroke({10, 10, 30, 30}, true);
    editor.BeginChange(ChangeScope::Selected());
    EXPECT_TRUE(editor.Undo().IsEnabled());
    EXPECT_TRUE(editor.Undo().HasCopies());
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
    EXPECT_EQ(editor.Undo().LastChange().Copies().Count(), 1);

    Run(kUndo);
    EXPECT_EQ(editor.Drawing().At(0).bounds.top, 10.0);
    EXPECT_EQ(&editor.Drawing().At(1), &shape);
    EXPECT_EQ(SelectedFlags(), (std::vector<bool>{true, true}));
}

} // namespace
} // namespace zolt::testing
