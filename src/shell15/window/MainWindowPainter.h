#pragma once

#include "editor/WorkingOptions.h"
#include "model/ObjectCollection.h"
#include "platform/Canvas.h"
#include "shell15/panel/PanelLayout.h"

namespace zolt {

// What the 1.5 main window shows.
struct MainWindowView {
    const PanelLayout& layout;
    const ObjectCollection& drawing;
    const WorkingOptions& options;
    IntRect captureArea;
    bool selectorsDisplayed = false;
};

// Paints the part of the main window in update (client coordinates, the
// area already erased white): in the drawing area the grid, every object
// whose rounded bounds meet update, each followed by its selector when
// selectors are shown; then, over whatever of the drawing reached beyond
// the drawing area, the white strips around it and the panel buttons that
// meet update; last the capture area's dashed outline.
void PaintMainWindow(Canvas& canvas, const IntRect& update, const MainWindowView& view);

// An object's selector: a dotted circle of radius 7 round its anchor, green
// when selected, red when not; none when the anchor is too near the panel.
void DrawSelectorOf(Canvas& canvas, const DrawingObject& object, const PanelLayout& layout);
// The pixels a selector (or the Join mode's circle) round anchor covers.
IntRect SelectorAreaAt(const RealPoint& anchor);

} // namespace zolt
