#pragma once

#include "model/Point.h"

#include <functional>

namespace zolt {

class DrawingEditor;
class DrawingObject;

// Which selected objects an editing command works on: the kind its menu
// names.
enum class EditedKind { Strokes, Shapes, Lines, TextLines, Any };

bool IsOfKind(const DrawingObject& object, EditedKind kind);

// Whether an object of the kind is selected, and the union of the bounds of
// the selected objects of the kind (left > right when there are none) and
// its middle.
bool AnySelectedOf(const DrawingEditor& editor, EditedKind kind);
RealRect SelectedBoundsOf(const DrawingEditor& editor, EditedKind kind);
Point SelectedCentreOf(const DrawingEditor& editor, EditedKind kind);

// The frame every editing command on the selection follows once its dialog
// said OK: the hourglass, one change of the selected objects of the kind
// (their copies kept for undo, the drawing marked modified), the operation
// applied to each of them in drawing order, and a repaint of their bounds
// before and after, grown by the edition's margin. Nothing happens (no
// copies, no change) when no object of the kind is selected; the answer
// says whether anything was applied.
bool EditSelectedObjects(DrawingEditor& editor, EditedKind kind,
                         const std::function<void(DrawingObject&)>& operation);

} // namespace zolt
