#pragma once

#include <string>

namespace zolt {

// Which files a drawing belongs to: its drawing file and its PostScript
// file, whether each has been named yet, and whether the drawing changed
// since it was last loaded or saved.
struct FileState {
    std::string fileName;
    std::string epsFileName;
    bool untitled = true;    // no drawing file name yet
    bool epsUntitled = true; // no PostScript file name yet
    bool modified = false;
};

} // namespace zolt
