#pragma once

#include "platform/DialogTemplate.h"

namespace zolt {

// SHAPE_SETUP, "ZOLT - setup shapes": the line size and colour, "Filled" and
// the fill colour new shapes take.
const DialogTemplate& ShapeSetupDialog();
// SHAPE_ALTER, "ZOLT - alter shapes": increments of the same values and
// "Toggle fill".
const DialogTemplate& ShapeAlterDialog();
// SHAPE_MOVE, "ZOLT - move shapes": a shift and a scale in each direction.
const DialogTemplate& ShapeMoveDialog();

// LINE_SETUP, LINE_ALTER and LINE_MOVE: the same for lines, without a fill.
const DialogTemplate& LineSetupDialog();
const DialogTemplate& LineAlterDialog();
const DialogTemplate& LineMoveDialog();

} // namespace zolt
