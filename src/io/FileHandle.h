#pragma once

#include <string>
#include <string_view>

namespace zolt {

// An open file descriptor, closed when the handle goes.
class FileHandle {
public:
    FileHandle() = default;
    explicit FileHandle(int fd) : fd_(fd) {}
    ~FileHandle() { Close(); }
    FileHandle(FileHandle&& other) noexcept : fd_(other.Release()) {}
    FileHandle& operator=(FileHandle&& other) noexcept;
    FileHandle(const FileHandle&) = delete;
    FileHandle& operator=(const FileHandle&) = delete;

    // Opens a regular file for reading only, without ever waiting: a path
    // that names a pipe, a device, a socket or a folder is refused (one of
    // the reasons of io/FileReasons.h), so that a pipe without a writer
    // cannot hold the program and a device cannot feed it without end. An
    // invalid handle and the reason on failure; reason 0 on success.
    static FileHandle OpenForReading(const std::string& path, int& reason);

    bool IsOpen() const { return fd_ >= 0; }
    int Get() const { return fd_; }
    int Release() {
        const int fd = fd_;
        fd_ = -1;
        return fd;
    }
    // 0, or the errno of a failed close.
    int Close();

private:
    int fd_ = -1;
};

// Whether the two paths name one and the same existing file, after every
// symbolic link is followed (the same device and inode).
bool IsSameFile(const std::string& a, const std::string& b);

// Writes every byte to the descriptor; 0, or the errno of the failure.
int WriteAll(int fd, std::string_view bytes);

// Replaces a file without ever leaving it half written: the new contents go
// to a temporary file in the same directory, which Commit flushes to disk
// and renames over the target. A writer that is not committed leaves the
// target as it was and no temporary file behind. Where the file system
// allows it the temporary file has no name until Commit, so a save killed
// part way leaves nothing at all; elsewhere it is a named save temporary
// (io/SaveTemporaries.h), which later saves into that directory remove once
// its process is gone. Opening a writer also removes such leftovers.
//
// A target that is a symbolic link (or a chain of them) stands for the file
// it points to: that file is replaced, in its own directory, and the links
// stay; a dangling link creates the file it points to. A target that exists
// and is not a regular file (a device, a pipe, a socket, a folder) is
// refused and never replaced.
class AtomicFileWriter {
public:
    AtomicFileWriter() = default;
    ~AtomicFileWriter() { Discard(); }
    AtomicFileWriter(const AtomicFileWriter&) = delete;
    AtomicFileWriter& operator=(const AtomicFileWriter&) = delete;

    // Creates the temporary file; 0, or the reason of the failure: EACCES
    // when the user may not write the existing file (for the superuser: the
    // file has no write permission bit at all), ELOOP for links that never
    // end in a file, one of the reasons of io/FileReasons.h for a target
    // that is not a regular file. The new file gets the permissions of the
    // file it replaces (or the usual ones for a new file).
    int Open(const std::string& target);
    int Descriptor() const { return file_.Get(); }

    // Syncs, names and renames the temporary file over the target; 0, or
    // the errno of the failure (the temporary file is then removed).
    int Commit();
    // Drops the temporary file (nothing when committed).
    void Discard();

private:
    int CreateTemporary(const std::string& directory);
    int CreateNamedTemporary(const std::string& directory);
    int NameTemporary();

    FileHandle file_;
    std::string target_;    // the file Commit replaces: the target with its links followed
    std::string temporary_; // the temporary file's name, once it has one
};

// Replaces the file at path with bytes through an AtomicFileWriter; 0, or
// the reason of the failure (the previous file then stays as it was).
int ReplaceFileContents(const std::string& path, std::string_view bytes);

} // namespace zolt
