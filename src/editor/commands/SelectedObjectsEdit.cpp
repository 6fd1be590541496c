/*
 * Answers which selected objects are of a given kind and alters them in place as one change.
 * IsOfKind is the one test of kind: the query, the bounds and the edit go through it, so a command
 * enabled by AnySelectedOf finds the same objects when it edits. EditSelectedObjects runs the
 * caller's operation inside the editor's Edit and invalidates the extent that comes back.
 */
#include "editor/commands/SelectedObjectsEdit.h"

#include "editor/DrawingEditor.h"
#include "editor/WaitCursor.h"
#include "model/BoundsAccumulator.h"

namespace zolt {

namespace {

void AddBounds(BoundsAccumulator& extent, const DrawingObject& object) {
    extent.Add(object.bounds);
}

} // namespace

bool IsOfKind(const DrawingObject& object, EditedKind kind) {
    switch (kind) {
    case EditedKind::Strokes:
        return object.Kind() == ObjectKind::Stroke;
    case EditedKind::Shapes:
        return IsShape(object);
    case EditedKind::Lines:
        return object.Kind() == ObjectKind::Line;
    case EditedKind::TextLines:
        return object.Kind() == ObjectKind::TextLine;
    case EditedKind::Any:
        return true;
    }
    return false;
}

bool AnySelectedOf(const DrawingEditor& editor, EditedKind kind) {
    for (const DrawingObject& object : editor.Drawing())
        if (object.IsSelected() && IsOfKind(object, kind))
            return true;
    return false;
}

RealRect SelectedBoundsOf(const DrawingEditor& editor, EditedKind kind) {
    BoundsAccumulator extent;
    for (const DrawingObject& object : editor.Drawing())
        if (object.IsSelected() && IsOfKind(object, kind))
            extent.Add(object.bounds);
    return extent.Get();
}

// The middle of the joint bounds, not the mean of the objects' centres: spans 0 to 10 and 20 to
// 100 give 50. It means something only while an object of the kind is selected.
Point SelectedCentreOf(const DrawingEditor& editor, EditedKind kind) {
    const RealRect r = SelectedBoundsOf(editor, kind);
    return {(r.left + r.right) / 2.0, (r.top + r.bottom) / 2.0};
}

bool EditSelectedObjects(DrawingEditor& editor, EditedKind kind,
                         const std::function<void(DrawingObject&)>& operation) {
    if (!AnySelectedOf(editor, kind))
        return false;

    WaitCursor wait(editor.HostWindow());
    // The same scope goes to Edit and is asked again in the loop, so the objects altered are the
    // ones the change was declared for.
    const ChangeScope scope = ChangeScope::SelectedWhere(
        [kind](const DrawingObject& object) { return IsOfKind(object, kind); });
    const RealRect extent = editor.Edit(scope, [&] {
        BoundsAccumulator altered;
        for (DrawingObject& object : editor.Drawing()) {
            if (!scope.Alters(object))
                continue;
            // Bounds are added on both sides of the operation: an object moved from 10..20 to
            // 50..60 gives 10..60, which covers the place it left too.
            AddBounds(altered, object);
            operation(object);
            AddBounds(altered, object);
        }
        return altered.Get();
    });
    editor.InvalidateExtent(extent);
    return true;
}

} // namespace zolt
