// Export as SVG, PNG and PDF on the fakes: the file name offered, the
// EXPORT dialog, the question before a file is replaced, the picture asked
// of the desktop, the messages, and a drawing left as it was.
#include "EditorFixture.h"
#include "io/export/PictureExport.h"
#include "platform/headless/RecordingCanvas.h"
#include "resources/ExportDialog.h"

#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace zolt::testing {
namespace {

using namespace commands;
namespace fs = std::filesystem;

// A picture that keeps what is drawn on it and hands back its bytes.
class RecordedPicture final : public Picture {
public:
    // The canvas is borrowed and must outlive the picture. The fixture passes its own page_, so a
    // test can still look at the drawn figures once the picture itself is gone.
    RecordedPicture(RecordingCanvas& canvas, std::string bytes)
        : canvas_(canvas), bytes_(std::move(bytes)) {}
    Canvas& Page() override { return canvas_; }
    // Hands out the same bytes whatever was drawn and never reports a failure, so a test can tell
    // from the file's content alone that they reached the disk.
    std::optional<std::string> Finish() override { return bytes_; }

private:
    RecordingCanvas& canvas_;
    std::string bytes_;
};

class ExportCommandTest : public EditorTest {
protected:
    ExportCommandTest() {
        RegisterExportCommands(commands, ExportDialog());
        fs::create_directories(dir_);
        AddStroke({10, 10, 30, 30}, true);
        AddRectangle({100, 50, 140, 90}, false);
        editor.SetCurrentFile(File("picture.ZLD"));
        // Cleared after the objects are in, so that a flag found set later can only come from the
        // command under test.
        editor.File().modified = false;
        // The request is ignored here; tests read it from desktop.pictureRequests. Every picture
        // draws on the one page_, so figures of two exports within a test would add up there.
        desktop.makePicture = [this](const PictureRequest&) {
            return std::make_unique<RecordedPicture>(page_, "picture bytes");
        };
    }
    ~ExportCommandTest() override { fs::remove_all(dir_); }

    std::string File(const std::string& name) const { return (dir_ / name).string(); }
    // A file that is missing reads as an empty string, so comparing with a text that is not empty
    // also proves that the file is there.
    static std::string Read(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(in)), {});
    }

    // The command with the file name given and EXPORT played.
    void Export(int id, const std::string& name, const std::string& dialog = "OK") {
        // Both answers are queued before Run because the command asks for them while it runs. The
        // script is queued even when the export ends before the EXPORT dialog opens, as after a
        // refused overwrite.
        desktop.QueueFileName(File(name));
        desktop.QueueDialogScript(dialog);
        Run(id);
    }

    // The process id keeps test programs that run at the same time apart. Tests within one process
    // use the same folder one after another, which is why the destructor removes it.
    fs::path dir_ = fs::temp_directory_path() / ("zolt-export-" + std::to_string(::getpid()));
    RecordingCanvas page_;
};

struct FormatCase {
    const char* name;
    int id;
    const char* offered; // the file name first offered
    const char* title;
    // True where the scale and background controls are expected to be enabled.
    bool png;
};

// WithParamInterface adds the parameter to the existing fixture, so the TEST_F tests below can go
// on using ExportCommandTest without one.
class ExportFormats : public ExportCommandTest, public ::testing::WithParamInterface<FormatCase> {};

TEST_P(ExportFormats, OffersTheDrawingsNameThenAsksWhatToExport) {
    const FormatCase& c = GetParam();
    Export(c.id, "out");
    ASSERT_EQ(desktop.FileRequests().size(), 1u);
    // The folder and stem of the current file stay and only the extension changes: picture.ZLD is
    // offered as picture.SVG in the same folder.
    EXPECT_EQ(desktop.FileRequests()[0].fileName, File(c.offered));
    EXPECT_EQ(desktop.FileRequests()[0].title, c.title);
    ASSERT_EQ(desktop.Dialogs().size(), 1u);
    const DialogRun& run = desktop.Dialogs()[0];
    EXPECT_EQ(run.name, "EXPORT");
    EXPECT_EQ(run.caption, "ZOLT - export");
    EXPECT_TRUE(run.owned);
    EXPECT_TRUE(run.Control(exportdialog::kSelectedOnly)->enabled);
    EXPECT_EQ(run.Control(exportdialog::kScale)->text, "100");
    // The scale and the background are the PNG's alone.
    EXPECT_EQ(run.Control(exportdialog::kScale)->enabled, c.png);
    EXPECT_EQ(run.Control(exportdialog::kTransparent)->enabled, c.png);
    EXPECT_TRUE(desktop.Messages().empty());
    // The name was given without an extension, and the file is looked for under exactly that name.
    EXPECT_TRUE(fs::exists(File("out")));
    // An export changes nothing in the drawing.
    EXPECT_FALSE(editor.File().modified);
    EXPECT_EQ(SelectedFlags(), (std::vector<bool>{true, false}));
}

