#pragma once

#include "brush/BrushSettings.h"
#include "model/MinMaxCheck.h"
#include "model/TransferBinding.h"

namespace zolt {

// The controls of STROKE_SETUP_UNIFORM bound to the entered values of the
// simple brush, with the ranges they are checked against, in the order the
// dialog creates its controls.
TransferBinding UniformBrushBinding(UniformBrushEntry& entry);

// The same for STROKE_SETUP_VARIABLE and the complex brush.
TransferBinding VariableBrushBinding(VariableBrushEntry& entry);

// The six attribute ranges of STROKE_SETUP_VARIABLE: each Max must exceed
// its Min. The colour and size pairs are not checked (a Min above its Max
// gives a falling mapping).
MinMaxCheck VariableBrushRanges();

} // namespace zolt
