#pragma once

#include "editor/WorkingOptions.h"

#include <cstdint>

namespace zolt {

class Desktop;
class Window;

// The 1.5 edition's OPTIONS record: the grid of all objects and the screen
// refresh of the selected brush strokes.
struct Options15Record {
    std::int32_t gridSpacing = 20;
    std::int16_t gridVisible = 0;
    std::int16_t dragSnap = 0;
    std::int32_t displayStep = 1;
    std::int16_t frameOnly = 0;
};

// The dialog over owner; true on OK (the record then holds the entries).
bool RunOptions15Dialog(Desktop& desktop, const Window* owner, Options15Record& record);

// The grid settings the record gives the working options.
void ApplyOptions15(const Options15Record& record, WorkingOptions& working);

} // namespace zolt
