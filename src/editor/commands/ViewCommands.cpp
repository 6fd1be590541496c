// The View menu (801-805): the zoom of the window the drawing is shown in.
#include "editor/DrawingEditor.h"
#include "editor/commands/EditorCommands.h"
#include "editor/view/ZoomSteps.h"
#include "resources/CommandIds20.h"

namespace zolt {

namespace {

void ZoomIn(DrawingEditor& editor) {
    editor.ZoomTo(ZoomStepIn(editor.View().Zoom()));
}

// Zoomed out (or back to actual size), the view comes back within what the
// scroll bars reach rather than showing room left of or above the drawing.
void ZoomOut(DrawingEditor& editor) {
    editor.ZoomWithinScrollBars(ZoomStepOut(editor.View().Zoom()));
}

void ActualSize(DrawingEditor& editor) {
    editor.ZoomWithinScrollBars(1.0);
}

// An empty drawing has no extent: the view stays as it is.
void ZoomToDrawing(DrawingEditor& editor) {
    editor.ZoomToExtent(editor.SelectionBounds(true));
}

void ZoomToSelection(DrawingEditor& editor) {
    editor.ZoomToExtent(editor.SelectionBounds());
}

} // namespace

void RegisterViewCommands(CommandTable& table) {
    table.Register(commands::kZoomIn, {ZoomIn});
    table.Register(commands::kZoomOut, {ZoomOut});
    table.Register(commands::kActualSize, {ActualSize});
    table.Register(commands::kZoomToDrawing, {ZoomToDrawing});
    table.Register(commands::kZoomToSelection, {ZoomToSelection, AnySelected});
}

} // namespace zolt
