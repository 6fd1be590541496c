#pragma once

#include "editor/EditorRecords.h"
#include "shell20/options/OptionsRecord.h"

#include <vector>

namespace zolt {

class DrawingWindow;
class Window;

// Command 750, Options: runs the OPTIONS dialog over the frame and, on OK,
// gives the selected objects of the active drawing window their display
// step and frame-only flag, updates the working settings, gives every
// drawing window the background colour, and repaints as the change needs.
// Without drawing windows only the record and the working settings change
// (windows opened later take the background from them).
class OptionsCommand {
public:
    explicit OptionsCommand(EditorRecords& records);

    void Run(const Window* owner, const std::vector<DrawingWindow*>& windows,
             DrawingWindow* active);

    const OptionsRecord& Record() const { return record_; }

private:
    EditorRecords& records_;
    OptionsRecord record_;
};

} // namespace zolt
