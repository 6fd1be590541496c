#pragma once

#include <optional>
#include <string>

namespace zolt {

class DrawingEditor;
class OpeningPaint;
class Window;

// The File commands of one drawing: Open, Save, Save as and the two
// PostScript saves. The editor's file state keeps the drawing file name, the
// PostScript file name and whether each has been chosen yet.
class FileCommands {
public:
    explicit FileCommands(DrawingEditor& editor) : editor_(editor) {}

    void Open();
    // Each save answers whether the drawing reached its file.
    bool Save();
    bool SaveAs();
    bool SavePostScript();
    bool SaveAsPostScript();

    // Loads the file into the drawing: what could be read stays in the
    // drawing, a stream error is shown once, the drawing takes the name.
    void Load(const std::string& path);

private:
    bool WriteDrawing(const std::string& path);
    bool ExportPostScript();
    bool MayOverwrite(const std::string& path);
    // Fits the scroll range and shows the opening paint, or invalidates
    // the window when it does not stand.
    void FitScrollRangeToDrawing(OpeningPaint& opening);
    Window* Owner();

    DrawingEditor& editor_;
};

} // namespace zolt
