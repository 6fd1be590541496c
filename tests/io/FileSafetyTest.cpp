// What the program does with paths that are not regular files, with a save
// that dies or fills the disk, and with the temporary files saves leave.
#include "IoFixtures.h"
#include "SpecialFiles.h"
#include "io/DrawingFile.h"
#include "io/EpsExport.h"
#include "io/FileHandle.h"
#include "io/FileReasons.h"
#include "io/ObjectStream.h"
#include "io/SaveTemporaries.h"
#include "io/StreamErrorMessage.h"

#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/wait.h>

namespace zolt {
namespace {

namespace fs = std::filesystem;
using iotest::Bytes;
using iotest::ScratchDirectory;

const CalendarDate kDate{2026, 12, 21, 1};
// What the target holds before a save; finding these three bytes afterwards shows that the failed
// save never touched it.
const Bytes kOld = {'o', 'l', 'd'};

// A selected stroke of many marks: its file and its export fill far more
// than a page.
Drawing LargeDrawing() {
    std::vector<BrushMark> marks;
    // The red value is i modulo 256, so mark 256 starts again at 0. The count is what matters: the
    // output has to outgrow the single page of the full-disk tests.
    for (int i = 0; i < 3000; ++i)
        marks.push_back(BrushMark(i, 20, i + 5, 40, {std::uint8_t(i), 0, 0}));
    Drawing d;
    (void)d.Append(iotest::MakeStroke(marks));
    return d;
}

// ---- things that are not regular files ----------------------------------

struct SpecialFile {
    const char* name;
    // Creates the thing at path and returns false where the system does not permit it, which skips
    // the case instead of failing it.
    bool (*make)(const std::string& path);
    // The code expected both in a load's StreamError and as the result of each writer.
    int reason;
    const char* text;
};

const SpecialFile kSpecialFiles[] = {
    {"Fifo", iotest::MakeFifo, kReasonIsPipe, "it is a pipe (FIFO), not a file"},
    {"Device", iotest::MakeZeroDevice, kReasonIsDevice, "it is a device, not a file"},
    {"LinkToDevice", iotest::MakeLinkToDevice, kReasonIsDevice, "it is a device, not a file"},
    {"Folder", iotest::MakeFolder, kReasonIsFolder, "it is a folder, not a file"},
    {"Socket", iotest::MakeSocket, kReasonIsSocket, "it is a socket, not a file"},
};

std::string SpecialFileName(const ::testing::TestParamInfo<SpecialFile>& info) {
    return info.param.name;
}

class NonRegularInput : public ::testing::TestWithParam<SpecialFile> {
protected:
    void SetUp() override {
        if (!GetParam().make(path))
            GTEST_SKIP() << "cannot make a " << GetParam().name << " here";
    }

