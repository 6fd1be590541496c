#pragma once

#include "model/TransferBinding.h"
#include "objects/LineSettings.h"
#include "objects/ObjectMoveEntry.h"
#include "objects/ShapeSettings.h"

namespace zolt {

// The controls of each shape and line dialog bound to the record it edits,
// with the ranges they are checked against, in the order the dialog creates
// its controls.
TransferBinding ShapeSetupBinding(ShapeSetupEntry& entry);
TransferBinding ShapeAlterBinding(ShapeAlterEntry& entry);
TransferBinding LineSetupBinding(LineSetupEntry& entry);
TransferBinding LineAlterBinding(LineAlterEntry& entry);
// SHAPE_MOVE and LINE_MOVE.
TransferBinding ObjectMoveBinding(ObjectMoveEntry& entry);

} // namespace zolt
