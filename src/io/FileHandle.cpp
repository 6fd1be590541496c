#include "io/FileHandle.h"

#include "io/FileReasons.h"
#include "io/SaveTemporaries.h"

#include <cerrno>
#include <fcntl.h>
#include <filesystem>
#include <random>
#include <sys/file.h>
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

FileHandle FileHandle::OpenForReading(const std::string& path, int& reason) {
    // Looked at before it is opened, so that no device is even opened; and
    // again once open, in case the path changed in between. Opening without
    // waiting keeps a pipe without a writer from holding the program there.
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) {
        reason = errno;
        return {};
    }
    if ((reason = NotRegularFileReason(st.st_mode)) != 0)
        return {};
    int fd;
    do {
        fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    } while (fd < 0 && errno == EINTR);
    if (fd < 0) {
        reason = errno;
        return {};
    }
    FileHandle file(fd);
    if (::fstat(fd, &st) != 0) {
        reason = errno;
        return {};
    }
    if ((reason = NotRegularFileReason(st.st_mode)) != 0)
        return {};
    // A regular file never waits; reading goes on in the usual way.
    const int flags = ::fcntl(fd, F_GETFL);
    if (flags >= 0)
        (void)::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
    return file;
}

int FileHandle::Close() {
    if (fd_ < 0)
        return 0;
    const int result = ::close(fd_);
    fd_ = -1;
    return result == 0 ? 0 : errno;
}

bool IsSameFile(const std::string& a, const std::string& b) {
    struct stat first {};
    struct stat second {};
    return ::stat(a.c_str(), &first) == 0 && ::stat(b.c_str(), &second) == 0 &&
           first.st_dev == second.st_dev && first.st_ino == second.st_ino;
}

int WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        const ssize_t put = ::write(fd, bytes.data(), bytes.size());
        if (put < 0) {
            if (errno == EINTR)
                continue;
            return errno;
        }
        if (put == 0)
            return ENOSPC;
        bytes.remove_prefix(std::size_t(put));
    }
    return 0;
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

// 0 when the user may replace the existing file, else the reason. Only a
// regular file is ever replaced. The superuser may write anything, so for
// it a file that has no write permission bit for anyone counts as
// read-only.
int MayReplace(const std::string& path, const struct stat& existing) {
    if (const int reason = NotRegularFileReason(existing.st_mode))
        return reason;
    if (::geteuid() == 0)
        return (existing.st_mode & 0222) != 0 ? 0 : EACCES;
    return ::faccessat(AT_FDCWD, path.c_str(), W_OK, AT_EACCESS) == 0 ? 0 : errno;
}

// A fresh save temporary's path in directory (ending in '/').
std::string TemporaryPathIn(const std::string& directory) {
    std::random_device random;
    return directory + SaveTemporaryName(long(::getpid()), random());
}

// Tries a name so often before giving up on finding a free one.
constexpr int kNameAttempts = 100;

} // namespace

int AtomicFileWriter::Open(const std::string& target) {
    Discard();
    target_ = target;
    if (const int error = FollowLinks(target_))
        return error;
    struct stat existing {};
    const bool replaces = ::stat(target_.c_str(), &existing) == 0;
    if (replaces) {
        if (const int reason = MayReplace(target_, existing))
            return reason;
    }
    const std::string directory = DirectoryOf(target_);
    RemoveStaleSaveTemporaries(directory);
    if (const int error = CreateTemporary(directory))
        return error;
    if (replaces)
        (void)::fchmod(file_.Get(), existing.st_mode & 07777);
    return 0;
}

int AtomicFileWriter::CreateTemporary(const std::string& directory) {
    const int fd = ::open(directory.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666);
    if (fd < 0)
        return CreateNamedTemporary(directory); // a file system without unnamed files
    file_ = FileHandle(fd);
    // The lock goes with the file to the name it gets at Commit.
    (void)::flock(fd, LOCK_EX);
    return 0;
}

int AtomicFileWriter::CreateNamedTemporary(const std::string& directory) {
    for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
        const std::string candidate = TemporaryPathIn(directory + "/");
        const int fd = ::open(candidate.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd < 0) {
            if (errno == EEXIST || errno == EINTR)
                continue;
            return errno;
        }
        file_ = FileHandle(fd);
        temporary_ = candidate;
        (void)::flock(fd, LOCK_EX); // ours while this process lives
        return 0;
    }
    return EEXIST;
}

int AtomicFileWriter::NameTemporary() {
    const std::string directory = DirectoryOf(target_) + "/";
    const std::string self = "/proc/self/fd/" + std::to_string(file_.Get());
    for (int attempt = 0; attempt < kNameAttempts; ++attempt) {
        const std::string candidate = TemporaryPathIn(directory);
        int result =
            ::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, candidate.c_str(), AT_SYMLINK_FOLLOW);
        if (result != 0 && errno == ENOENT) // no /proc: the superuser's way
            result = ::linkat(file_.Get(), "", AT_FDCWD, candidate.c_str(), AT_EMPTY_PATH);
        if (result == 0) {
            temporary_ = candidate;
            return 0;
        }
        if (errno != EEXIST && errno != EINTR)
            return errno;
    }
    return EEXIST;
}

int AtomicFileWriter::Commit() {
    if (!file_.IsOpen())
        return EBADF;
    int error = 0;
    if (::fsync(file_.Get()) != 0)
        error = errno;
    if (error == 0 && temporary_.empty())
        error = NameTemporary();
    if (error == 0 && ::rename(temporary_.c_str(), target_.c_str()) != 0)
        error = errno;
    if (error != 0) {
        Discard();
        return error;
    }
    temporary_.clear();
    // Closed only now: the lock keeps the temporary name ours until it is
    // gone. The contents are on disk already.
    (void)file_.Close();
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

int ReplaceFileContents(const std::string& path, std::string_view bytes) {
    AtomicFileWriter file;
    int error = file.Open(path);
    if (error == 0)
        error = WriteAll(file.Descriptor(), bytes);
    if (error == 0)
        error = file.Commit();
    return error;
}

} // namespace zolt
