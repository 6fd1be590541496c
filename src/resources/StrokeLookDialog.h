#pragma once

#include "platform/DialogTemplate.h"

namespace zolt {

// STROKE_LOOK, " ZOLT - look at brush mark": the size, orientation and
// colour of one brush mark (controls in brush/StrokeLook.h), and OK.
const DialogTemplate& StrokeLookDialog();

} // namespace zolt
