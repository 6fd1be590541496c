// Where a save lands: the drawing file and the EPS export both replace their
// target through a temporary file, so both must refuse a file the user may
// not write, keep symbolic links and cope with the longest file names.
#include "IoFixtures.h"
#include "io/DrawingFile.h"
#include "io/EpsExport.h"
#include "io/ObjectStream.h"

#include <cerrno>
#include <climits>
#include <cstring>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace zolt {
namespace {

namespace fs = std::filesystem;
using iotest::Bytes;

const CalendarDate kDate{2026, 12, 21, 1};
const Bytes kOld = {'o', 'l', 'd'};

Drawing SelectedStroke() {
    Drawing d;
    (void)d.Append(iotest::MakeStroke(
        {BrushMark(10, 20, 30, 40, {0, 0, 0}), BrushMark(50, 20, 70, 40, {255, 0, 0})}));
    return d;
}

// A drawing file save or an EPS export to a path.
struct SaveKind {
    const char* name;
    // 0 when saved, else the system's reason.
    int (*save)(const std::string& path);
    // What a save to path writes.
    Bytes (*contents)(const std::string& path);
    // The message a refusal shows, "" where the caller composes it.
    std::string (*message)(const std::string& path);
};

void PrintTo(const SaveKind& kind, std::ostream* out) {
    *out << kind.name;
}

int SaveDrawing(const std::string& path) {
    const auto error = SaveDrawingFile(path, ObjectRegistry::Edition20(), SelectedStroke());
    if (!error)
        return 0;
    // Every refusal of the target is "the file cannot be created".
    EXPECT_EQ(error->code, StreamError::kCannotOpen);
    return error->information;
}

Bytes DrawingBytes(const std::string&) {
    Bytes bytes;
    (void)WriteDrawing(SelectedStroke(), ObjectRegistry::Edition20(), bytes);
    return bytes;
}

std::string NoMessage(const std::string&) {
    return {};
}

int SaveEps(const std::string& path) {
    const EpsResult result = ExportEps(SelectedStroke(), path, kDate);
    if (result.Ok())
        return 0;
    EXPECT_EQ(result.outcome, EpsOutcome::CannotWrite);
    return result.systemError;
}

Bytes EpsBytes(const std::string& path) {
    const std::string text = EpsText(SelectedStroke(), path, kDate);
    return Bytes(text.begin(), text.end());
}

std::string EpsMessage(const std::string& path) {
    return ExportEps(SelectedStroke(), path, kDate).MessageText();
}

const SaveKind kKinds[] = {
    {"DrawingFile", SaveDrawing, DrawingBytes, NoMessage},
    {"Eps", SaveEps, EpsBytes, EpsMessage},
};

class SaveTarget : public ::testing::TestWithParam<SaveKind> {
protected:
    const SaveKind& Kind() const { return GetParam(); }
    iotest::ScratchDirectory dir;
};

// Even where access() would call it writable (the superuser), a file
// without a write permission bit is not replaced.
TEST_P(SaveTarget, AReadOnlyFileIsRefusedAndLeftAsItWas) {
    const std::string path = dir.File("ro");
    iotest::WriteFileBytes(path, kOld);
    ASSERT_EQ(::chmod(path.c_str(), 0444), 0);

    EXPECT_EQ(Kind().save(path), EACCES);
    EXPECT_EQ(iotest::ReadFileBytes(path), kOld);
    struct stat st {};
    ASSERT_EQ(::stat(path.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0444u);
    EXPECT_EQ(dir.Names(), (std::vector<std::string>{"ro"}));
    if (const std::string message = Kind().message(path); !message.empty()) {
        EXPECT_EQ(message,
                  "Cannot write the PostScript file " + path + ": " + std::strerror(EACCES) + ".");
    }
}

// A chain of links, relative and absolute, ends at a file in another
// directory: that file gets the new contents and every link stays a link.
TEST_P(SaveTarget, ThroughLinksTheFileTheyPointToIsReplaced) {
    fs::create_directory(dir.Path() / "real");
    const fs::path file = dir.Path() / "real" / "pic";
    iotest::WriteFileBytes(file, kOld);
    fs::create_symlink("real/pic", dir.Path() / "near");
    fs::create_symlink(dir.Path() / "near", dir.Path() / "far");
    const std::string path = dir.File("far");

    ASSERT_EQ(Kind().save(path), 0);
    EXPECT_EQ(iotest::ReadFileBytes(file), Kind().contents(path));
    EXPECT_TRUE(fs::is_symlink(dir.Path() / "far"));
    EXPECT_TRUE(fs::is_symlink(dir.Path() / "near"));
    EXPECT_EQ(fs::read_symlink(dir.Path() / "near"), "real/pic");
    EXPECT_EQ(dir.Names(), (std::vector<std::string>{"far", "near", "real"}));
    EXPECT_EQ(iotest::ScratchDirectory::NamesIn(dir.Path() / "real"),
              (std::vector<std::string>{"pic"}));
}

TEST_P(SaveTarget, ADanglingLinkGetsTheFileItPointsTo) {
    fs::create_symlink("new", dir.Path() / "link");
    ASSERT_EQ(Kind().save(dir.File("link")), 0);
    EXPECT_TRUE(fs::is_symlink(dir.Path() / "link"));
    EXPECT_EQ(iotest::ReadFileBytes(dir.Path() / "new"), Kind().contents(dir.File("link")));
    EXPECT_EQ(dir.Names(), (std::vector<std::string>{"link", "new"}));
}

TEST_P(SaveTarget, ALinkToAReadOnlyFileIsRefused) {
    iotest::WriteFileBytes(dir.Path() / "ro", kOld);
    ASSERT_EQ(::chmod(dir.File("ro").c_str(), 0444), 0);
    fs::create_symlink("ro", dir.Path() / "link");
    EXPECT_EQ(Kind().save(dir.File("link")), EACCES);
    EXPECT_EQ(iotest::ReadFileBytes(dir.Path() / "ro"), kOld);
    EXPECT_TRUE(fs::is_symlink(dir.Path() / "link"));
}

TEST_P(SaveTarget, ALinkThatLoopsIsRefused) {
    fs::create_symlink("b", dir.Path() / "a");
    fs::create_symlink("a", dir.Path() / "b");
    EXPECT_EQ(Kind().save(dir.File("a")), ELOOP);
    EXPECT_EQ(dir.Names(), (std::vector<std::string>{"a", "b"}));
}

// The temporary file must not be named after the target: a name of the
// longest length the system allows leaves no room for a suffix.
TEST_P(SaveTarget, TheLongestFileNameSaves) {
    const std::string path = dir.File(std::string(NAME_MAX - 4, 'n') + ".zld");
    iotest::WriteFileBytes(path, kOld);
    ASSERT_EQ(Kind().save(path), 0);
    EXPECT_EQ(iotest::ReadFileBytes(path), Kind().contents(path));
    EXPECT_EQ(dir.Names().size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Both, SaveTarget, ::testing::ValuesIn(kKinds),
                         [](const ::testing::TestParamInfo<SaveKind>& info) {
                             return std::string(info.param.name);
                         });

} // namespace
} // namespace zolt
