#pragma once

#include "io/ObjectRegistry.h"
#include "io/RecoveryDescription.h"
#include "model/ObjectCollection.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zolt {

// The recovery folder: for each drawing with unsaved changes, its copy in
// the drawing file format ("TOKEN.zld") and the description beside it
// ("TOKEN.txt"). TOKEN is sixteen hexadecimal digits the program draws at
// random; no name in the folder is ever made from a drawing's name, and
// names of any other form are left alone.

// Who this process is, as a description records it.
struct ProcessIdentity {
    std::int64_t processId = 0;
    std::uint64_t start = 0; // clock ticks after boot (0: unknown)
    std::string bootId;      // empty when unknown
};
ProcessIdentity ThisProcess();

// Whether the process that keeps the copy still runs: the same boot, a
// process of that id, started when the description says.
bool OwnerIsAlive(const RecoveryDescription& description);

// $XDG_STATE_HOME/zolt/recovery (an absolute XDG_STATE_HOME only), else
// $HOME/.local/state/zolt/recovery; empty when neither is known.
std::string DefaultRecoveryFolder();

// Creates the folder and those above it as needed (the new ones private
// to the user); 0, or the errno of the failure.
int MakeRecoveryFolder(const std::string& folder);

std::string NewRecoveryToken();
// The token of a copy's file name ("TOKEN.zld"); nothing for other names.
std::optional<std::string> RecoveryTokenOf(std::string_view fileName);
std::string RecoveryCopyPath(const std::string& folder, const std::string& token);
std::string RecoveryDescriptionPath(const std::string& folder, const std::string& token);

// Reads a description file: a regular file of this user, not a link, at
// most a few kilobytes, that parses. Nothing otherwise.
std::optional<RecoveryDescription> ReadRecoveryDescription(const std::string& path);

// A copy found in the folder.
struct RecoveryEntry {
    std::string token;
    std::string copyPath;
    RecoveryDescription description;
    bool alive = false; // its owner still runs
};

// Every copy with its description in the folder, oldest change first.
std::vector<RecoveryEntry> ListRecoveryCopies(const std::string& folder);

// Writes the drawing and its description with the safe replace of Save: a
// copy killed part way leaves the previous copy whole. The first write of a
// token puts the description down before the copy, so that no copy is ever
// without one. 0, or the errno (or stream error code) of the failure.
int WriteRecoveryCopy(const std::string& folder, const std::string& token,
                      const ObjectRegistry& registry, const Drawing& drawing,
                      const RecoveryDescription& description);

// Removes the copy and its description (whatever of them is there).
void RemoveRecoveryCopy(const std::string& folder, const std::string& token);

// A hold on a copy whose owner is gone, so that two programs starting at
// once do not both offer it: an exclusive lock on its description, taken
// only if the description is still the one of a dead owner. Released when
// it goes.
class RecoveryClaim {
public:
    RecoveryClaim() = default;
    ~RecoveryClaim();
    RecoveryClaim(RecoveryClaim&& other) noexcept;
    RecoveryClaim& operator=(RecoveryClaim&& other) noexcept;
    RecoveryClaim(const RecoveryClaim&) = delete;
    RecoveryClaim& operator=(const RecoveryClaim&) = delete;

    // The claim on the entry's copy; an empty one when its owner runs, when
    // another program holds it, or when it changed.
    static RecoveryClaim Take(const std::string& folder, const RecoveryEntry& entry);
    bool Holds() const { return fd_ >= 0; }

private:
    explicit RecoveryClaim(int fd) : fd_(fd) {}
    int fd_ = -1;
};

} // namespace zolt
