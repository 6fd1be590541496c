#pragma once

#include "model/Point.h"
#include "platform/IntGeometry.h"

namespace zolt {

// How a drawing window shows its drawing: zoom screen pixels to a drawing
// unit, and the scroll, the screen pixel (less the window's client origin)
// where drawing point (0, 0) would land, negated:
//
//     screen = drawing * zoom - scroll
//
// At actual size (zoom 1) this is the plain scroll offset every window has
// always had, worked out in whole pixels (the scroll within 16 bits there).
// At any other zoom the screen pixels computed from it are held within
// +-kDeviceCoordinateLimit, whatever the zoom and the drawing.
struct ViewTransform {
    double zoom = 1.0;
    IntPoint scroll;

    friend constexpr bool operator==(const ViewTransform&, const ViewTransform&) = default;

    bool IsActualSize() const { return zoom == 1.0; }

    // The exact mappings.
    Point ToScreen(Point drawing) const;
    Point ToDrawing(Point screen) const;

    // The screen pixel a drawing point lands on: its coordinates scaled and
    // taken down to whole pixels, as every figure of a zoomed window is
    // drawn.
    IntPoint ToScreenPixel(IntPoint drawing) const;
    IntPoint ToScreenPixel(Point drawing) const;
    // The drawing point (whole units) a screen pixel shows: the one whose
    // unit square holds the pixel's centre. ToDrawingPixel(ToScreenPixel(d))
    // is d at every zoom from 1 up.
    IntPoint ToDrawingPixel(IntPoint screen) const;

    // The screen pixels a drawing rectangle covers, and the drawing
    // rectangle (whole units) that covers a screen rectangle.
    IntRect ToScreenRect(const IntRect& drawing) const;
    IntRect ToDrawingRect(const IntRect& screen) const;

    // The same view at another zoom, with the drawing point under the
    // screen point fixed where it is.
    ViewTransform ZoomedAbout(Point screen, double newZoom) const;
};

} // namespace zolt
