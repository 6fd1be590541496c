#include "io/FileHandle.h"

#include <cerrno>
#include <cstdint>
#include <fcntl.h>
#include <filesystem>
#include <random>
#include <sys/stat.h>
#include <unistd.h>

namespace zolt {

FileHandle& FileHandle::operator=(FileHandle&& other) noexcept {
    if (this != &other) {
        Close();
        fd_ = other.Release();
    }
    return *this;
}

FileHandle FileHandle::OpenForReading(const std::string& path) {
    int fd;
    do {
        fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    } while (fd < 0 && errno == EINTR);
    return FileHandle(fd);
}

int FileHandle::Close() {
    if (fd_ < 0)
        return 0;
    const int result = ::close(fd_);
    fd_ = -1;
    return result == 0 ? 0 : errno;
}

namespace {

namespace fs = std::filesystem;

// Links followed before a chain counts as endless (as the system counts).
constexpr int kMostLinks = 40;

std::string DirectoryOf(const std::string& path) {
    const auto slash = path.find_last_of('/');
    if (slash == std::string::npos)
        return ".";
    if (slash == 0)
        return "/";
    return path.substr(0, slash);
}

// Follows the symbolic links at the end of path until it names something
// that is not a link, or nothing (a dangling link gives the missing file it
// points to). A relative link counts from the link's own directory. 0, or
// the errno of the failure.
int FollowLinks(std::string& path) {
    for (int hops = 0; hops <= kMostLinks; ++hops) {
        struct stat st {};
        if (::lstat(path.c_str(), &st) != 0)
            return errno == ENOENT ? 0 : errno; // a new file, or one the save cannot reach
        if (!S_ISLNK(st.st_mode))
            return 0;
        std::error_code error;
        const fs::path target = fs::read_symlink(path, error);
        if (error)
            return error.value();
        path = target.is_absolute() ? target.string()
                                    : (fs::path(DirectoryOf(path)) / target).string();
    }
    return ELOOP;
}

// 0 when the user may replace the existing file, else EACCES (or the
// system's reason). The superuser may write anything, so for it a file that
// has no write permission bit for anyone counts as read-only.
int MayReplace(const std::string& path, const struct stat& existing) {
    if (::geteuid() == 0)
        return (existing.st_mode & 0222) != 0 ? 0 : EACCES;
    return ::faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) == 0 ? 0 : errno;
}

// ".zolt-" and eight hexadecimal digits: short, whatever the target's name.
std::string TemporaryName(std::uint32_t n) {
    constexpr char kHexDigits[] = "0123456789abcdef";
    std::string name = ".zolt-";
    for (int shift = 28; shift >= 0; shift -= 4)
        name += kHexDigits[(n >> shift) & 0xF];
    return name;
}

} // namespace

int AtomicFileWriter::Open(const std::string& target) {
    Discard();
    target_ = target;
    if (const int error = FollowLinks(target_))
        return error;
    struct stat existing {};
    const bool replaces = ::stat(target_.c_str(), &existing) == 0;
    if (replaces) {
        if (const int error = MayReplace(target_, existing))
            return error;
    }
    const std::string directory = DirectoryOf(target_) + "/";
    std::random_device random;
    for (int attempt = 0; attempt < 100; ++attempt) {
        const std::string candidate = directory + TemporaryName(random());
        const int fd = ::open(candidate.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0) {
            if (errno == EEXIST || errno == EINTR)
                continue;
            return errno;
        }
        file_ = FileHandle(fd);
        temporary_ = candidate;
        if (replaces)
            (void)::fchmod(fd, existing.st_mode & 07777);
        return 0;
    }
    return EEXIST;
}

int AtomicFileWriter::Commit() {
    if (!file_.IsOpen())
        return EBADF;
    int error = 0;
    if (::fsync(file_.Get()) != 0)
        error = errno;
    const int closeError = file_.Close();
    if (error == 0)
        error = closeError;
    if (error == 0 && ::rename(temporary_.c_str(), target_.c_str()) != 0)
        error = errno;
    if (error != 0) {
        Discard();
        return error;
    }
    temporary_.clear();
    // Make the rename itself last; a directory that cannot be synced is
    // no reason to call the save failed.
    FileHandle directory(::open(DirectoryOf(target_).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (directory.IsOpen())
        (void)::fsync(directory.Get());
    return 0;
}

void AtomicFileWriter::Discard() {
    file_.Close();
    if (!temporary_.empty()) {
        ::unlink(temporary_.c_str());
        temporary_.clear();
    }
}

} // namespace zolt
