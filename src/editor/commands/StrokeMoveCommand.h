#pragma once

#include <cstdint>

namespace zolt {

class DrawingEditor;
class Desktop;
class Window;
struct DialogTemplate;

// What the STROKE_MOVE dialog shows and gives back. Each part returns to its
// neutral value once the command has applied it, so the dialog always opens
// again with no shift, 100 %, no rotation and no flip.
struct StrokeMoveRecord {
    std::int32_t shiftX = 0;
    std::int32_t shiftY = 0;
    std::int32_t scaleX = 100;
    std::int32_t scaleY = 100;
    std::int32_t rotationDegrees = 0;
    std::int16_t flipVertically = 0;
    std::int16_t flipHorizontally = 0;
};

// How far the dialog lets a shift go in x and y (either way).
struct StrokeShiftLimits {
    std::int32_t x = 999;
    std::int32_t y = 999;
};

// The dialog over owner; true on OK (the record then holds the entries).
bool RunStrokeMoveDialog(Desktop& desktop, const Window* owner, const DialogTemplate& dialog,
                         StrokeMoveRecord& record, StrokeShiftLimits limits = {});

// Moves the selected strokes by the record, in this order: shift, scale,
// rotation, flip, the last three about the centre of the selected strokes as
// it was before the shift. Undo copies are taken and the drawing is marked
// modified whenever a stroke is selected, even when every part is neutral.
// The record is reset in every case.
void MoveSelectedStrokes(DrawingEditor& editor, StrokeMoveRecord& record);

} // namespace zolt