INSTANTIATE_TEST_SUITE_P(
    Formats, ExportFormats,
    ::testing::Values(FormatCase{"Svg", kExportSvg, "picture.SVG", "Export as SVG", false},
                      FormatCase{"Png", kExportPng, "picture.PNG", "Export as PNG", true},
                      FormatCase{"Pdf", kExportPdf, "picture.PDF", "Export as PDF", false}),
    [](const ::testing::TestParamInfo<FormatCase>& info) { return std::string(info.param.name); });

TEST_F(ExportCommandTest, AnUntitledDrawingIsOfferedTheMask) {
    editor.ForgetCurrentFile();
    desktop.QueueFileName(std::nullopt);
    Run(kExportPdf);
    ASSERT_EQ(desktop.FileRequests().size(), 1u);
    // With no current file there is neither a folder nor a stem to build on, so the bare mask is
    // expected.
    EXPECT_EQ(desktop.FileRequests()[0].fileName, "*.PDF");
    EXPECT_TRUE(desktop.Dialogs().empty()) << "Cancel in the file dialog ends the export";
}

TEST_F(ExportCommandTest, SvgWritesTheDocumentThroughTheSafeReplace) {
    Export(kExportSvg, "out.svg", "100 := 1; OK");
    const std::string svg = Read(File("out.svg"));
    // Searching backwards from position 0 can match only at the start, so this tests how the text
    // begins.
    EXPECT_EQ(svg.rfind("<?xml", 0), 0u);
    // Selected only: the stroke, not the rectangle.
    EXPECT_NE(svg.find("<path"), std::string::npos);
    EXPECT_EQ(svg.find("<rect"), std::string::npos);
    EXPECT_EQ(fs::directory_iterator(dir_) == fs::directory_iterator(), false);
    // Only out.svg may be there: picture.ZLD is a name that was never written to disk, and a
    // temporary file left behind would make the count 2.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir_), fs::directory_iterator()), 1);
}

TEST_F(ExportCommandTest, PngAsksThePictureAtTheScaleAndBackgroundChosen) {
    // Control 101 is the scale in percent and 102 the transparent background.
    Export(kExportPng, "out.png", "101 := '250'; 102 := 1; OK");
    ASSERT_EQ(desktop.pictureRequests.size(), 1u);
    const PictureRequest& request = desktop.pictureRequests[0];
    EXPECT_EQ(request.format, PictureFormat::Png);
    EXPECT_TRUE(request.transparent);
    // Both objects with the margin, times 2.5.
    const ExportArea area = *AreaToExport(editor.Drawing(), {});
    // The stroke starts at 10 and the rectangle at 100, so the stroke alone decides the left edge.
    EXPECT_EQ(area.left, 10 - kExportMargin);
    // Sizes are rounded up so that a part of a pixel at the edge is kept: a width of 141 would
    // give 352.5 and so 353.
    EXPECT_EQ(request.size,
              (IntSize{int(std::ceil(area.width * 2.5)), int(std::ceil(area.height * 2.5))}));
    EXPECT_EQ(Read(File("out.png")), "picture bytes");
    // The dialog shows what was chosen last time, for every format.
    Export(kExportPdf, "out.pdf");
    EXPECT_EQ(desktop.Dialogs()[1].Control(exportdialog::kScale)->text, "250");
    EXPECT_TRUE(desktop.Dialogs()[1].Control(exportdialog::kTransparent)->checked);
    // A PDF page is the area in points, whatever the PNG scale.
    EXPECT_EQ(desktop.pictureRequests[1].format, PictureFormat::Pdf);
    EXPECT_EQ(desktop.pictureRequests[1].size, (IntSize{area.width, area.height}));
}

