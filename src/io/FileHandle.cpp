#include "io/FileHandle.h"

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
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

std::string DirectoryOf(const std::string& path) {
    const auto slash = path.find_last_of('/');
    if (slash == std::string::npos)
        return ".";
    if (slash == 0)
        return "/";
    return path.substr(0, slash);
}

} // namespace

int AtomicFileWriter::Open(const std::string& target) {
    Discard();
    target_ = target;
    struct stat existing {};
    const bool replaces = ::stat(target.c_str(), &existing) == 0;
    for (int attempt = 0; attempt < 100; ++attempt) {
        char suffix[48];
        std::snprintf(suffix, sizeof suffix, ".~%ld-%d.tmp", long(::getpid()), attempt);
        const std::string candidate = target + suffix;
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
