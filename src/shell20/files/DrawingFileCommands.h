#pragma once

#include <optional>
#include <string>

namespace zolt {

class DrawingWindow;
struct FileDialogRequest;

// The File commands of one drawing window: Open, Save, Save as and the two
// PostScript saves. The window keeps the drawing file name and the
// PostScript file name; the program-wide untitled flags say whether they
// have been chosen yet.
class DrawingFileCommands {
public:
    explicit DrawingFileCommands(DrawingWindow& window) : window_(window) {}

    // Runs a File command; false for any other id.
    bool Command(int id);

    void Open();
    // Each save answers whether the drawing reached its file.
    bool Save();
    bool SaveAs();
    bool SavePostScript();
    bool SaveAsPostScript();

    // Loads the file into the window: what could be read stays in the
    // drawing, a stream error is shown once, the window takes the name.
    void Load(const std::string& path);

private:
    bool WriteDrawing(const std::string& path);
    bool ExportPostScript();
    bool MayOverwrite(const std::string& path);
    void FitScrollRangeToDrawing();

    DrawingWindow& window_;
};

} // namespace zolt
