#pragma once

#include "platform/DialogTemplate.h"

namespace zolt {

// The static control of ABOUT_BOX that receives the version text.
inline constexpr ControlId kAboutVersionId = 200;

// The ABOUT_BOX dialog of the 2.0 edition: "Version" with the version text
// in control 200, the beta note and OK.
const DialogTemplate& AboutBox20();

// The same box of the 1.5 edition, without the beta note.
const DialogTemplate& AboutBox15();

} // namespace zolt
