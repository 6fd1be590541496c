// The File commands of the 1.5 edition with files that fail: a 2.0
// drawing, a pipe, a device.
#include "Shell15Fixture.h"
#include "io/DrawingFile.h"
#include "io/ObjectRegistry.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sys/stat.h>
#include <sys/sysmacros.h>

namespace zolt::testing {
namespace {

using namespace commands15;
namespace fs = std::filesystem;

const std::string kEveryKind = std::string(ZOLT_TEST_DATA) + "/every-kind.zld";

std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class FileCommand15Test : public Shell15Test {
protected:
    FileCommand15Test() {
        std::string pattern = (fs::temp_directory_path() / "zolt-shell15-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr)
            std::abort();
        dir_ = pattern;
    }
    ~FileCommand15Test() override { fs::remove_all(dir_); }

    std::string TempPath(const std::string& name) const { return (dir_ / name).string(); }
    const std::string& Title() { return Client().Title(); }

private:
    fs::path dir_;
};

// A 2.0 drawing opened by mistake stops at its first shape; drawing on and
// saving once overwrote it with the strokes and text alone.
TEST_F(FileCommand15Test, AFailedOpenLeavesTheDrawingWithoutAFileName) {
    const std::string path = TempPath("shapes.zld");
    fs::copy_file(kEveryKind, path);
    desktop.QueueFileName(path);
    host.SendCommand(kOpen);
    ASSERT_EQ(desktop.Messages().size(), 1u);
    EXPECT_NE(desktop.Messages()[0].text.find("error code = -5"), std::string::npos);
    EXPECT_EQ(Main().Editor().Drawing().Count(), 3); // what came before the first shape
    EXPECT_EQ(Title(), "ZOLT   <untitled>");
    EXPECT_TRUE(Main().Editor().File().untitled);
    EXPECT_TRUE(Main().Editor().File().epsUntitled);

    AddStroke({200, 200, 260, 240}, true);
    Main().Editor().MarkModified();
    desktop.QueueFileName(std::nullopt); // the name is asked for; Cancel
    host.SendCommand(kSave);
    desktop.QueueFileName(std::nullopt);
    host.SendCommand(kSavePostScript);
    EXPECT_EQ(desktop.FileRequests().size(), 3u);
    EXPECT_EQ(ReadAll(path), ReadAll(kEveryKind));
    EXPECT_FALSE(fs::exists(TempPath("shapes.EPS")));
}

// The main window paints its panel beside the drawing, so a drawing of
// strokes alone is not painted ahead while it is read: the window is
// invalidated and painted whole.
TEST_F(FileCommand15Test, OpenDoesNotPaintTheMainWindowAhead) {
    const std::string path = TempPath("strokes.zld");
    Drawing strokes;
    for (int y : {100, 300}) {
        auto stroke = std::make_unique<Stroke>();
        stroke->AddMark(BrushMark(120, y, 120, y + 40, kBlack));
        stroke->AddMark(BrushMark(620, y, 620, y + 40, kBlack));
        stroke->RecomputeBounds();
        stroke->SetSelected(false);
        ASSERT_TRUE(strokes.Append(std::move(stroke)));
    }
    ASSERT_FALSE(SaveDrawingFile(path, ObjectRegistry::Edition15(), strokes));
    Client().SetPaintsAhead(true);
    Client().ClearInvalidations();
    desktop.QueueFileName(path);
    host.SendCommand(kOpen);
    EXPECT_EQ(Main().Editor().Drawing().Count(), 2);
    EXPECT_EQ(Client().PaintsAhead().started, 0);
    EXPECT_EQ(Client().PendingArea(), Client().ClientRect());
}

TEST_F(FileCommand15Test, OpenOfAPipeAnswersAtOnce) {
    const std::string path = TempPath("pipe.zld");
    ASSERT_EQ(::mkfifo(path.c_str(), 0666), 0);
    desktop.QueueFileName(path);
    host.SendCommand(kOpen);
    ASSERT_EQ(desktop.Messages().size(), 1u);
    EXPECT_EQ(desktop.Messages()[0].caption, "ZOLT");
    EXPECT_NE(desktop.Messages()[0].text.find("pipe.zld: it is a pipe (FIFO), not a file"),
              std::string::npos);
    EXPECT_EQ(Title(), "ZOLT   <untitled>");
}

// The superuser's Save as over a device node would replace the device.
TEST_F(FileCommand15Test, SaveAsOverADeviceIsRefusedWithoutAsking) {
    const std::string path = TempPath("null");
    if (::mknod(path.c_str(), S_IFCHR | 0666, ::makedev(1, 3)) != 0)
        GTEST_SKIP() << "making a device node needs the superuser";
    AddStroke({200, 200, 260, 240}, true);
    Main().Editor().MarkModified();
    Main().Editor().Host().UpdateMenus(); // Save as waits for an object
    desktop.QueueFileName(path);
    host.SendCommand(kSaveAs);
    ASSERT_EQ(desktop.Messages().size(), 1u); // no "already exists" question first
    EXPECT_NE(desktop.Messages()[0].text.find("null: it is a device, not a file"),
              std::string::npos);
    EXPECT_TRUE(fs::is_character_file(path));
    EXPECT_TRUE(Main().Editor().File().modified);
    EXPECT_TRUE(Main().Editor().File().untitled);
}

} // namespace
} // namespace zolt::testing
