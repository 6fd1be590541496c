#pragma once

#include "model/ObjectCollection.h"
#include "model/Point.h"
#include "platform/Colour.h"

#include <functional>
#include <vector>

namespace zolt {

class MarkCollection;

// One closed ring of an outline, in drawing units.
using OutlineRing = std::vector<Point>;

// A run of neighbouring brush marks of one colour as one filled figure:
// the union of the run's quadrilaterals, so that a viewer that smooths the
// edges of what it fills shows no seam where two marks meet. Outer rings
// turn one way and the rings of holes the other, and no two rings cross,
// so the figure fills the same by the non-zero and the even-odd rule.
// Where the stroke crosses itself the figure is filled (it has holes only
// where the marks leave the paper bare).
struct MarkOutline {
    Colour colour;
    std::vector<OutlineRing> rings;
};

// The outlines of a stroke in drawing order: one for each run of
// successive quadrilaterals of one colour (a quadrilateral takes the
// colour of the mark that ends it, as the window paints it). A run whose
// marks cover nothing (all on one line) gives none.
std::vector<MarkOutline> StrokeOutlines(const MarkCollection& marks);

// The outlines of the drawing's strokes that pass the test, by each one's
// place in the drawing (none for the others), the strokes shared out among
// a thread for each processor: a drawing of many long strokes takes
// seconds on one.
std::vector<std::vector<MarkOutline>>
DrawingOutlines(const Drawing& drawing, const std::function<bool(const DrawingObject&)>& exported);

} // namespace zolt
