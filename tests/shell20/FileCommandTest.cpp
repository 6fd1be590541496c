/*
 * Drives the File menu of the 2.0 edition with real files in a temporary folder, while the file
 * dialogs and message boxes answer from queues filled beforehand. Each test queues its answers,
 * sends the command, and then compares three things that must agree: the bytes on disk, the
 * drawing in memory, and the window's title and modified state. Much of it concerns failures,
 * where the drawing must not stay tied to a file that could not be read or written. The last test
 * leaves the shared fixture and starts the application with file names.
 */
#include "Shell20Fixture.h"
#include "editor/commands/FileCommands.h"
#include "io/DrawingFile.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>
#include <sys/stat.h>
#include <sys/sysmacros.h>

namespace zolt::testing {
namespace {

// A file that cannot be opened gives an empty string. Binary mode keeps the bytes exactly as
// stored, which the before and after comparisons rely on.
std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Replaces the whole content. The stream is flushed and closed on return, so the application can
// read the file right away.
void WriteAll(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

// A drawing file of two strokes.
void WriteTwoStrokes(const std::string& path) {
    Drawing drawing;
    // The strokes span x = 20 to 620, one from y = 100 to 140 and the other from 300 to 340. Later
    // checks of the scroll range depend on these numbers.
    for (int y : {100, 300}) {
        auto stroke = std::make_unique<Stroke>();
        stroke->AddMark(BrushMark(20, y, 20, y + 40, kBlack));
        stroke->AddMark(BrushMark(620, y, 620, y + 40, kBlack));
        stroke->RecomputeBounds();
        EXPECT_TRUE(drawing.Append(std::move(stroke)));
    }
    // The save and load functions return an error, so false means success.
    EXPECT_FALSE(SaveDrawingFile(path, ObjectRegistry::Edition20(), drawing));
}

// A drawing file of two strokes, whose second record is cut short.
std::string BrokenFileWithOneGoodStroke(Shell20Test& test, const std::string& path) {
    WriteTwoStrokes(path);
    std::string bytes = ReadAll(path);
    // The cut takes 30 bytes off the end, so only the second stroke's record suffers and the first
    // can still be read.
    bytes.resize(bytes.size() - 30);
    WriteAll(path, bytes);
    (void)test;
    return bytes;
}

TEST_F(Shell20Test, SaveAsAsksBeforeOverwritingAnExistingFile) {
    const std::string path = TempPath("existing.zld");
    WriteAll(path, "old contents");
    DrawStroke();

    // Answers are queued in the order the command will ask: the file name first, then the
    // overwrite question.
    desktop.QueueFileName(path);
    desktop.QueueAnswer(MessageAnswer::No);
    host.SendCommand(commands::kSaveAs);
    ASSERT_EQ(desktop.Messages().size(), 1u);
    const auto& question = desktop.Messages()[0];
    EXPECT_EQ(question.text, "This file already exists - overwrite it?");
    EXPECT_EQ(question.caption, "ZOLT");
    EXPECT_EQ(question.buttons, MessageButtons::YesNo);
    EXPECT_EQ(question.icon, MessageIcon::Stop);
    // After No the old bytes are untouched, and the drawing stays modified and untitled, as if the
    // command had not been given.
    EXPECT_EQ(ReadAll(path), "old contents");
    EXPECT_TRUE(Active().IsModified());
    EXPECT_EQ(ActiveWindow().Title(), "   <untitled>");

    desktop.QueueFileName(path);
    desktop.QueueAnswer(MessageAnswer::Yes);
    host.SendCommand(commands::kSaveAs);
    Drawing reloaded;
    // Loading the file again shows that a complete drawing replaced the old text, not just that
    // something was written.
    EXPECT_FALSE(LoadDrawingFile(path, ObjectRegistry::Edition20(), reloaded));
    EXPECT_EQ(reloaded.Count(), 1);
    EXPECT_EQ(ActiveWindow().Title(), path);
    EXPECT_FALSE(Active().IsModified());
    EXPECT_FALSE(Active().Editor().File().untitled);
    // Saving also derives the PostScript name, by exchanging the extension: existing.zld gives
    // existing.EPS.
    EXPECT_EQ(Active().Editor().File().epsFileName, TempPath("existing.EPS"));

    // The dialog asked with the drawing mask and default extension.
    ASSERT_FALSE(desktop.FileRequests().empty());
    EXPECT_EQ(desktop.FileRequests()[0].mask, "*.ZLD");
    EXPECT_EQ(desktop.FileRequests()[0].defaultExtension, "ZLD");
    EXPECT_EQ(desktop.FileRequests()[0].fileName, "");
}

TEST_F(Shell20Test, SaveOfANamedDrawingWritesWithoutAsking) {
    const std::string path = TempPath("named.zld");
    // A leftover from an earlier run would bring up the overwrite question, for which no answer is
    // queued.
    std::filesystem::remove(path);
    DrawStroke();
    desktop.QueueFileName(path);
    host.SendCommand(commands::kSave); // untitled: acts as Save as
    ASSERT_TRUE(std::filesystem::exists(path));
    Drag({{50, 250}, {60, 250}, {70, 250}, {80, 250}, {90, 250}});
    desktop.ClearMessages();
    host.SendCommand(commands::kSave);
    EXPECT_TRUE(desktop.Messages().empty());
    // Still the one request made by the first save: the second wrote to the known name without a
    // dialog.
    EXPECT_EQ(desktop.FileRequests().size(), 1u);
    Drawing reloaded;
    EXPECT_FALSE(LoadDrawingFile(path, ObjectRegistry::Edition20(), reloaded));
    EXPECT_EQ(reloaded.Count(), 2);
}

TEST_F(Shell20Test, FailedSaveShowsTheStreamErrorAndKeepsTheDrawingModified) {
    DrawStroke();
    // The folder is absent, so the file cannot be created and the save fails after the name was
    // accepted.
    desktop.QueueFileName(TempPath("no-such-directory/drawing.zld"));
    host.SendCommand(commands::kSaveAs);
    ASSERT_EQ(desktop.Messages().size(), 1u);
    EXPECT_EQ(desktop.Messages()[0].caption, "ZOLT - stream error");
    EXPECT_EQ(desktop.Messages()[0].icon, MessageIcon::Exclamation);
    EXPECT_TRUE(Active().IsModified());
    EXPECT_TRUE(Active().Editor().File().untitled);
    EXPECT_EQ(ActiveWindow().Title(), "   <untitled>");
}

TEST_F(Shell20Test, OpenOfABrokenFileKeepsWhatWasReadAndStaysUsable) {
    const std::string path = TempPath("broken.zld");
    BrokenFileWithOneGoodStroke(*this, path);

    desktop.QueueFileName(path);
    host.SendCommand(commands::kOpen);

    ASSERT_EQ(desktop.Messages().size(), 1u);
    EXPECT_EQ(desktop.Messages()[0].caption, "ZOLT - stream error");
    // A record cut short gives code -3, while a file that cannot be opened gives -2, as the tests
    // further down show.
    EXPECT_NE(desktop.Messages()[0].text.find("Error code = -3"), std::string::npos);
    EXPECT_EQ(desktop.FileRequests()[0].mask, "*.ZLD");
    ASSERT_EQ(Active().Drawing().Count(), 1);
    // The drawing no longer belongs to the file that failed.
    EXPECT_EQ(ActiveWindow().Title(), "   <untitled>");
    EXPECT_TRUE(Active().Editor().File().untitled);
    EXPECT_FALSE(Active().IsModified());
    // The extent reaches x = 620 and y = 140: 12 and 3 units of 50 pixels.
    EXPECT_EQ(ActiveWindow().ScrollRange(), (IntSize{12, 3}));
    EXPECT_TRUE(ActiveWindow().PendingErase());

    // Still usable: another stroke joins, and Save asks for a name rather
    // than writing the part that was read over the damaged file.
    DrawStroke();
    EXPECT_EQ(Active().Drawing().Count(), 2);
    // Taken after the failed open, so the comparison shows that Save left the damaged file alone.
    const std::string before = ReadAll(path);
    host.SendCommand(commands::kSave);
    EXPECT_EQ(desktop.FileRequests().size(), 2u);
    EXPECT_EQ(ReadAll(path), before);
}

// Open hands each stroke to the window to have its quadrilaterals made
// while the rest is read, and waits for that work before it returns; a
// stroke the read drops is never handed over.
struct PreparedOpen {
    const char* name;
    bool broken;
    // Strokes given to the window for preparation while reading.
    int handed;
    // Strokes in the drawing after the open, and so also the polygons painted.
    int objects;
};

class OpenPreparesStrokes : public Shell20Test,
                            public ::testing::WithParamInterface<PreparedOpen> {};

TEST_P(OpenPreparesStrokes, WhileTheFileIsReadAndFinishesBeforeThePaint) {
    const PreparedOpen& c = GetParam();
    const std::string path = TempPath(std::string(c.name) + ".zld");
    if (c.broken)
        BrokenFileWithOneGoodStroke(*this, path);
    else
        ASSERT_NO_FATAL_FAILURE(WriteTwoStrokes(path));
    desktop.QueueFileName(path);
    host.SendCommand(commands::kOpen);

    EXPECT_EQ(Active().Drawing().Count(), c.objects);
    // The first number counts all strokes ever handed over, the second those still unfinished. It
    // must be 0 as soon as Open returns, before any paint is run.
    EXPECT_EQ(ActiveWindow().PreparedAside(), c.handed);
    EXPECT_EQ(ActiveWindow().WaitingAside(), 0);
    // The prepared strokes paint as any others: both of their marks' one
    // quadrilateral each.
    ActiveWindow().RunPendingPaint();
    EXPECT_EQ(ActiveWindow().Painted().FiguresOf(DrawnFigure::Type::Polygon).size(),
              std::size_t(c.objects));
}

// In the broken file the second record fails, so that stroke is neither handed over nor added: one
// of each instead of two.
const PreparedOpen kPreparedOpens[] = {
    {"whole", false, 2, 2},
    {"broken", true, 1, 1},
};

INSTANTIATE_TEST_SUITE_P(FileCommands, OpenPreparesStrokes, ::testing::ValuesIn(kPreparedOpens),
                         [](const ::testing::TestParamInfo<PreparedOpen>& info) {
                             // The case name becomes part of the test name, so it may hold only
                             // letters, digits and underscores. It also names the file on disk.
                             return std::string(info.param.name);
                         });

TEST_F(Shell20Test, OpenAsksAboutAModifiedDrawingFirst) {
    DrawStroke();
    desktop.QueueAnswer(MessageAnswer::Cancel);
    // Queued only to be found unused: Cancel has to stop the command before the file dialog
    // appears.
    desktop.QueueFileName(TempPath("never-asked.zld"));
    host.SendCommand(commands::kOpen);
    EXPECT_TRUE(desktop.FileRequests().empty());
    EXPECT_EQ(Active().Drawing().Count(), 1);
}

TEST_F(Shell20Test, OpenOfAMissingFileShowsCodeMinusTwoAndEmptiesTheDrawing) {
    DrawStroke();
    // No gives up the modified drawing, so the open goes ahead.
    desktop.QueueAnswer(MessageAnswer::No);
    desktop.QueueFileName(TempPath("missing.zld"));
    host.SendCommand(commands::kOpen);
    // The first message is the question about the modified drawing, the second the error.
    ASSERT_EQ(desktop.Messages().size(), 2u);
    EXPECT_NE(desktop.Messages()[1].text.find("Error code = -2"), std::string::npos);
    // The old stroke is gone although nothing was loaded, and the scroll range shrinks to nothing
    // with it.
    EXPECT_TRUE(Active().Drawing().IsEmpty());
    EXPECT_EQ(ActiveWindow().ScrollRange(), (IntSize{0, 0}));
}

TEST_F(Shell20Test, PostScriptSaveAsksOnceThenUsesTheName) {
    DrawStroke();
    const std::string eps = TempPath("strokes.eps");
    std::filesystem::remove(eps);
    desktop.QueueFileName(eps);
    host.SendCommand(commands::kSavePostScript);
    ASSERT_TRUE(std::filesystem::exists(eps));
    EXPECT_EQ(desktop.FileRequests().back().mask, "*.EPS");
    EXPECT_EQ(desktop.FileRequests().back().defaultExtension, "EPS");
    EXPECT_FALSE(Active().Editor().File().epsUntitled);
    // Searching backwards from position 0 can only match at the very start, so this tests that the
    // file begins with the header.
    EXPECT_EQ(ReadAll(eps).rfind("%!PS-Adobe-3.0 EPSF-3.0", 0), 0u);

    host.SendCommand(commands::kSavePostScript);
    // The count is still 1, so the second save reused the name without a dialog.
    EXPECT_EQ(desktop.FileRequests().size(), 1u);

    // Nothing selected: the message, no change.
    host.SendCommand(commands::kPointerTool);
    // A click on empty canvas deselects the stroke, and the PostScript save works on selected
    // strokes only.
    Click({600, 400});
    host.SendCommand(commands::kSavePostScript);
    ASSERT_FALSE(desktop.Messages().empty());
    EXPECT_EQ(desktop.Messages().back().text, "Select one or more brush strokes and try again.");
    EXPECT_EQ(desktop.Messages().back().caption, "ZOLT");
}

TEST_F(Shell20Test, APostScriptFileThatCannotBeCreatedIsReportedOverTheWindow) {
    DrawStroke();
    const std::string eps = TempPath("no-such-folder/strokes.eps");
    // Removes the folder in case it was left behind, so that creating the file fails with ENOENT,
    // the reason the message has to quote.
    std::filesystem::remove_all(TempPath("no-such-folder"));
    desktop.QueueFileName(eps);
    host.SendCommand(commands::kSavePostScript);
    ASSERT_EQ(desktop.Messages().size(), 1u);
    const auto& message = desktop.Messages()[0];
    EXPECT_EQ(message.caption, "ZOLT");
    EXPECT_TRUE(message.owned);
    EXPECT_NE(message.text.find(eps), std::string::npos) << message.text;
    EXPECT_NE(message.text.find(std::strerror(ENOENT)), std::string::npos) << message.text;
    EXPECT_FALSE(std::filesystem::exists(eps));
}

TEST_F(Shell20Test, PostScriptSaveRightAfterOpenWritesBesideTheDrawingWithoutAsking) {
    DrawStroke();
    const std::string path = TempPath("Grüße.zld");
    desktop.QueueFileName(path);
    host.SendCommand(commands::kSaveAs);
    // The same name again: the drawing was just saved, so Open has no reason to ask about changes
    // and goes straight to the file dialog.
    desktop.QueueFileName(path);
    host.SendCommand(commands::kOpen);
    ASSERT_EQ(Active().Drawing().Count(), 1);
    EXPECT_EQ(ActiveWindow().Title(), path); // the name as given, UTF-8
    // Counted here because Save as and Open have each used a dialog already. The PostScript save
    // must add none.
    const std::size_t asked = desktop.FileRequests().size();

    // The PostScript save needs selected strokes, so the selection is made explicitly after
    // loading.
    host.SendCommand(commands::kSelectAll);
    host.SendCommand(commands::kSavePostScript);
    EXPECT_EQ(desktop.FileRequests().size(), asked);
    EXPECT_TRUE(std::filesystem::exists(TempPath("Grüße.EPS")));
}

TEST_F(Shell20Test, PostScriptSaveAfterSaveAsOffersTheNameDerivedFromTheDrawing) {
    DrawStroke();
    const std::string path = TempPath("derived.zld");
    std::filesystem::remove(path);
    desktop.QueueFileName(path);
    host.SendCommand(commands::kSaveAs);
    desktop.QueueFileName(std::nullopt); // Cancel
    host.SendCommand(commands::kSavePostScript);
    // After Save as the derived name is only proposed in the dialog, whereas after Open it is used
    // without asking.
    EXPECT_EQ(desktop.FileRequests().back().fileName, TempPath("derived.EPS"));
}

// File > Open of a pipe once froze the window waiting for a writer.
TEST_F(Shell20Test, OpenOfAPipeAnswersAtOnceAndLeavesNoFileName) {
    const std::string path = TempPath("pipe.zld");
    // mkfifo fails if the name already exists, so the test needs a temporary folder without a pipe
    // from an earlier run.
    ASSERT_EQ(::mkfifo(path.c_str(), 0666), 0);
    desktop.QueueFileName(path);
    host.SendCommand(commands::kOpen);
    ASSERT_EQ(desktop.Messages().size(), 1u);
    EXPECT_EQ(desktop.Messages()[0].text,
              "Error code = -2, ErrorInfo =   1002\npipe.zld: it is a pipe (FIFO), not a file");
    EXPECT_TRUE(Active().Drawing().IsEmpty());
    EXPECT_EQ(ActiveWindow().Title(), "   <untitled>");
}

// After a failed open, the PostScript save asks for its name too rather
// than writing beside the file that failed.
TEST_F(Shell20Test, PostScriptSaveAfterAFailedOpenAsksForAName) {
    const std::string path = TempPath("broken.zld");
    BrokenFileWithOneGoodStroke(*this, path);
    desktop.QueueFileName(path);
    host.SendCommand(commands::kOpen);
    // Selecting the stroke that was read lets the save get as far as the file name instead of
    // stopping at the message about an empty selection.
    host.SendCommand(commands::kSelectAll);
    desktop.QueueFileName(std::nullopt);
    host.SendCommand(commands::kSavePostScript);
    EXPECT_EQ(desktop.FileRequests().size(), 2u);
    // The proposal is empty: no name was derived from the broken file, which would have given
    // broken.EPS.
    EXPECT_EQ(desktop.FileRequests()[1].fileName, "");
    EXPECT_FALSE(std::filesystem::exists(TempPath("broken.EPS")));
}

// Save as over a pipe or a device is refused with the reason, without the
// question about overwriting first, and the thing stays what it was.
TEST_F(Shell20Test, SaveAsOverSomethingThatIsNoFileIsRefusedWithoutAsking) {
    const std::string pipe = TempPath("pipe.zld");
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0666), 0);
    const std::string device = TempPath("null");
    // The result is kept rather than asserted, so that the pipe case still runs where the node
    // cannot be made.
    const bool haveDevice = ::mknod(device.c_str(), S_IFCHR | 0666, ::makedev(1, 3)) == 0;
    DrawStroke();
    const struct {
        std::string path;
        const char* line;
    } targets[] = {{pipe, "pipe.zld: it is a pipe (FIFO), not a file"},
                   {device, "null: it is a device, not a file"}};
    for (const auto& target : targets) {
        if (target.path == device && !haveDevice)
            continue; // making a device node needs the superuser
        // Exactly one more message per target: the refusal, with no overwrite question before it.
        const std::size_t shown = desktop.Messages().size();
        desktop.QueueFileName(target.path);
        host.SendCommand(commands::kSaveAs);
        ASSERT_EQ(desktop.Messages().size(), shown + 1) << target.path;
        EXPECT_EQ(desktop.Messages().back().caption, "ZOLT - stream error");
        EXPECT_NE(desktop.Messages().back().text.find(target.line), std::string::npos)
            << desktop.Messages().back().text;
        EXPECT_TRUE(Active().IsModified());
        EXPECT_EQ(ActiveWindow().Title(), "   <untitled>");
    }
    // The type is checked as well, since a save that replaced the pipe by an ordinary file would
    // otherwise go unseen.
    EXPECT_TRUE(std::filesystem::is_fifo(pipe));
    if (haveDevice) {
        EXPECT_TRUE(std::filesystem::is_character_file(device));
    }
}

// Builds the application without starting it, so that the test can pass file names to Start
// itself.
class StartWithFilesTest : public ::testing::Test {
protected:
    ScriptedDesktop desktop;
    FakeFrameHost host{Menu20()};
    Application20 app{host, desktop};
};

TEST_F(StartWithFilesTest, EachNamedFileOpensInItsOwnWindow) {
    // The frame has to be connected to the host before Start, which opens child windows through
    // it.
    host.SetHandler(&app.Frame());
    const auto dir = std::filesystem::temp_directory_path() / "zolt-shell20-start";
    std::filesystem::create_directories(dir);
    const std::string good = (dir / "good.zld").string();
    const std::string missing = (dir / "missing.zld").string();
    // Makes sure the second name really is missing, even after a run that broke off before its
    // clean-up.
    std::filesystem::remove(missing);
    Drawing drawing;
    auto stroke = std::make_unique<Stroke>();
    stroke->AddMark(BrushMark(10, 10, 10, 40, kBlack));
    stroke->AddMark(BrushMark(90, 10, 90, 40, kBlack));
    stroke->RecomputeBounds();
    ASSERT_TRUE(drawing.Append(std::move(stroke)));
    ASSERT_FALSE(SaveDrawingFile(good, ObjectRegistry::Edition20(), drawing));

    app.Start({good, missing});
    // Both files have been read or refused by now, so the folder can go before the checks.
    std::filesystem::remove_all(dir);

    ASSERT_EQ(host.ChildCount(), 2);
    const auto children = host.Children();
    EXPECT_EQ(host.WindowOf(*children[0])->Title(), good);
    EXPECT_EQ(host.WindowOf(*children[1])->Title(), "   <untitled>");
    const auto& windows = app.FrameLogic().DrawingWindows();
    EXPECT_EQ(windows[0]->Drawing().Count(), 1);
    EXPECT_TRUE(windows[1]->Drawing().IsEmpty());
    ASSERT_EQ(desktop.Messages().size(), 1u);
    EXPECT_EQ(desktop.Messages()[0].caption, "ZOLT - stream error");
    // The system error number is right-aligned: 2 here and 1002 in the pipe test both end seven
    // characters after the equals sign.
    EXPECT_EQ(desktop.Messages()[0].text, "Error code = -2, ErrorInfo =      2\nmissing.zld: " +
                                              std::string(std::strerror(ENOENT)));
    // The failing window is the active one and takes a stroke.
    FakeWindow& window = *host.WindowOf(*children[1]);
    window.SetPointer({50, 50});
    // The events go straight to the second window's own logic, showing that a failed open leaves
    // it able to record a stroke.
    windows[1]->LeftButtonDown({});
    for (int x : {60, 70, 80, 90}) {
        desktop.clock.Advance(10);
        window.SetPointer({x, 50});
        windows[1]->PointerMove({});
    }
    windows[1]->LeftButtonUp({});
    EXPECT_EQ(windows[1]->Drawing().Count(), 1);
}

} // namespace
} // namespace zolt::testing
