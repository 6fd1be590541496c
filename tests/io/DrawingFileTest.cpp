// Loading and saving whole drawing files on disk.
#include "io/DrawingFile.h"

#include "IoFixtures.h"

#include <csignal>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>

namespace zolt {
namespace {

using iotest::Bytes;
using iotest::ScratchDirectory;

const ObjectRegistry kRegistry = ObjectRegistry::Edition20();

// Drawings are not compared directly: the loaded one is saved again, and equal bytes stand for
// equal objects. The stored file pins the format too, since a matching change to load and save
// would still survive a round trip.
TEST(DrawingFileTest, SaveThenLoadGivesTheSameObjectsAndTheSameBytes) {
    ScratchDirectory dir;
    const Drawing original = iotest::EveryKindDrawing();
    ASSERT_EQ(SaveDrawingFile(dir.File("a.zld"), kRegistry, original), std::nullopt);
    EXPECT_EQ(iotest::ReadFileBytes(dir.File("a.zld")),
              iotest::ReadFileBytes(std::string(ZOLT_TEST_DATA) + "/every-kind.zld"));
    Drawing loaded;
    ASSERT_EQ(LoadDrawingFile(dir.File("a.zld"), kRegistry, loaded), std::nullopt);
    ASSERT_EQ(SaveDrawingFile(dir.File("b.zld"), kRegistry, loaded), std::nullopt);
    EXPECT_EQ(iotest::ReadFileBytes(dir.File("a.zld")), iotest::ReadFileBytes(dir.File("b.zld")));
    EXPECT_EQ(dir.Names(), (std::vector<std::string>{"a.zld", "b.zld"}));
}

TEST(DrawingFileTest, LoadingEmptiesTheDrawingFirst) {
    // Starts full, so a count of 1 shows the old objects went; appending would give more.
    Drawing d = iotest::EveryKindDrawing();
    ASSERT_EQ(LoadDrawingFile(std::string(ZOLT_TEST_DATA) + "/two-marks.zld", kRegistry, d),
              std::nullopt);
    EXPECT_EQ(d.Count(), 1);
}

TEST(DrawingFileTest, AFileThatCannotBeOpenedGivesMinus2AndAnEmptyDrawing) {
    ScratchDirectory dir;
    Drawing d = iotest::EveryKindDrawing();
    // The drawing was full before the call, so the next check shows that a failed open empties it
    // too.
    EXPECT_EQ(LoadDrawingFile(dir.File("missing.zld"), kRegistry, d), (StreamError{-2, ENOENT}));
    EXPECT_TRUE(d.IsEmpty());
}

TEST(DrawingFileTest, AReadOnlyFileOpens) {
    ScratchDirectory dir;
    const std::string path = dir.File("ro.zld");
    iotest::WriteFileBytes(path,
                           iotest::ReadFileBytes(std::string(ZOLT_TEST_DATA) + "/two-marks.zld"));
    ASSERT_EQ(::chmod(path.c_str(), 0444), 0);
    Drawing d;
    EXPECT_EQ(LoadDrawingFile(path, kRegistry, d), std::nullopt);
    EXPECT_EQ(d.Count(), 1);
}

TEST(DrawingFileTest, AnEmptyFileEndsBeforeItsFirstWord) {
    ScratchDirectory dir;
    // The file exists but holds no bytes, so the error is -3 with system error 0, unlike the -2
    // with ENOENT for a missing file.
    iotest::WriteFileBytes(dir.File("zero.zld"), {});
    Drawing d;
    EXPECT_EQ(LoadDrawingFile(dir.File("zero.zld"), kRegistry, d), (StreamError{-3, 0}));
}

TEST(DrawingFileTest, SavingKeepsThePermissionsOfTheFileItReplaces) {
    ScratchDirectory dir;
    const std::string path = dir.File("p.zld");
    iotest::WriteFileBytes(path, {0, 0});
    // 0640 differs from the 0644 a new file gets under the common umask of 022, so a save that
    // swaps in a fresh file without carrying the mode over is caught.
    ASSERT_EQ(::chmod(path.c_str(), 0640), 0);
    ASSERT_EQ(SaveDrawingFile(path, kRegistry, iotest::EveryKindDrawing()), std::nullopt);
    struct stat st {};
    ASSERT_EQ(::stat(path.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0640u);
}

TEST(DrawingFileTest, ASaveIntoAMissingDirectoryFailsWithMinus2) {
    ScratchDirectory dir;
    EXPECT_EQ(SaveDrawingFile(dir.File("no/such.zld"), kRegistry, Drawing()),
              (StreamError{-2, ENOENT}));
}

// The disk fills up in the middle of a save (a file size limit stands in for
// a full disk): the previous file must stay whole and no temporary file may
// be left behind.
TEST(DrawingFileTest, AFailedSaveLeavesThePreviousFileAsItWas) {
    ScratchDirectory dir;
    const std::string path = dir.File("keep.zld");
    const Bytes previous = iotest::ReadFileBytes(std::string(ZOLT_TEST_DATA) + "/every-kind.zld");
    iotest::WriteFileBytes(path, previous);

    Drawing big;
    std::vector<BrushMark> marks;
    // Even at one byte a mark, 5000 marks exceed the 4096-byte limit set below.
    for (int i = 0; i < 5000; ++i)
        marks.emplace_back(i, 0, i, 10, Colour{1, 2, 3});
    (void)big.Append(iotest::MakeStroke(marks));

    struct rlimit old {};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &old), 0);
    // Crossing the file size limit raises SIGXFSZ, whose default action ends the process; ignored,
    // it lets the write fail and return.
    const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = old;
    // Only the soft limit drops; with the hard limit unchanged, the process can raise it back
    // without privileges.
    small.rlim_cur = 4096;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    // The limit covers the whole process, so it is lifted right after the save, before a failing
    // check has to write its report.
    const auto error = SaveDrawingFile(path, kRegistry, big);
    ::setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, oldHandler);

    EXPECT_EQ(error, (StreamError{-4, 0}));
    EXPECT_EQ(iotest::ReadFileBytes(path), previous);
    EXPECT_EQ(dir.Names(), (std::vector<std::string>{"keep.zld"}));
}

} // namespace
} // namespace zolt
