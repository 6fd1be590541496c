#include "editor/AboutBoxSession.h"

#include "resources/AboutBox20.h"

namespace zolt {

void AboutBoxSession::Start(DialogControls& controls) {
    controls.SetText(kAboutVersionId, version_);
}

} // namespace zolt
