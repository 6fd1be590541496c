#include "editor/commands/FileCommands.h"

#include "editor/DrawingEditor.h"
#include "editor/WaitCursor.h"
#include "editor/commands/EditorCommands.h"
#include "editor/painting/OpeningPaint.h"
#include "io/DrawingFile.h"
#include "io/EpsExport.h"
#include "io/FileNames.h"
#include "io/StreamErrorMessage.h"
#include "resources/CommandIds.h"
#include "resources/SharedStrings.h"

#include <filesystem>
#include <system_error>
#include <utility>

namespace zolt {

namespace {

constexpr const char* kDrawingMask = "*.ZLD";
constexpr const char* kPostScriptMask = "*.EPS";

// The scroll range that shows a drawing reaching right and bottom: the
// extent in units of 50 pixels, held so the scroll offset stays a 16-bit
// pixel value.
std::int32_t ScrollUnitsFor(double extent) {
    constexpr std::int32_t kMostUnits = 32767 / kScrollUnit;
    const double units = RoundHalfEven(extent / kScrollUnit);
    if (!(units > 0.0))
        return 0;
    return units > kMostUnits ? kMostUnits : std::int32_t(units);
}

} // namespace

Window* FileCommands::Owner() {
    return editor_.HostWindow();
}

void FileCommands::Open() {
    if (!editor_.MayClose())
        return;
    const std::optional<std::string> path =
        editor_.GetDesktop().AskOpenFileName(Owner(), {kDrawingMask, kDrawingMask, "ZLD", "Open"});
    if (!path)
        return;
    editor_.Undo().Gray();
    Load(*path);
    editor_.Host().UpdateMenus();
}

void FileCommands::Load(const std::string& path) {
    WaitCursor wait(Owner());
    // An opened drawing starts without a history.
    if (editor_.Undo().KeepsHistory())
        editor_.Undo().Forget();
    else
        editor_.EmptyUndoCopies();
    // The window's first paint is made on its paint threads while the file
    // is read, where it can be; otherwise each stroke's quadrilaterals are
    // made there while the strokes after it are read, so that the first
    // paint finds them made.
    Window* screen = editor_.ScreenWindow();
    OpeningPaint opening(editor_);
    bool aside = false;
    const auto kept = [screen, &opening, &aside](DrawingObject& object) {
        if (opening.Add(object) || object.GetMarks() == nullptr)
            return;
        aside = screen->PrepareAside([&object] { object.PreparePaint(); }) || aside;
    };
    const std::optional<StreamError> error =
        LoadDrawingFile(path, editor_.Records().registry, editor_.Drawing(),
                        screen ? ObjectKept(kept) : ObjectKept());
    if (error)
        opening.Abandon(); // never shown: the normal paint follows the message
    if (aside) {
        // A quick read leaves strokes the threads have not come to yet:
        // this thread makes those meanwhile (each is made once, by whoever
        // comes first).
        for (const DrawingObject& object : std::as_const(editor_.Drawing()))
            object.PreparePaint();
    }
    if (screen)
        screen->FinishPreparing();
    StreamErrorReporter(editor_.GetDesktop(), editor_.Host().Edition().edition, path).Report(error);

    if (error) {
        // The drawing belongs to no file: what was read of it (if anything)
        // is saved only under a name the user chooses, never over the file
        // that failed, nor over a PostScript file beside it.
        editor_.ForgetCurrentFile();
    } else {
        FileState& file = editor_.File();
        editor_.SetCurrentFile(path);
        file.epsFileName = PostScriptPathFor(path);
        file.epsUntitled = false;
        file.modified = false;
    }
    FitScrollRangeToDrawing(opening);
}

void FileCommands::FitScrollRangeToDrawing(OpeningPaint& opening) {
    Window* window = Owner();
    if (window == nullptr)
        return;
    const RealRect extent = editor_.SelectionBounds(/*all=*/true);
    window->SetScrollRange({ScrollUnitsFor(extent.right), ScrollUnitsFor(extent.bottom)});
    // The paint made while reading is shown once the range is set, which
    // at the origin moves nothing.
    if (!opening.Show())
        window->InvalidateAll(true);
}

bool FileCommands::Save() {
    if (editor_.File().untitled)
        return SaveAs();
    return WriteDrawing(editor_.File().fileName);
}

bool FileCommands::WriteDrawing(const std::string& path) {
    WaitCursor wait(Owner());
    const std::optional<StreamError> error =
        SaveDrawingFile(path, editor_.Records().registry, editor_.Drawing());
    if (error) {
        // The previous file is intact and the drawing stays modified.
        StreamErrorReporter(editor_.GetDesktop(), editor_.Host().Edition().edition, path)
            .Report(error);
        return false;
    }
    editor_.SetCurrentFile(path);
    editor_.File().modified = false;
    return true;
}

bool FileCommands::MayOverwrite(const std::string& path) {
    // The name the dialog gives is a full path: it is looked for there and
    // nowhere else. Something there that is not a file (a device, a pipe, a
    // folder) is never replaced: the save refuses it with its own message,
    // without asking first.
    std::error_code ignored;
    const std::filesystem::file_status status = std::filesystem::status(path, ignored);
    if (!std::filesystem::exists(status) || !std::filesystem::is_regular_file(status))
        return true;
    return editor_.GetDesktop().ShowMessage(Owner(), texts::kOverwriteQuestion, texts::kProgramName,
                                            MessageButtons::YesNo,
                                            MessageIcon::Stop) == MessageAnswer::Yes;
}

bool FileCommands::SaveAs() {
    const FileState& file = editor_.File();
    const std::optional<std::string> path = editor_.GetDesktop().AskSaveFileName(
        Owner(), {file.untitled ? std::string() : file.fileName, kDrawingMask, "ZLD", "Save As"});
    if (!path || !MayOverwrite(*path))
        return false;
    if (!WriteDrawing(*path))
        return false;
    editor_.File().epsFileName = PostScriptPathFor(*path);
    return true;
}

bool FileCommands::SavePostScript() {
    if (editor_.File().epsUntitled)
        return SaveAsPostScript();
    return ExportPostScript();
}

bool FileCommands::SaveAsPostScript() {
    // The name offered is the one chosen last, or the one derived from the
    // drawing's file name after Open or Save as.
    const FileState& file = editor_.File();
    const std::optional<std::string> path = editor_.GetDesktop().AskSaveFileName(
        Owner(), {file.epsFileName, kPostScriptMask, "EPS", "Save As (PostScript format)"});
    if (!path)
        return false;
    editor_.File().epsFileName = *path;
    return ExportPostScript();
}

bool FileCommands::ExportPostScript() {
    Desktop& desktop = editor_.GetDesktop();
    WaitCursor wait(Owner());
    const EpsResult result =
        ExportEps(editor_.Drawing(), editor_.File().epsFileName, desktop.GetClock().Today());
    if (!result.Ok()) {
        desktop.ShowMessage(Owner(), result.MessageText(), kEpsMessageCaption, MessageButtons::Ok,
                            MessageIcon::Exclamation);
        return false;
    }
    editor_.File().epsUntitled = false;
    return true;
}

} // namespace zolt

namespace zolt {

void RegisterFileCommands(CommandTable& table, int openId) {
    using namespace commands;
    // Open replaces the drawing a pending mode works on; the saves leave it.
    table.Register(
        openId,
        {[](DrawingEditor& editor) { editor.Files().Open(); }, {}, WhileModePending::Waits});
    table.Register(kSave, {[](DrawingEditor& editor) { editor.Files().Save(); }, HoldsObjects});
    table.Register(kSaveAs, {[](DrawingEditor& editor) { editor.Files().SaveAs(); }, HoldsObjects});
    table.Register(kSavePostScript,
                   {[](DrawingEditor& editor) { editor.Files().SavePostScript(); }, HoldsObjects});
    table.Register(
        kSaveAsPostScript,
        {[](DrawingEditor& editor) { editor.Files().SaveAsPostScript(); }, HoldsObjects});
}

} // namespace zolt
