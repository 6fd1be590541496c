// Export as SVG (110), PNG (111) and PDF (112) of the File menu: the whole
// drawing, or its selected objects, to a file other programs read. The
// drawing is not changed and not marked modified.
#include "editor/DrawingEditor.h"
#include "editor/WaitCursor.h"
#include "editor/commands/EditorCommands.h"
#include "io/export/PictureExport.h"
#include "io/export/SvgExport.h"
#include "model/CheckedDialog.h"
#include "model/TransferBinding.h"
#include "platform/Desktop.h"
#include "platform/Window.h"
#include "resources/CommandIds.h"
#include "resources/ExportDialog.h"
#include "resources/SharedStrings.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <system_error>

namespace zolt {

namespace {

// What EXPORT edits: kept for the whole run, shared by every drawing
// window and all three exports.
// The PNG scale the dialog takes, in percent.
constexpr std::int32_t kLeastScalePercent = 1;
constexpr std::int32_t kMostScalePercent = 3200;

struct ExportRecord {
    bool selectedOnly = false;
    std::int32_t scalePercent = 100;
    bool transparent = false;
};

struct FormatTexts {
    ExportFormat format;
    const char* mask;      // "*.SVG"
    const char* extension; // "SVG"
    const char* title;     // of the file name dialog
};

constexpr FormatTexts kSvg{ExportFormat::Svg, "*.SVG", "SVG", "Export as SVG"};
constexpr FormatTexts kPng{ExportFormat::Png, "*.PNG", "PNG", "Export as PNG"};
constexpr FormatTexts kPdf{ExportFormat::Pdf, "*.PDF", "PDF", "Export as PDF"};

// The scale and the background are the PNG's alone: grayed for the others.
class GrayPngOnly final : public DialogBehaviour {
public:
    explicit GrayPngOnly(bool png) : png_(png) {}
    void Run(DialogControls& controls) override {
        controls.Enable(exportdialog::kScale, png_);
        controls.Enable(exportdialog::kTransparent, png_);
    }

private:
    bool png_;
};

// The file first offered: the drawing's own name with the format's
// extension, or only the mask while the drawing has no name.
std::string SuggestedName(const FileState& file, const FormatTexts& texts) {
    if (file.untitled || file.fileName.empty())
        return texts.mask;
    return std::filesystem::path(file.fileName)
        .replace_extension(std::string(".") + texts.extension)
        .string();
}

// The name the user gives, once a file already there may be replaced;
// nothing on Cancel or No. Something there that is not a file is refused by
// the write itself, with its reason, without asking first.
std::optional<std::string> AskFileName(DrawingEditor& editor, const FormatTexts& texts) {
    Desktop& desktop = editor.GetDesktop();
    const std::optional<std::string> path =
        desktop.AskSaveFileName(editor.HostWindow(), {SuggestedName(editor.File(), texts),
                                                      texts.mask, texts.extension, texts.title});
    if (!path)
        return std::nullopt;
    std::error_code ignored;
    if (std::filesystem::is_regular_file(*path, ignored) &&
        desktop.ShowMessage(editor.HostWindow(), texts::kOverwriteQuestion, texts::kProgramName,
                            MessageButtons::YesNo, MessageIcon::Stop) != MessageAnswer::Yes)
        return std::nullopt;
    return path;
}

bool AskOptions(DrawingEditor& editor, const DialogTemplate& dialog, ExportRecord& record,
                ExportFormat format) {
    TransferBinding binding;
    binding.Check(exportdialog::kSelectedOnly, record.selectedOnly)
        .Number(exportdialog::kScale, record.scalePercent, kLeastScalePercent, kMostScalePercent)
        .Check(exportdialog::kTransparent, record.transparent);
    CheckedDialog session(std::move(binding));
    session.OnStart(std::make_unique<GrayPngOnly>(format == ExportFormat::Png));
    return editor.GetDesktop().RunDialog(editor.HostWindow(), dialog, session) == DialogResult::Ok;
}

// Text is placed by the metrics of the fonts the window realises, asked of
// one canvas of the window for the whole export.
TextMeasure WindowFonts(Window* window) {
    if (window == nullptr)
        return {};
    std::shared_ptr<Canvas> canvas = window->ImmediateCanvas();
    if (!canvas)
        return {};
    return [canvas](const LogicalFont& font) {
        canvas->SelectFont(font);
        return canvas->GetTextMetrics();
    };
}

ExportResult Export(DrawingEditor& editor, const FormatTexts& texts, const ExportOptions& options,
                    const std::string& path) {
    if (texts.format == ExportFormat::Svg)
        return ExportSvg(editor.Drawing(), options, path, WindowFonts(editor.HostWindow()));
    Desktop& desktop = editor.GetDesktop();
    const PictureFormat format =
        texts.format == ExportFormat::Png ? PictureFormat::Png : PictureFormat::Pdf;
    return ExportPicture(
        editor.Drawing(), format, options, path,
        [&desktop](const PictureRequest& request) { return desktop.StartPicture(request); });
}

void ExportDrawing(DrawingEditor& editor, const DialogTemplate& dialog, ExportRecord& record,
                   const FormatTexts& texts) {
    const std::optional<std::string> path = AskFileName(editor, texts);
    if (!path || !AskOptions(editor, dialog, record, texts.format))
        return;
    ExportOptions options;
    options.selectedOnly = record.selectedOnly;
    if (texts.format == ExportFormat::Png) {
        options.scale = record.scalePercent / 100.0;
        options.transparent = record.transparent;
    }
    ExportResult result;
    {
        WaitCursor wait(editor.HostWindow());
        result = Export(editor, texts, options, *path);
    }
    if (!result.Ok())
        editor.GetDesktop().ShowMessage(
            editor.HostWindow(), result.MessageText(options.selectedOnly), texts::kProgramName,
            MessageButtons::Ok, MessageIcon::Exclamation);
}

} // namespace

void RegisterExportCommands(CommandTable& table, const DialogTemplate& exportDialog) {
    // The record lives as long as the table: one for the whole run.
    auto record = std::make_shared<ExportRecord>();
    for (const FormatTexts* texts : {&kSvg, &kPng, &kPdf}) {
        const int id = texts->format == ExportFormat::Svg   ? commands::kExportSvg
                       : texts->format == ExportFormat::Png ? commands::kExportPng
                                                            : commands::kExportPdf;
        table.Register(id, {[&exportDialog, record, texts](DrawingEditor& editor) {
                                ExportDrawing(editor, exportDialog, *record, *texts);
                            },
                            HoldsObjects});
    }
}

} // namespace zolt
