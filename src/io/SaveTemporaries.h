#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace zolt {

// The named temporary files a save leaves in the target's directory for a
// moment (or, where the file system has no unnamed files, for the whole
// save): ".zolt-", the saving process's id, "-" and eight hexadecimal
// digits. Short whatever the target's name, so the longest names save too.
// The saving process holds an exclusive lock (flock) on the file while it
// lives.
std::string SaveTemporaryName(long processId, std::uint32_t n);

// The process id in a save temporary's name; nothing for any other name.
std::optional<long> SaveTemporaryOwner(std::string_view name);

// Removes the save temporaries in directory that were left by a save that
// never finished: their process is gone, nobody holds their lock, and they
// are regular files of this user. Anything else is left alone.
void RemoveStaleSaveTemporaries(const std::string& directory);

} // namespace zolt
