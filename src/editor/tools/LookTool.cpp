/*
 * Turns a released click into a look at the drawing: the point is taken to drawing coordinates,
 * the objects whose area holds it are asked in turn, and the first that looks ends the search.
 */
#include "editor/tools/LookTool.h"

#include "brush/StrokeLook.h"
#include "editor/DrawingEditor.h"
#include "platform/Window.h"
#include "resources/StrokeLookDialog.h"
#include "resources/TextDialogs.h"

namespace zolt {

void LookTool::Release(IntPoint p, KeyState) {
    Window* window = editor_.HostWindow();
    if (window == nullptr)
        return;
    const IntPoint scroll = editor_.ScrollOffset();
    const IntPoint point = p + scroll;
    ObjectCollection& drawing = editor_.Drawing();
    for (std::int32_t i = 0; i < drawing.Count(); ++i) {
        DrawingObject& object = drawing.At(i);
        const IntRect area = LookArea(object.bounds);
        if (!area.Contains(point))
            continue;
        const LookDialogs dialogs{editor_.GetDesktop(), TextLookDialogTemplate(),
                                  StrokeLookDialog()};
        // A false result sends the loop on to the next object, but only after this one's area has
        // been repainted like any other.
        const bool looked = object.Look(*window, dialogs, point.x, point.y);
        // What the look drew over the object goes.
        window->Invalidate(area.Offset(-scroll.x, -scroll.y), true);
        window->UpdateNow();
        if (looked)
            return;
    }
}

} // namespace zolt
