#pragma once

// Things a path may name that are not regular files, made in a test's own
// directory, and a tiny file system that fills up at once.

#include <filesystem>
#include <string>
#include <sys/mount.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

namespace zolt::iotest {

inline bool MakeFifo(const std::string& path) {
    return ::mkfifo(path.c_str(), 0666) == 0;
}

// The system's endless zero device, as a node of our own (the superuser's).
inline bool MakeZeroDevice(const std::string& path) {
    return ::mknod(path.c_str(), S_IFCHR | 0666, ::makedev(1, 5)) == 0;
}

inline bool MakeFolder(const std::string& path) {
    return ::mkdir(path.c_str(), 0777) == 0;
}

// A socket file, which stays once the socket is closed.
inline bool MakeSocket(const std::string& path) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (path.size() >= sizeof address.sun_path)
        return false;
    path.copy(address.sun_path, path.size());
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    if (fd < 0)
        return false;
    const bool bound = ::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    ::close(fd);
    return bound;
}

// A symbolic link to a zero device beside it.
inline bool MakeLinkToDevice(const std::string& path) {
    return MakeZeroDevice(path + ".device") &&
           ::symlink((std::filesystem::path(path).filename().string() + ".device").c_str(),
                     path.c_str()) == 0;
}

// What kind of thing the path itself names (S_IFREG, S_IFIFO ...); 0 for
// nothing.
inline unsigned KindAt(const std::string& path) {
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0 ? unsigned(st.st_mode & S_IFMT) : 0u;
}

// A tmpfs of one page mounted on a fresh folder at path, unmounted when the
// object goes; mounting needs the superuser, so check Mounted().
class TinyDisk {
public:
    explicit TinyDisk(std::filesystem::path path) : path_(std::move(path)) {
        std::filesystem::create_directory(path_);
        mounted_ = ::mount("tmpfs", path_.c_str(), "tmpfs", 0, "size=4k") == 0;
    }
    ~TinyDisk() {
        if (mounted_)
            ::umount2(path_.c_str(), MNT_DETACH);
    }
    TinyDisk(const TinyDisk&) = delete;
    TinyDisk& operator=(const TinyDisk&) = delete;

    bool Mounted() const { return mounted_; }
    std::string File(const std::string& name) const { return (path_ / name).string(); }
    const std::filesystem::path& Path() const { return path_; }

private:
    std::filesystem::path path_;
    bool mounted_ = false;
};

} // namespace zolt::iotest
