/*
 * Builds and parses the names of save temporaries, and sweeps a directory for those whose save has
 * died. The sweep reads the owner's process id from each name and passes over living owners. It
 * then opens the file and asks the open descriptor, not the name, for type, user and lock before
 * it unlinks. Building and parsing must agree on the form, or leftovers would go unrecognised.
 */
#include "io/SaveTemporaries.h"

#include "io/FileHandle.h"

#include <cerrno>
#include <charconv>
#include <csignal>
#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zolt {

namespace {

constexpr std::string_view kPrefix = ".zolt-";
constexpr int kHexDigitCount = 8;

bool IsHexDigit(char c) {
    // Lower case only, as SaveTemporaryName writes them.
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
}

// Signal 0 delivers nothing; kill then only checks that the process exists and may be signalled.
bool ProcessIsAlive(long processId) {
    // EPERM: it lives, under another user.
    return ::kill(pid_t(processId), 0) == 0 || errno == EPERM;
}

// A directory stream, closed when it goes.
class DirectoryStream {
public:
    explicit DirectoryStream(int fd) : stream_(fd >= 0 ? ::fdopendir(fd) : nullptr) {
        // fdopendir owns the descriptor only when it succeeds; after a failure it must be closed
        // here.
        if (fd >= 0 && stream_ == nullptr)
            ::close(fd);
    }
    ~DirectoryStream() {
        if (stream_ != nullptr)
            ::closedir(stream_);
    }
    DirectoryStream(const DirectoryStream&) = delete;
    DirectoryStream& operator=(const DirectoryStream&) = delete;

    bool IsOpen() const { return stream_ != nullptr; }
    int Descriptor() const { return ::dirfd(stream_); }
    const char* NextName() {
        const dirent* entry = ::readdir(stream_);
        return entry != nullptr ? entry->d_name : nullptr;
    }

private:
    DIR* stream_;
};

// Whether the temporary, open as file, was left behind: a regular file of
// ours that no live save holds locked.
bool IsLeftBehind(const FileHandle& file) {
    struct stat st {};
    if (::fstat(file.Get(), &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != ::geteuid())
        return false;
    // LOCK_NB makes a lock held elsewhere fail at once instead of waiting. A lock gained here
    // stays while the file is open, so it still holds during the unlink.
    return ::flock(file.Get(), LOCK_EX | LOCK_NB) == 0;
}

} // namespace

std::string SaveTemporaryName(long processId, std::uint32_t n) {
    constexpr char kHexDigits[] = "0123456789abcdef";
    char digits[24];
    const auto end = std::to_chars(digits, digits + sizeof digits, processId).ptr;
    std::string name(kPrefix);
    name.append(digits, end);
    name += '-';
    // Highest digit first, with leading zeros kept so that there are eight: process 4321 with n =
    // 31 gives ".zolt-4321-0000001f".
    for (int shift = 28; shift >= 0; shift -= 4)
        name += kHexDigits[(n >> shift) & 0xF];
    return name;
}

std::optional<long> SaveTemporaryOwner(std::string_view name) {
    if (!name.starts_with(kPrefix))
        return std::nullopt;
    name.remove_prefix(kPrefix.size());
    const std::size_t dash = name.find('-');
    if (dash == std::string_view::npos || name.size() - dash - 1 != kHexDigitCount)
        return std::nullopt;
    for (char c : name.substr(dash + 1))
        if (!IsHexDigit(c))
            return std::nullopt;
    long processId = 0;
    const auto [end, error] = std::from_chars(name.data(), name.data() + dash, processId);
    // The digits must reach exactly to the dash, so "12x" fails, and a leading zero is refused so
    // that an id has one spelling. An empty id is already a from_chars error.
    if (error != std::errc() || end != name.data() + dash || processId <= 0 || name.front() == '0')
        return std::nullopt;
    return processId;
}

void RemoveStaleSaveTemporaries(const std::string& directory) {
    DirectoryStream entries(
        ::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC | O_NONBLOCK));
    if (!entries.IsOpen())
        return;
    while (const char* name = entries.NextName()) {
        const std::optional<long> owner = SaveTemporaryOwner(name);
        if (!owner || ProcessIsAlive(*owner))
            continue;
        // O_NOFOLLOW refuses a symbolic link, and O_NONBLOCK keeps a FIFO of that name from
        // blocking the open.
        const FileHandle file(::openat(entries.Descriptor(), name,
                                       O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
        if (file.IsOpen() && IsLeftBehind(file))
            (void)::unlinkat(entries.Descriptor(), name, 0);
    }
}

} // namespace zolt
