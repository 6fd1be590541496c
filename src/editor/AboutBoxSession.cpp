/*
 * Fills in the about box's version text when the dialog starts.
 */
#include "editor/AboutBoxSession.h"

#include "resources/AboutBoxes.h"

namespace zolt {

void AboutBoxSession::Start(DialogControls& controls) {
    controls.SetText(kAboutVersionId, version_);
}

} // namespace zolt
