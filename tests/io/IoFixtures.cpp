/*
 * Creates a uniquely named directory under the system's temporary path and lists a directory's
 * entries in sorted order.
 */
#include "IoFixtures.h"

#include <algorithm>
#include <cstdlib>
#include <unistd.h>

namespace zolt::iotest {

ScratchDirectory::ScratchDirectory() {
    std::string pattern = (std::filesystem::temp_directory_path() / "zolt-io-XXXXXX").string();
    // mkdtemp replaces the X's inside pattern itself, so afterwards pattern holds the real path.
    if (!::mkdtemp(pattern.data()))
        std::abort();
    path_ = pattern;
}

std::vector<std::string> ScratchDirectory::NamesIn(const std::filesystem::path& directory) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(directory))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

} // namespace zolt::iotest