TEST_F(ExportCommandTest, AScaleOutsideOneTo3200IsRefusedInTheDialog) {
    // The values lie just outside each end. A refused OK leaves the dialog open for the next step,
    // so one run gives both messages and needs the Cancel to end.
    Export(kExportPng, "out.png", "101 := '0'; OK; 101 := '3201'; OK; Cancel");
    ASSERT_EQ(desktop.Messages().size(), 2u);
    EXPECT_EQ(desktop.Messages()[0].text, "Number must be between 1 and 3200");
    EXPECT_TRUE(desktop.pictureRequests.empty());
    EXPECT_FALSE(fs::exists(File("out.png")));
}

TEST_F(ExportCommandTest, AnExistingFileIsReplacedOnlyWhenTheUserSaysSo) {
    const std::string there = File("there.svg");
    std::ofstream(there) << "old";
    desktop.QueueAnswer(MessageAnswer::No);
    Export(kExportSvg, "there.svg");
    ASSERT_EQ(desktop.Messages().size(), 1u);
    EXPECT_EQ(desktop.Messages()[0].text, "This file already exists - overwrite it?");
    // The question comes before the EXPORT dialog, so No ends the command without opening it.
    EXPECT_TRUE(desktop.Dialogs().empty());
    EXPECT_EQ(Read(there), "old");

    desktop.ClearMessages();
    desktop.QueueAnswer(MessageAnswer::Yes);
    Export(kExportSvg, "there.svg");
    EXPECT_EQ(Read(there).rfind("<?xml", 0), 0u);
}

TEST_F(ExportCommandTest, FailuresNameTheFileAndWhy) {
    struct {
        int id;
        std::string name;
        std::string dialog;
        std::string text;
    } const cases[] = {
        {kExportSvg, "no-folder/out.svg", "OK",
         "Cannot write the SVG file " + File("no-folder/out.svg") + ": "},
        {kExportPdf, "out.pdf", "OK",
         "Cannot write the PDF file " + File("out.pdf") + ": the picture could not be made."},
        {kExportPng, "out.png", "101 := '3200'; OK",
         "Cannot write the PNG file " + File("out.png") + ": the picture would be larger than"},
    };
    // Without a maker no picture can be had, which is the failure the PDF case needs. The SVG case
    // fails on its missing folder instead.
    desktop.makePicture = nullptr;
    // At 3200 percent the 2000 units become 64000 pixels a side. The PNG case expects the message
    // about size although no picture could be made either, so the size has to be checked first.
    AddRectangle({0, 0, 2000, 2000}, false);
    for (const auto& c : cases) {
        desktop.ClearMessages();
        Export(c.id, c.name, c.dialog);
        ASSERT_EQ(desktop.Messages().size(), 1u) << c.name;
        const ScriptedDesktop::ShownMessage& m = desktop.Messages()[0];
        // Only the beginning is compared, since the reason after it can depend on the system.
        EXPECT_EQ(m.text.rfind(c.text, 0), 0u) << m.text;
        EXPECT_EQ(m.caption, "ZOLT");
        EXPECT_EQ(m.icon, MessageIcon::Exclamation);
        EXPECT_TRUE(m.owned);
        EXPECT_FALSE(fs::exists(File(c.name)));
    }
    EXPECT_FALSE(editor.File().modified);
}

TEST_F(ExportCommandTest, SelectedOnlyWithNothingSelectedAsksForASelection) {
    for (DrawingObject& object : editor.Drawing())
        object.SetSelected(false);
    // Set beforehand to catch an export that clears the flag; the other tests catch one that sets
    // it.
    editor.File().modified = true;
    Export(kExportPdf, "out.pdf", "100 := 1; OK");
    ASSERT_EQ(desktop.Messages().size(), 1u);
    EXPECT_EQ(desktop.Messages()[0].text, "Select one or more objects and try again.");
    EXPECT_TRUE(desktop.pictureRequests.empty());
    EXPECT_TRUE(editor.File().modified) << "a modified drawing stays modified";
}

TEST_F(ExportCommandTest, ThePdfFillsStrokesAsOutlinesAndDrawsTheOthers) {
    Export(kExportPdf, "out.pdf");
    // The stroke's one quadrilateral as one outline in sixteenths of a
    // unit, then the rectangle in units.
    const auto polygons = page_.FiguresOf(DrawnFigure::Type::Polygon);
    ASSERT_EQ(polygons.size(), 1u);
    // An extent of 16 by 16 means that sixteen logical steps make one unit, so outline points can
    // lie between whole units.
    EXPECT_EQ(polygons[0].mapping.windowExtent, (IntSize{16, 16}));
    EXPECT_EQ(page_.FiguresOf(DrawnFigure::Type::Rectangle).size(), 1u);
}

} // namespace
} // namespace zolt::testing
