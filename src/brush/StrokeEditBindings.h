#pragma once

#include "brush/StrokeEditRecords.h"
#include "model/MinMaxCheck.h"
#include "model/TransferBinding.h"

namespace zolt {

// The controls of STROKE_ALTER_UNIFORMLY, STROKE_ALTER_VARIABLE and
// STROKE_OUTLINE bound to their records, with the ranges they are checked
// against, in the order each dialog creates its controls.
TransferBinding AlterUniformBinding(AlterUniformEntry& entry);
TransferBinding AlterVariableBinding(AlterVariableEntry& entry);
TransferBinding OutlineBinding(OutlineEntry& entry);

// The five attribute bounds of STROKE_ALTER_VARIABLE: each upper bound must
// exceed its lower bound.
MinMaxCheck AlterVariableRanges();

} // namespace zolt
