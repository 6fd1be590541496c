#pragma once

#include "platform/Canvas.h"
#include "platform/IntGeometry.h"

#include <functional>

namespace zolt {

// A window's next complete paint made ahead of time, while what it shows is
// still arriving (a drawing being read from its file): the whole client
// erased to the background, then the pieces added, in the order they were
// added, each painted on the band canvases of Canvas::PaintMarks (window
// origin (0, 0), the paint's own filler, clip and bands) by the window's
// paint threads as soon as it comes. Within a band the pieces keep their
// order, so the pixels are those of a normal paint of the same pieces.
// It stands only for a paint that is exactly that erase and these pieces:
// whoever adds them decides that.
class PaintAhead {
public:
    // One piece of the paint: the client pixels it paints within (a band it
    // misses never calls it), what it makes before it can paint (on any of
    // the threads, once, before any band paints it) and its paint of one
    // band, as a Canvas::MarkPainter: brush marks' quadrilaterals only.
    struct Piece {
        IntRect bounds;
        std::function<void()> prepare;
        Canvas::MarkPainter paint;
    };

    // Dropped before Finish, the paint ahead is abandoned: its threads stop
    // and what it painted so far is the window's to paint again as usual,
    // once invalidated.
    virtual ~PaintAhead() = default;

    // The next piece, after all those added before. Nothing a piece reads
    // may change until the paint ahead is finished or dropped.
    virtual void Add(Piece piece) = 0;

    // Waits until every piece is painted. True when the client now shows
    // the erase and the pieces, every band painted them all and nothing
    // changed the window meanwhile (no resize, scroll, paint or drawing
    // straight onto it): the window then counts as painted, with nothing
    // pending, and shows what it painted. False: nothing changes, the
    // window paints what is pending as usual.
    virtual bool Finish() = 0;
};

} // namespace zolt