    ScratchDirectory dir;
    // Built from dir, so it has to be declared after it: members are initialised in order of
    // declaration.
    const std::string path = dir.File("p.zld");
};

// A pipe without a writer would hold the load for ever, a zero device
// would feed it without end: neither is read at all.
TEST_P(NonRegularInput, IsRefusedWithoutWaitingOrReading) {
    // The drawing starts out full, so finding it empty afterwards shows that a refused load also
    // clears what was there.
    Drawing d = iotest::EveryKindDrawing();
    const auto error = LoadDrawingFile(path, ObjectRegistry::Edition20(), d);
    EXPECT_EQ(error, (StreamError{StreamError::kCannotOpen, GetParam().reason}));
    EXPECT_TRUE(d.IsEmpty());
    // Stops here when there is no error, since the next check dereferences it.
    ASSERT_TRUE(error);
    EXPECT_EQ(StreamErrorFileLine(ProgramEdition::Zolt20, *error, path),
              std::string("p.zld: ") + GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Kinds, NonRegularInput, ::testing::ValuesIn(kSpecialFiles),
                         SpecialFileName);

// Every way the program writes a file, each answering the reason of a
// failure (0 when written).
struct Writer {
    const char* name;
    int (*write)(const std::string& path, const Drawing& drawing);
};

// Brings the StreamError down to one number, so that the same expectations serve all writers. A
// short write counts as ENOSPC; a file that cannot be opened carries its reason in the information
// field. Another code fails the test at once.
int WriteDrawingFile(const std::string& path, const Drawing& drawing) {
    const auto error = SaveDrawingFile(path, ObjectRegistry::Edition20(), drawing);
    if (!error)
        return 0;
    if (error->code == StreamError::kShortWrite)
        return ENOSPC;
    EXPECT_EQ(error->code, StreamError::kCannotOpen);
    return error->information;
}

// Each failure also has its message checked here, so all the refusal and full-disk cases cover the
// wording as well as the code.
int WriteEpsFile(const std::string& path, const Drawing& drawing) {
    const EpsResult result = ExportEps(drawing, path, kDate);
    if (!result.Ok()) {
        EXPECT_EQ(result.MessageText(), "Cannot write the PostScript file " + path + ": " +
                                            FileReasonText(result.systemError) + ".");
    }
    return result.Ok() ? 0 : result.systemError;
}

// The drawing is first serialised in memory and then written in one go. The view only borrows the
// bytes, so they must outlive the call.
int WriteBytesFile(const std::string& path, const Drawing& drawing) {
    Bytes bytes;
    (void)WriteDrawing(drawing, ObjectRegistry::Edition20(), bytes);
    return ReplaceFileContents(
        path, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

const Writer kWriters[] = {
    {"DrawingFile", WriteDrawingFile},
    {"Eps", WriteEpsFile},
    {"Contents", WriteBytesFile},
};

class NonRegularTarget : public ::testing::TestWithParam<std::tuple<Writer, SpecialFile>> {
protected:
    const Writer& Write() const { return std::get<0>(GetParam()); }
    const SpecialFile& Special() const { return std::get<1>(GetParam()); }

    void SetUp() override {
        if (!Special().make(path))
            GTEST_SKIP() << "cannot make a " << Special().name << " here";
        // Kind and names are recorded after the special file is made and before the write. The
        // test compares against both: a replaced target changes the kind, a forgotten temporary
        // adds a name.
        kind = iotest::KindAt(path);
        names = dir.Names();
    }

    ScratchDirectory dir;
    const std::string path = dir.File("target");
    unsigned kind = 0;
    std::vector<std::string> names;
};

// As the superuser a save over /dev/null would replace the device itself.
TEST_P(NonRegularTarget, IsRefusedAndStaysWhatItWas) {
    EXPECT_EQ(Write().write(path, LargeDrawing()), Special().reason);
    EXPECT_EQ(iotest::KindAt(path), kind);
    EXPECT_EQ(dir.Names(), names);
}

INSTANTIATE_TEST_SUITE_P(WritersAndKinds, NonRegularTarget,
                         ::testing::Combine(::testing::ValuesIn(kWriters),
                                            ::testing::ValuesIn(kSpecialFiles)),
                         [](const ::testing::TestParamInfo<std::tuple<Writer, SpecialFile>>& info) {
                             return std::string(std::get<0>(info.param).name) + "To" +
                                    std::get<1>(info.param).name;
                         });

// ---- a full disk ----------------------------------------------------------

class FullDisk : public ::testing::TestWithParam<Writer> {
protected:
    void SetUp() override {
        if (!disk.Mounted())
            GTEST_SKIP() << "mounting a tmpfs needs the superuser";
        iotest::WriteFileBytes(path, kOld); // the one page there is
    }

    ScratchDirectory dir;
    // The disk is mounted inside dir and declared after it, so it is set up second and destroyed
    // first, while its parent folder still exists.
    iotest::TinyDisk disk{dir.Path() / "disk"};
    const std::string path = disk.File("pic");
};

TEST_P(FullDisk, LeavesThePreviousFileWholeAndNothingElse) {
    // The old file already takes the only page, so the new contents have no room beside it. The
    // old bytes must survive, which rules out truncating the target before the new contents are
    // complete.
    EXPECT_EQ(GetParam().write(path, LargeDrawing()), ENOSPC);
    EXPECT_EQ(iotest::ReadFileBytes(path), kOld);
    EXPECT_EQ(iotest::ScratchDirectory::NamesIn(disk.Path()), (std::vector<std::string>{"pic"}));
}

INSTANTIATE_TEST_SUITE_P(Writers, FullDisk, ::testing::ValuesIn(kWriters),
                         [](const ::testing::TestParamInfo<Writer>& info) {
                             return std::string(info.param.name);
                         });

// ---- a save that dies, and what saves leave ------------------------------

// A process that is gone: a child that has ended and been reaped.
long GoneProcess() {
    const pid_t child = ::fork();
    if (child == 0)
        ::_exit(0);
    // Until it is reaped, an ended child remains as a zombie and its process number still counts
    // as existing; the wait is what makes it gone.
    int status = 0;
    ::waitpid(child, &status, 0);
    return long(child);
}

TEST(AtomicFileWriterTest, ASaveKilledPartWayLeavesNothingBehind) {
    ScratchDirectory dir;
    const std::string path = dir.File("pic.zld");
    iotest::WriteFileBytes(path, kOld);
    const pid_t child = ::fork();
    if (child == 0) {
        // The child writes 1 MiB and then kills itself with SIGKILL, which runs no destructors.
        // Whatever the folder shows afterwards is therefore owed to the way the file was opened,
        // not to any cleanup by the writer.
        AtomicFileWriter writer;
        if (writer.Open(path) == 0)
            (void)WriteAll(writer.Descriptor(), std::string(1 << 20, 'x'));
        ::raise(SIGKILL);
        ::_exit(1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    // Tells death by the signal from a normal exit, so the checks below apply to a save that
    // really was cut off.
    ASSERT_TRUE(WIFSIGNALED(status));
    EXPECT_EQ(dir.Names(), (std::vector<std::string>{"pic.zld"}));
    EXPECT_EQ(iotest::ReadFileBytes(path), kOld);
}

TEST(SaveTemporariesTest, OnlyTheProgramsOwnNamesCarryAProcess) {
    EXPECT_EQ(SaveTemporaryOwner(SaveTemporaryName(4321, 0x0123abcdu)), 4321);
    EXPECT_EQ(SaveTemporaryName(4321, 0x0123abcdu), ".zolt-4321-0123abcd");
    // Each name misses the pattern in one way: no process number, capital hex digits, seven or
    // nine digits instead of eight, an empty, zero or zero-led process number, text before the
    // prefix, a letter in the number, or an unrelated name.
    for (const char* other :
         {".zolt-0123abcd", ".zolt-12-0123ABCD", ".zolt-12-0123abc", ".zolt-12-0123abcde",
          ".zolt--0123abcd", ".zolt-0-0123abcd", ".zolt-012-0123abcd", "x.zolt-12-0123abcd",
          ".zolt-1x-0123abcd", "pic.zld"})
        EXPECT_EQ(SaveTemporaryOwner(other), std::nullopt) << other;
}

// What a save into a folder removes there: the temporaries of saves whose
// process is gone and whose lock nobody holds, and nothing else.
TEST(SaveTemporariesTest, ASaveRemovesTheLeftoversOfDeadSavesOnly) {
    ScratchDirectory dir;
    const long gone = GoneProcess();
    // The only entry that meets every condition for removal: its process is gone, nobody locks it
    // and it is a regular file.
    const std::string stale = SaveTemporaryName(gone, 0x11111111u);
    // Carries the number of this test's own process, which is running, so it must stay even though
    // nobody holds a lock on it.
    const std::string live = SaveTemporaryName(long(::getpid()), 0x22222222u);
    const std::string locked = SaveTemporaryName(gone, 0x33333333u);
    // The name qualifies and its owner is gone, but it will be a directory, which a save must
    // leave alone.
    const std::string folder = SaveTemporaryName(gone, 0x44444444u);
    for (const std::string& name :
         {stale, live, locked, std::string(".zolt-0123abcd"), std::string(".zolt-notes")})
        iotest::WriteFileBytes(dir.Path() / name, kOld);
    fs::create_directory(dir.Path() / folder);
    // A live save elsewhere (another process namespace, say) holds its lock.
    const FileHandle holder(::open(dir.File(locked).c_str(), O_RDONLY | O_CLOEXEC));
    ASSERT_TRUE(holder.IsOpen());
    // A flock lock belongs to the open file description, so the save's own attempt conflicts with
    // it even within this same process. The holder has to stay open until the save has returned.
    ASSERT_EQ(::flock(holder.Get(), LOCK_EX), 0);

    ASSERT_EQ(WriteDrawingFile(dir.File("pic.zld"), LargeDrawing()), 0);

    // Everything but the stale name, plus the new drawing. The names contain process numbers that
    // differ from run to run, so the order is settled by sorting rather than written down.
    std::vector<std::string> expected = {".zolt-0123abcd", ".zolt-notes", folder, live,
                                         locked,           "pic.zld"};
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(dir.Names(), expected);
}

// ---- one file under two names --------------------------------------------

TEST(IsSameFileTest, LinksAndHardLinksNameTheSameFileCopiesDoNot) {
    ScratchDirectory dir;
    iotest::WriteFileBytes(dir.Path() / "a", kOld);
    // Has the same bytes as "a" but is a file of its own, so comparing contents would give the
    // wrong answer.
    iotest::WriteFileBytes(dir.Path() / "copy", kOld);
    fs::create_symlink("a", dir.Path() / "link");
    fs::create_hard_link(dir.Path() / "a", dir.Path() / "hard");
    // Has to exist for "sub/../a" to resolve, because the system looks up each folder on the way.
    fs::create_directory(dir.Path() / "sub");
    struct Case {
        std::string other;
        bool same;
    };
    const Case cases[] = {
        {dir.File("a"), true},        {dir.File("link"), true},  {dir.File("hard"), true},
        {dir.File("sub/../a"), true}, {dir.File("copy"), false}, {dir.File("missing"), false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(IsSameFile(dir.File("a"), c.other), c.same) << c.other;
    // A path that names nothing is not the same file even as itself, so equal strings alone do not
    // decide the answer.
    EXPECT_FALSE(IsSameFile(dir.File("missing"), dir.File("missing")));
}

} // namespace
} // namespace zolt
