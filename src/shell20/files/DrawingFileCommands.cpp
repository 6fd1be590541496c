/*
 * Carries out the file commands of one drawing window: it asks for names, reads or writes the
 * drawing, and then updates the window's names and flags. Save and SavePostScript go straight to
 * the known file, or turn into their Save As forms while the matching untitled flag is set. Both
 * drawing saves end in WriteDrawing and both PostScript saves in ExportPostScript, which clear
 * that flag only after the file was written. Load sets the same names and flags from the file it
 * read.
 */
#include "shell20/files/DrawingFileCommands.h"

#include "io/DrawingFile.h"
#include "io/EpsExport.h"
#include "io/FileNames.h"
#include "io/StreamErrorMessage.h"
#include "resources/CommandIds20.h"
#include "resources/Strings20.h"
#include "shell20/window/DrawingWindow.h"
#include "shell20/window/WaitCursor.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <system_error>

namespace zolt {

namespace {

constexpr const char* kDrawingMask = "*.ZLD";
constexpr const char* kPostScriptMask = "*.EPS";

// The scroll range that shows a drawing reaching right and bottom: the
// extent in units of 50 pixels, held so the scroll offset stays a 16-bit
// pixel value.
std::int32_t ScrollUnitsFor(double extent) {
    // Integer division rounds down: with units of 50 pixels this is 655, and 655 x 50 = 32750
    // still fits 16 bits, while 656 x 50 = 32800 would not.
    constexpr std::int32_t kMostUnits = 32767 / kScrollUnit;
    const double units = RoundHalfEven(extent / kScrollUnit);
    // Written as a negated comparison so that a NaN extent gives 0 too, along with zero and
    // negative ones.
    if (!(units > 0.0))
        return 0;
    // The limit is applied while the value is still a double, since converting one too large for
    // the integer type is undefined. An extent of 1234 gives 24.68, so 25 units; 40000 gives 800,
    // held to 655.
    return units > kMostUnits ? kMostUnits : std::int32_t(units);
}

} // namespace

// True means the id was recognised, not that the command succeeded: a cancelled dialog or a failed
// save still answers true.
bool DrawingFileCommands::Command(int id) {
    using namespace commands;
    switch (id) {
    case kOpen:
        Open();
        return true;
    case kSave:
        Save();
        return true;
    case kSaveAs:
        SaveAs();
        return true;
    case kSavePostScript:
        SavePostScript();
        return true;
    case kSaveAsPostScript:
        SaveAsPostScript();
        return true;
    default:
        return false;
    }
}

// Loading replaces the window's drawing, so the window is asked first whether the present one may
// go; a refusal ends the command before a dialog appears.
void DrawingFileCommands::Open() {
    if (!window_.MayClose())
        return;
    Desktop& desktop = window_.Records().desktop;
    const std::optional<std::string> path =
        desktop.AskOpenFileName(&window_.GetWindow(), {kDrawingMask, kDrawingMask, "ZLD", "Open"});
    if (!path)
        return;
    window_.GrayUndo();
    Load(*path);
    window_.Frame().UpdateMenus();
}

// Also works before the window is attached: the wait cursor then gets a null window, and the title
// and the scroll range are left alone.
void DrawingFileCommands::Load(const std::string& path) {
    Window* window = window_.IsAttached() ? &window_.GetWindow() : nullptr;
    WaitCursor wait(window);
    // The undo copies belong to the drawing about to be replaced, so they go before the new one is
    // read.
    window_.EmptyUndoCopies();
    const std::optional<StreamError> error =
        LoadDrawingFile(path, window_.Records().registry, window_.Drawing());
    StreamErrorReporter(window_.Records().desktop, ProgramEdition::Zolt20, path).Report(error);

    // The names are taken even when reading failed; the untitled flag set below is what tells the
    // two cases apart.
    window_.SetFileName(path);
    window_.SetEpsFileName(PostScriptPathFor(path));
    window_.MarkUnmodified();
    // A drawing that could not be read whole keeps asking for a name, so a
    // plain Save cannot overwrite the damaged file with the part that was
    // read.
    window_.SetUntitled(error.has_value());
    // The derived PostScript name counts as chosen, so SavePostScript after a load exports without
    // asking.
    window_.SetEpsUntitled(false);
    if (window != nullptr)
        window->SetTitle(path);
    FitScrollRangeToDrawing();
}

void DrawingFileCommands::FitScrollRangeToDrawing() {
    if (!window_.IsAttached())
        return;
    // The whole drawing is measured, not just the selected objects. Only the right and bottom
    // edges matter, as the range starts at 0.
    const RealRect extent = window_.SelectionBounds(/*all=*/true);
    Window& window = window_.GetWindow();
    window.SetScrollRange({ScrollUnitsFor(extent.right), ScrollUnitsFor(extent.bottom)});
    window.InvalidateAll(true);
}

bool DrawingFileCommands::Save() {
    if (window_.IsUntitled())
        return SaveAs();
    return WriteDrawing(window_.FileName());
}

// The name, title and flags change only once the file is written, so after a failure the window
// still stands for its former file. SaveAs relies on the answer before it touches the PostScript
// name.
bool DrawingFileCommands::WriteDrawing(const std::string& path) {
    WaitCursor wait(&window_.GetWindow());
    const std::optional<StreamError> error =
        SaveDrawingFile(path, window_.Records().registry, window_.Drawing());
    if (error) {
        // The previous file is intact and the drawing stays modified.
        StreamErrorReporter(window_.Records().desktop, ProgramEdition::Zolt20, path).Report(error);
        return false;
    }
    window_.SetFileName(path);
    window_.GetWindow().SetTitle(path);
    window_.SetUntitled(false);
    window_.MarkUnmodified();
    return true;
}

bool DrawingFileCommands::MayOverwrite(const std::string& path) {
    // The name the dialog gives is a full path: it is looked for there and
    // nowhere else.
    std::error_code ignored;
    // The overload with an error code reports a failed lookup there instead of throwing.
    if (!std::filesystem::exists(path, ignored))
        return true;
    return window_.Records().desktop.ShowMessage(&window_.GetWindow(), texts::kOverwriteQuestion,
                                                 texts::kProgramName, MessageButtons::YesNo,
                                                 MessageIcon::Stop) == MessageAnswer::Yes;
}

// Cancelling the dialog, declining to overwrite and failing to write all answer false and leave
// both names as they were.
bool DrawingFileCommands::SaveAs() {
    const bool untitled = window_.IsUntitled();
    const std::optional<std::string> path = window_.Records().desktop.AskSaveFileName(
        &window_.GetWindow(),
        {untitled ? std::string() : window_.FileName(), kDrawingMask, "ZLD", "Save As"});
    if (!path || !MayOverwrite(*path))
        return false;
    if (!WriteDrawing(*path))
        return false;
    // Only the name follows the new path. The PostScript untitled flag stays as it is, so a name
    // not yet chosen is still asked for.
    window_.SetEpsFileName(PostScriptPathFor(*path));
    return true;
}

bool DrawingFileCommands::SavePostScript() {
    if (window_.IsEpsUntitled())
        return SaveAsPostScript();
    return ExportPostScript();
}

bool DrawingFileCommands::SaveAsPostScript() {
    const bool untitled = window_.IsEpsUntitled();
    const std::optional<std::string> path = window_.Records().desktop.AskSaveFileName(
        &window_.GetWindow(), {untitled ? std::string() : window_.EpsFileName(), kPostScriptMask,
                               "EPS", "Save As (PostScript format)"});
    if (!path)
        return false;
    // Set before the export, which takes its path from the window. If the export fails the name
    // stays, but an untitled flag that was set remains set, so the next PostScript save asks
    // again.
    window_.SetEpsFileName(*path);
    return ExportPostScript();
}

bool DrawingFileCommands::ExportPostScript() {
    Desktop& desktop = window_.Records().desktop;
    WaitCursor wait(&window_.GetWindow());
    const EpsResult result =
        ExportEps(window_.Drawing(), window_.EpsFileName(), desktop.GetClock().Today());
    if (!result.Ok()) {
        desktop.ShowMessage(&window_.GetWindow(), result.MessageText(), kEpsMessageCaption,
                            MessageButtons::Ok, MessageIcon::Exclamation);
        return false;
    }
    window_.SetEpsUntitled(false);
    return true;
}

} // namespace zolt
