/*
 * Writes the program's version into the dialog's version control at Start.
 */
#include "shell20/frame/AboutBoxSession.h"

#include "Version.h"
#include "resources/AboutBox20.h"

namespace zolt {

void AboutBoxSession::Start(DialogControls& controls) {
    controls.SetText(kAboutVersionId, kVersion);
}

} // namespace zolt
