#pragma once

#include "io/ObjectRegistry.h"
#include "io/RecoveryDescription.h"
#include "model/ObjectCollection.h"

#include <memory>
#include <optional>
#include <string>
#include <utility>

namespace zolt {

// One recovery copy to put down: the snapshot of a drawing, its
// description and where it goes. The snapshot's objects may share data with
// the drawing's (DrawingObject::SnapshotInto) that neither changes in
// place; it is freed on the thread that made it (ReleaseWritten), never on
// the writer's.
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
    // Frees the snapshots written since, on the calling thread (the one
    // that made them).
    virtual void ReleaseWritten() = 0;
};

// Writes and removes at once, on the caller's thread.
class ImmediateRecoveryWriter final : public RecoveryWriter {
public:
    explicit ImmediateRecoveryWriter(const ObjectRegistry& registry) : registry_(registry) {}

    void Write(RecoveryJob job) override;
    void Remove(const std::string& folder, const std::string& token) override;
    std::optional<int> TakeFailure() override;
    void Drain() override {}
    void ReleaseWritten() override {}

private:
    const ObjectRegistry& registry_;
    std::optional<int> failure_;
};

} // namespace zolt
