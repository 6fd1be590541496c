#pragma once

#include "platform/DialogTemplate.h"

#include <utility>
#include <vector>

namespace zolt {

class DialogControls;
class TransferBinding;

// The dialog-level check that each range's maximum exceeds its minimum.
class MinMaxCheck {
public:
    struct Pair {
        ControlId minimum;
        ControlId maximum;
    };

    MinMaxCheck() = default;
    explicit MinMaxCheck(std::vector<Pair> pairs) : pairs_(std::move(pairs)) {}

    bool Empty() const { return pairs_.empty(); }
    const std::vector<Pair>& Pairs() const { return pairs_; }

    // Transfers every value of the dialog out (they stay in the record even
    // when OK is then refused), then checks every pair as 32-bit signed
    // numbers: equal values fail. Shows its message once when any pair fails.
    bool Run(TransferBinding& binding, DialogControls& controls) const;

private:
    std::vector<Pair> pairs_;
};

} // namespace zolt
