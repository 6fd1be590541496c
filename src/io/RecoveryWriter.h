#pragma once

#include "io/ObjectRegistry.h"
#include "io/RecoveryDescription.h"
#include "model/ObjectCollection.h"

#include <memory>
#include <optional>
#include <string>
#include <utility>

namespace zolt {

// One recovery copy to put down: the snapshot of a drawing (the copy's own
// objects, which nobody else touches), its description and where it goes.
struct RecoveryJob {
    std::string folder;
    std::string token;
    std::unique_ptr<ObjectCollection> drawing;
    RecoveryDescription description;
};

// Writes recovery copies and removes them, in the order asked. The real
// programs write on a thread of their own (the Qt adapter's), so that the
// window never waits for the disk; zoltcli and the tests write at once
// (ImmediateRecoveryWriter).
class RecoveryWriter {
public:
    virtual ~RecoveryWriter() = default;

    // Writes the copy; a copy of the same token not yet begun is replaced
    // by this one.
    virtual void Write(RecoveryJob job) = 0;
    // Removes a token's copy once what was asked before for it is done.
    virtual void Remove(const std::string& folder, const std::string& token) = 0;
    // The reason (an errno) of the first write that failed since asked
    // last, if any.
    virtual std::optional<int> TakeFailure() = 0;
    // Returns once everything asked is done.
    virtual void Drain() = 0;
};

// Writes and removes at once, on the caller's thread.
class ImmediateRecoveryWriter final : public RecoveryWriter {
public:
    explicit ImmediateRecoveryWriter(const ObjectRegistry& registry) : registry_(registry) {}

    void Write(RecoveryJob job) override;
    void Remove(const std::string& folder, const std::string& token) override;
    std::optional<int> TakeFailure() override;
    void Drain() override {}

private:
    const ObjectRegistry& registry_;
    std::optional<int> failure_;
};

} // namespace zolt
