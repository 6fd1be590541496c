#pragma once

#include "platform/DialogSession.h"

#include <string>

namespace zolt {

// The about box of either edition: it fills in the version text and closes
// on OK.
class AboutBoxSession final : public DialogSession {
public:
    explicit AboutBoxSession(std::string version) : version_(std::move(version)) {}

    void Start(DialogControls& controls) override;
    bool Accept(DialogControls& /*controls*/) override { return true; }

private:
    std::string version_;
};

} // namespace zolt
