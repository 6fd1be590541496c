#pragma once

#include <string>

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

    // Opens for reading only; an invalid handle (and errno set) on failure.
    static FileHandle OpenForReading(const std::string& path);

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

// Replaces a file without ever leaving it half written: the new contents go
// to a temporary file in the same directory, which Commit flushes to disk
// and renames over the target. A writer that is not committed removes its
// temporary file and leaves the target as it was.
//
// A target that is a symbolic link (or a chain of them) stands for the file
// it points to: that file is replaced, in its own directory, and the links
// stay; a dangling link creates the file it points to.
class AtomicFileWriter {
public:
    AtomicFileWriter() = default;
    ~AtomicFileWriter() { Discard(); }
    AtomicFileWriter(const AtomicFileWriter&) = delete;
    AtomicFileWriter& operator=(const AtomicFileWriter&) = delete;

    // Creates the temporary file; 0, or the errno of the failure: EACCES
    // when the user may not write the existing file (for the superuser: the
    // file has no write permission bit at all), ELOOP for links that never
    // end in a file. The new file gets the permissions of the file it
    // replaces (or the usual ones for a new file). The temporary file's name
    // is short whatever the target's, so the longest names save too.
    int Open(const std::string& target);
    int Descriptor() const { return file_.Get(); }

    // Syncs, closes and renames over the target; 0, or the errno of the
    // failure (the temporary file is then removed).
    int Commit();
    // Removes the temporary file (nothing when committed).
    void Discard();

private:
    FileHandle file_;
    std::string target_; // the file Commit replaces: the target with its links followed
    std::string temporary_;
};

} // namespace zolt
