/*
 * Keeps recovery copies in a folder as pairs of files that share a random token: the drawing and a
 * text description of it. WriteRecoveryCopy makes the folder and writes the pair;
 * ListRecoveryCopies finds tokens by file name, parses the descriptions and asks OwnerIsAlive
 * about the process each one names. RecoveryClaim::Take then turns a listed entry into an
 * exclusive lock on its description, repeating the checks under the lock because the listing may
 * be out of date by then. Between calls the state lives in the files and in the descriptor a claim
 * holds.
 */
#include "io/RecoveryFolder.h"

#include "io/DrawingFile.h"
#include "io/FileHandle.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <dirent.h>
#include <fcntl.h>
#include <random>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zolt {

namespace {

constexpr std::size_t kTokenLength = 16;
constexpr std::string_view kCopySuffix = ".zld";
constexpr std::string_view kDescriptionSuffix = ".txt";
constexpr std::size_t kLongestDescription = 16 * 1024;

// The whole of a small file opened without following a link; nothing when
// it is not a regular file of this user or is larger than limit.
std::optional<std::string> ReadSmallFile(const std::string& path, std::size_t limit, int fd = -1) {
    // A given descriptor is duplicated, so the local handle owns one of its own and the caller's
    // stays open with its flock, which belongs to the open file both share. For a path, O_NONBLOCK
    // keeps a FIFO of that name from hanging the open; the S_ISREG test then turns it away.
    FileHandle file(
        fd >= 0 ? ::dup(fd)
                : ::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (!file.IsOpen())
        return std::nullopt;
    struct stat st {};
    if (::fstat(file.Get(), &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != ::geteuid() ||
        std::size_t(st.st_size) > limit)
        return std::nullopt;
    // One byte more than the limit is asked for, so a file that grew after fstat shows itself:
    // with a limit of 16384, reading 16385 bytes means it is too large.
    std::string text(limit + 1, '\0');
    std::size_t got = 0;
    while (got < text.size()) {
        // pread takes its own offset, so a descriptor shared with the caller keeps its position.
        const ssize_t n = ::pread(file.Get(), text.data() + got, text.size() - got, off_t(got));
        if (n < 0 && errno == EINTR)
            continue;
        if (n <= 0)
            break;
        got += std::size_t(n);
    }
    if (got > limit)
        return std::nullopt;
    text.resize(got);
    return text;
}

std::string ReadBootId() {
    const auto text = ReadSmallFile("/proc/sys/kernel/random/boot_id", 128);
    if (!text)
        return {};
    std::string id = *text;
    while (!id.empty() && (id.back() == '\n' || id.back() == ' '))
        id.pop_back();
    return id;
}

// When the process started, in clock ticks after boot (field 22 of its
// stat line); 0 when it cannot be read.
std::uint64_t ProcessStart(std::int64_t processId) {
    const std::string path = "/proc/" + std::to_string(processId) + "/stat";
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return 0;
    FileHandle file(fd);
    char buffer[1024];
    const ssize_t n = ::read(file.Get(), buffer, sizeof buffer - 1);
    if (n <= 0)
        return 0;
    const std::string_view line(buffer, std::size_t(n));
    // The name in parentheses may itself hold blanks and parentheses, so the fields are counted
    // from the last ")".
    const std::size_t close = line.rfind(')');
    if (close == std::string_view::npos)
        return 0;
    std::string_view rest = line.substr(close + 1);
    // After the name: state is field 3, start time field 22.
    for (int field = 3; field < 22; ++field) {
        // rest begins with the blank before the current field, and searching from 1 skips that
        // blank. Starting before field 3, the 19 steps end at the blank before field 22.
        const std::size_t blank = rest.find(' ', 1);
        if (blank == std::string_view::npos)
            return 0;
        rest = rest.substr(blank);
    }
    rest.remove_prefix(1);
    std::uint64_t start = 0;
    for (const char c : rest) {
        if (c < '0' || c > '9')
            break;
        start = start * 10 + std::uint64_t(c - '0');
    }
    return start;
}

// Takes exactly the form NewRecoveryToken makes: 16 characters, lowercase only.
bool IsHexToken(std::string_view token) {
    return token.size() == kTokenLength && std::all_of(token.begin(), token.end(), [](char c) {
               return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
           });
}

// lstat does not follow a link, so a link under a copy's name does not count as existing.
bool Exists(const std::string& path) {
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

} // namespace

ProcessIdentity ThisProcess() {
    ProcessIdentity me;
    me.processId = ::getpid();
    me.start = ProcessStart(me.processId);
    me.bootId = ReadBootId();
    return me;
}

bool OwnerIsAlive(const RecoveryDescription& description) {
    if (description.bootId != ReadBootId())
        return false; // an earlier boot: every process of it is gone
    // The parser has already limited the id to 1 up to the 32-bit maximum. Signal 0 delivers
    // nothing and only tests whether the process can be reached.
    const pid_t pid = pid_t(description.processId);
    // EPERM: it lives, under another user.
    if (::kill(pid, 0) != 0 && errno != EPERM)
        return false;
    // A process of that id that started at another time took the id over.
    const std::uint64_t start = ProcessStart(description.processId);
    // An unknown start time on either side counts as alive, so that a copy is not taken from a
    // program that may still run. With both known, 5000 stored against 9000 now means the id was
    // reused.
    return description.processStart == 0 || start == 0 || start == description.processStart;
}

// Relative values are passed over, as they would depend on the working directory. The empty result
// makes MakeRecoveryFolder return ENOENT.
std::string DefaultRecoveryFolder() {
    const char* state = std::getenv("XDG_STATE_HOME");
    if (state != nullptr && state[0] == '/')
        return std::string(state) + "/zolt/recovery";
    const char* home = std::getenv("HOME");
    if (home != nullptr && home[0] == '/')
        return std::string(home) + "/.local/state/zolt/recovery";
    return {};
}

int MakeRecoveryFolder(const std::string& folder) {
    if (folder.empty())
        return ENOENT;
    std::string path;
    std::size_t from = 0;
    // Makes one level at a time: "/a/b" gives an empty path, which is skipped, then "/a", then
    // "/a/b". The last round has slash at the string's end, which moves from past it and ends the
    // loop.
    while (from <= folder.size()) {
        std::size_t slash = folder.find('/', from);
        if (slash == std::string::npos)
            slash = folder.size();
        path = folder.substr(0, slash);
        from = slash + 1;
        if (path.empty())
            continue;
        // Mode 0700 applies to levels made here; those already present keep theirs.
        if (::mkdir(path.c_str(), 0700) != 0 && errno != EEXIST)
            return errno;
    }
    // EEXIST is also what mkdir reports when a plain file has the folder's name, so the kind is
    // checked at the end.
    struct stat st {};
    if (::stat(folder.c_str(), &st) != 0)
        return errno;
    return S_ISDIR(st.st_mode) ? 0 : ENOTDIR;
}

std::string NewRecoveryToken() {
    constexpr char kHex[] = "0123456789abcdef";
    std::random_device random;
    std::string token;
    while (token.size() < kTokenLength) {
        // Each draw gives 32 bits, or 8 hex digits, so two draws fill the 16 characters.
        std::uint32_t bits = random();
        for (int i = 0; i < 8 && token.size() < kTokenLength; ++i, bits >>= 4)
            token += kHex[bits & 0xF];
    }
    return token;
}

std::optional<std::string> RecoveryTokenOf(std::string_view fileName) {
    if (!fileName.ends_with(kCopySuffix))
        return std::nullopt;
    fileName.remove_suffix(kCopySuffix.size());
    if (!IsHexToken(fileName))
        return std::nullopt;
    return std::string(fileName);
}

std::string RecoveryCopyPath(const std::string& folder, const std::string& token) {
    return folder + "/" + token + std::string(kCopySuffix);
}

std::string RecoveryDescriptionPath(const std::string& folder, const std::string& token) {
    return folder + "/" + token + std::string(kDescriptionSuffix);
}

std::optional<RecoveryDescription> ReadRecoveryDescription(const std::string& path) {
    const auto text = ReadSmallFile(path, kLongestDescription);
    if (!text)
        return std::nullopt;
    return ParseRecoveryDescription(*text);
}

std::vector<RecoveryEntry> ListRecoveryCopies(const std::string& folder) {
    std::vector<RecoveryEntry> entries;
    DIR* stream = ::opendir(folder.c_str());
    if (stream == nullptr)
        return entries;
    std::vector<std::string> tokens;
    while (const dirent* entry = ::readdir(stream))
        if (auto token = RecoveryTokenOf(entry->d_name))
            tokens.push_back(std::move(*token));
    ::closedir(stream);
    // Sorting by token first, then stably by time, gives copies of equal time a fixed order
    // whatever readdir returned.
    std::sort(tokens.begin(), tokens.end());
    for (const std::string& token : tokens) {
        const std::string copy = RecoveryCopyPath(folder, token);
        if (!Exists(copy))
            continue;
        const auto description = ReadRecoveryDescription(RecoveryDescriptionPath(folder, token));
        // A copy without a readable description is left out of the list but stays on disk.
        if (!description)
            continue;
        entries.push_back({token, copy, *description, OwnerIsAlive(*description)});
    }
    std::stable_sort(entries.begin(), entries.end(), [](const auto& a, const auto& b) {
        return a.description.time < b.description.time;
    });
    return entries;
}

int WriteRecoveryCopy(const std::string& folder, const std::string& token,
                      const ObjectRegistry& registry, const Drawing& drawing,
                      const RecoveryDescription& description) {
    if (const int error = MakeRecoveryFolder(folder))
        return error;
    const std::string descriptionPath = RecoveryDescriptionPath(folder, token);
    const std::string text = FormatRecoveryDescription(description);
    // The first time, the description goes first, because a copy without one would not be listed,
    // while a description alone is merely passed over. Later the copy goes first, so if saving it
    // fails the old description still stands.
    const bool first = !Exists(descriptionPath);
    if (first)
        if (const int error = ReplaceFileContents(descriptionPath, text))
            return error;
    // Zero means success to the caller, so an error that carries no information becomes EIO.
    if (const auto error = SaveDrawingFile(RecoveryCopyPath(folder, token), registry, drawing))
        return error->code == StreamError::kShortWrite ? ENOSPC
               : error->information != 0               ? int(error->information)
                                                       : EIO;
    if (!first)
        return ReplaceFileContents(descriptionPath, text);
    return 0;
}

// The copy goes first: if only the description is left behind, ListRecoveryCopies does not see it.
// Failures, such as a file already gone, are ignored.
void RemoveRecoveryCopy(const std::string& folder, const std::string& token) {
    (void)::unlink(RecoveryCopyPath(folder, token).c_str());
    (void)::unlink(RecoveryDescriptionPath(folder, token).c_str());
}

// Closing the descriptor gives up the lock; -1 marks a claim that holds nothing.
RecoveryClaim::~RecoveryClaim() {
    if (fd_ >= 0)
        ::close(fd_);
}

RecoveryClaim::RecoveryClaim(RecoveryClaim&& other) noexcept : fd_(other.fd_) {
    other.fd_ = -1;
}

RecoveryClaim& RecoveryClaim::operator=(RecoveryClaim&& other) noexcept {
    // Without this test, assigning a claim to itself would close its own descriptor and drop the
    // lock.
    if (this != &other) {
        if (fd_ >= 0)
            ::close(fd_);
        fd_ = other.fd_;
        other.fd_ = -1;
    }
    return *this;
}

RecoveryClaim RecoveryClaim::Take(const std::string& folder, const RecoveryEntry& entry) {
    if (entry.alive)
        return {};
    const std::string path = RecoveryDescriptionPath(folder, entry.token);
    FileHandle file(::open(path.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
    // LOCK_NB returns at once when another holder has the lock, and the result is then an empty
    // claim.
    if (!file.IsOpen() || ::flock(file.Get(), LOCK_EX | LOCK_NB) != 0)
        return {};
    // Locked: it must still be the file at that name, and its owner gone.
    struct stat held {};
    struct stat named {};
    // Between open and flock another holder may have removed or replaced the file. The lock would
    // then be on a file no longer reachable by that name, so device and inode must both match.
    if (::fstat(file.Get(), &held) != 0 || ::lstat(path.c_str(), &named) != 0 ||
        held.st_ino != named.st_ino || held.st_dev != named.st_dev)
        return {};
    // Read through the locked descriptor rather than the path, so the owner checked is the one
    // named in the locked file.
    const auto text = ReadSmallFile(path, kLongestDescription, file.Get());
    const auto now = text ? ParseRecoveryDescription(*text) : std::nullopt;
    if (!now || OwnerIsAlive(*now))
        return {};
    // Release hands the descriptor to the claim, so the lock lasts as long as the claim does.
    return RecoveryClaim(file.Release());
}

} // namespace zolt
