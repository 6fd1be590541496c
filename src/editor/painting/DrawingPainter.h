#pragma once

#include "editor/WorkingOptions.h"
#include "model/ObjectCollection.h"
#include "platform/Canvas.h"
#include "platform/IntGeometry.h"

namespace zolt {

// Where a drawing window looks: its scroll offset in pixels, its scroll
// range in units of 50 pixels, the size of its client area and its zoom
// (screen = drawing * zoom - scroll).
struct DrawingView {
    IntPoint scroll;
    IntSize scrollRange{20, 20};
    IntSize clientSize;
    double zoom = 1.0;
};

// Paints a drawing as its window shows it, into a canvas clipped to update
// (client coordinates) whose window origin is still (0, 0): the grid when it
// is visible, every object whose rounded bounds meet the update area, then
// the handles of the selected objects in XOR. The area is expected to be
// erased with the background already. The drawing window and the command
// line's renderer both paint with this.
void PaintDrawing(Canvas& canvas, const IntRect& update, const ObjectCollection& drawing,
                  const WorkingOptions& options, const DrawingView& view);

// Below this many screen pixels apart the grid lines of a zoomed window
// would hide the drawing: the grid is not drawn.
inline constexpr double kSmallestShownGridSpacing = 4;

// The light grey grid lines every gridSpacing pixels that fall in update.
void PaintGrid(Canvas& canvas, const IntRect& update, const WorkingOptions& options,
               const DrawingView& view);

} // namespace zolt
