#pragma once

#include "platform/DialogSession.h"

namespace zolt {

// The about box: it fills in the version and closes on OK.
class AboutBoxSession final : public DialogSession {
public:
    void Start(DialogControls& controls) override;
    bool Accept(DialogControls& /*controls*/) override { return true; }
};

} // namespace zolt
