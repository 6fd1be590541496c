#pragma once

namespace zolt {

// What the user chose for recovery copies: whether they are kept at all,
// and how many seconds after a change one is written.
struct RecoverySettings {
    static constexpr int kLeastDelaySeconds = 1;
    static constexpr int kMostDelaySeconds = 600;

    bool keepCopies = true;
    int delaySeconds = 2;

    friend bool operator==(const RecoverySettings&, const RecoverySettings&) = default;
};

} // namespace zolt
