// zoltcli and the files it must not harm: an output that is an input, a
// device or pipe in place of a file, a full disk, endless scripts, and
// standard output given as "-". Run as the built program.
#include "ZoltcliRun.h"
#include "io/SpecialFiles.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

namespace zolt {
namespace {

namespace fs = std::filesystem;
using iotest::Bytes;
using iotest::CliRun;
using iotest::RunZoltcli;

// ZOLT_TEST_DATA has to be a string that the build defines. The fixture copies this drawing, so
// the commands get the copy, and StandardOutput reads the original to compare with.
const std::string kTwoMarks = std::string(ZOLT_TEST_DATA) + "/two-marks.zld";
// 4 << 20 is 4 x 1,048,576 = 4,194,304 bytes. The same number is spelled out in the message the
// long-script test expects, so the two change together.
constexpr std::size_t kMostScriptBytes = std::size_t(4) << 20;

// A command line with the words {in}, {out} and {script} in it.
struct CommandLine {
    const char* name;
    const char* words;
};

// Fills in a copy of the command line, key by key in the order {in}, {out}, {script}. A key that
// is missing is skipped and one that occurs twice is replaced twice. The values go in unquoted, so
// each must be a single word to the shell.
std::string Filled(std::string words, const std::string& in, const std::string& out,
                   const std::string& script) {
    for (const auto& [key, value] :
         {std::pair<std::string, std::string>{"{in}", in}, {"{out}", out}, {"{script}", script}}) {
        // The search starts from the front after each replacement, so it ends only while no value
        // contains its own key.
        for (std::size_t at; (at = words.find(key)) != std::string::npos;)
            words.replace(at, key.size(), value);
    }
    return words;
}

// GoogleTest finds this by argument-dependent lookup and shows the command line as the parameter;
// without it the struct would be printed as raw bytes.
void PrintTo(const CommandLine& command, std::ostream* out) {
    *out << command.words;
}

// The name becomes the last part of the test's name, so it must be unique within a suite and hold
// only letters, digits and underscores.
std::string CommandName(const ::testing::TestParamInfo<CommandLine>& info) {
    return info.param.name;
}

// Each writing command with its output in {out}.
const CommandLine kWritingCommands[] = {
    {"Resave", "resave {in} {out}"},     {"Eps", "eps {in} {out} --date 2026-12-21"},
    {"Render", "render {in} {out}"},     {"Thumbnail", "thumbnail {in} {out} 32"},
    {"Print", "print {in} {out}"},       {"Edit", "edit {in} {out} {script}"},
    {"Replay", "replay {script} {out}"}, {"Svg", "svg {in} {out}"},
    {"Png", "png {in} {out} --scale 2"}, {"Pdf", "pdf {in} {out}"},
};

// Gives each test a new scratch folder holding d.zld and s.txt. Tests compare the folder's whole
// list of names, so another file made here would change what they expect.
class ZoltcliFiles : public ::testing::Test {
protected:
    // The set-up is in the constructor, so ZoltcliFullDisk can override SetUp without calling a
    // base version.
    ZoltcliFiles() {
        iotest::WriteFileBytes(in, iotest::ReadFileBytes(kTwoMarks));
        // The temporary stream closes at the end of the statement, so the bytes are in the file
        // before a command runs. The script is one comment line: "edit" with it must give back the
        // drawing unchanged.
        std::ofstream(script, std::ios::binary) << "# nothing to do\n";
    }

    CliRun Run(const char* words, const std::string& out) const {
        return RunZoltcli(Filled(words, in, out, script));
    }

    // Must stay above the two paths: members are initialised in the order of declaration, and both
    // paths are made with dir.
    iotest::ScratchDirectory dir;
    const std::string in = dir.File("d.zld");
    const std::string script = dir.File("s.txt");
};

// ---- the output is an input ------------------------------------------------

class OutputIsInput : public ZoltcliFiles, public ::testing::WithParamInterface<CommandLine> {};

// "zoltcli eps d.zld d.zld" once destroyed the drawing and answered 0: under
// its own name, through a link or a hard link, an input is never written.
TEST_P(OutputIsInput, IsRefusedAndTheInputStays) {
    // The link's target is relative, so it is looked up in the link's own folder and leads to the
    // d.zld beside it.
    fs::create_symlink("d.zld", dir.Path() / "link.zld");
    fs::create_hard_link(in, dir.Path() / "hard.zld");
    // Taken after both links are made, so the list at the end must hold them too and nothing more.
    const std::vector<std::string> names = dir.Names();
    const Bytes drawing = iotest::ReadFileBytes(in);
    const std::string words = GetParam().words;
    // "replay" has no {in}; its input is the script. For it the three rounds below all name the
    // script itself, while the other commands try the plain name, the symbolic link and the hard
    // link.
    const std::string input = words.find("{in}") != std::string::npos ? in : script;
    for (const std::string& out :
         {input, words.find("{in}") != std::string::npos ? dir.File("link.zld") : script,
          words.find("{in}") != std::string::npos ? dir.File("hard.zld") : script}) {
        const CliRun run = Run(GetParam().words, out);
        EXPECT_EQ(run.exitCode, 2) << out;
        EXPECT_EQ(run.err,
                  "zoltcli: cannot write " + out + ": it is the same file as " + input + "\n");
    }
    EXPECT_EQ(iotest::ReadFileBytes(in), drawing);
    EXPECT_EQ(dir.Names(), names);
}

// A command with two inputs keeps both.
TEST_F(ZoltcliFiles, EditRefusesToWriteItsScript) {
    // The words have no {out}, so Run's second argument fills in nothing; the script's path goes
    // in as both output and script. The input that clashes is thus the second one, not the
    // drawing.
    const CliRun run = Run("edit {in} {script} {script}", script);
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_EQ(run.err,
              "zoltcli: cannot write " + script + ": it is the same file as " + script + "\n");
    EXPECT_EQ(iotest::ReadFileBytes(script), (Bytes{'#', ' ', 'n', 'o', 't', 'h', 'i', 'n', 'g',
                                                    ' ', 't', 'o', ' ', 'd', 'o', '\n'}));
}

INSTANTIATE_TEST_SUITE_P(Commands, OutputIsInput, ::testing::ValuesIn(kWritingCommands),
                         CommandName);

// ---- the output is not a file ----------------------------------------------

class OutputIsNoFile : public ZoltcliFiles, public ::testing::WithParamInterface<CommandLine> {};

// As the superuser "zoltcli resave x.zld /dev/null" once replaced /dev/null
// itself with a file.
TEST_P(OutputIsNoFile, APipeOrADeviceIsRefusedAndStays) {
    // One row for each special file: how to make it, the reason the message must give, and the
    // file type that must still be there afterwards.
    const struct {
        const char* name;
        bool (*make)(const std::string&);
        const char* reason;
        unsigned kind;
    } targets[] = {
        {"pipe", iotest::MakeFifo, "it is a pipe (FIFO), not a file", S_IFIFO},
        {"device", iotest::MakeZeroDevice, "it is a device, not a file", S_IFCHR},
    };
    for (const auto& target : targets) {
        const std::string out = dir.File(target.name);
        // A failure that goes on to the next row, where ASSERT_TRUE would end the test and leave
        // the device untried.
        if (!target.make(out)) {
            ADD_FAILURE() << "cannot make " << out;
            continue;
        }
        const CliRun run = Run(GetParam().words, out);
        EXPECT_EQ(run.exitCode, 2) << out;
        EXPECT_NE(run.err.find(target.reason), std::string::npos) << run.err;
        // The list of names below would not notice a plain file put in the pipe's place under the
        // same name; the file type does.
        EXPECT_EQ(iotest::KindAt(out), target.kind);
    }
    EXPECT_EQ(dir.Names(), (std::vector<std::string>{"d.zld", "device", "pipe", "s.txt"}));
}

INSTANTIATE_TEST_SUITE_P(Commands, OutputIsNoFile, ::testing::ValuesIn(kWritingCommands),
                         CommandName);

// ---- standard output ---------------------------------------------------------

class StandardOutput : public ZoltcliFiles,
                       public ::testing::WithParamInterface<std::pair<CommandLine, const char*>> {};

// "-" is standard output, not a file of that name; what goes there is the
// output in full.
TEST_P(StandardOutput, TakesTheWholeOutput) {
    const CliRun run = Run(GetParam().first.words, "-");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const std::string start = GetParam().second;
    // An empty start asks for the stricter check: standard output must equal the test drawing byte
    // for byte. Otherwise only the first bytes are compared.
    if (start.empty()) {
        const Bytes bytes = iotest::ReadFileBytes(kTwoMarks);
        EXPECT_EQ(run.out, std::string(bytes.begin(), bytes.end()));
    } else {
        // substr cuts to what is there, so output that is too short fails the comparison and does
        // not throw.
        EXPECT_EQ(run.out.substr(0, start.size()), start);
    }
    EXPECT_EQ(dir.Names(), (std::vector<std::string>{"d.zld", "s.txt"}));
}

// The commands are picked by position: 0 Resave, 1 Eps, 2 Render, 3 Thumbnail, 4 Print, 5 Edit.
// Reordering kWritingCommands would pair them with the wrong start.
INSTANTIATE_TEST_SUITE_P(
    Commands, StandardOutput,
    ::testing::Values(std::pair{kWritingCommands[0], ""},
                      std::pair{kWritingCommands[1], "%!PS-Adobe-3.0 EPSF-3.0\r\n"},
                      std::pair{kWritingCommands[2], "\x89PNG\r\n"},
                      std::pair{kWritingCommands[3], "\x89PNG\r\n"},
                      std::pair{kWritingCommands[4], "%PDF-"}, std::pair{kWritingCommands[5], ""}),
    [](const ::testing::TestParamInfo<std::pair<CommandLine, const char*>>& info) {
        return std::string(info.param.first.name);
    });

// ---- a full disk -----------------------------------------------------------

class ZoltcliFullDisk : public ZoltcliFiles, public ::testing::WithParamInterface<CommandLine> {
protected:
    // A skip in SetUp keeps the test body from running, so without the mount no command is run
    // against an ordinary folder.
    void SetUp() override {
        if (!disk.Mounted())
            GTEST_SKIP() << "mounting a tmpfs needs the superuser";
        iotest::WriteFileBytes(out, kGood); // the one page there is
    }

    // Mounted inside the scratch folder, which the base class has made by then. As a member of the
    // derived class it is destroyed before that folder.
    iotest::TinyDisk disk{dir.Path() / "disk"};
    const std::string out = disk.File("picture.out");
    const Bytes kGood = {'g', 'o', 'o', 'd'};
};

// "render" once wrote its PNG in place: a full disk left a fragment where a
// good file had been.
TEST_P(ZoltcliFullDisk, LeavesTheOldOutputWholeAndSaysWhy) {
    const CliRun run = Run(GetParam().words, out);
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_NE(run.err.find("picture.out"), std::string::npos) << run.err;
    // Either wording will do: the system's own text for a full disk or the program's.
    EXPECT_TRUE(run.err.find("No space left on device") != std::string::npos ||
                run.err.find("the disk is full") != std::string::npos)
        << run.err;
    EXPECT_EQ(iotest::ReadFileBytes(out), kGood);
    // The old file must be alone on the disk, so a half-written temporary file left beside it
    // fails the test.
    EXPECT_EQ(iotest::ScratchDirectory::NamesIn(disk.Path()),
              (std::vector<std::string>{"picture.out"}));
}

INSTANTIATE_TEST_SUITE_P(Commands, ZoltcliFullDisk, ::testing::ValuesIn(kWritingCommands),
                         CommandName);

// ---- inputs that are not files ---------------------------------------------

// A pipe without a writer once held "dump" for ever.
TEST_F(ZoltcliFiles, APipeAsTheDrawingIsRefusedAtOnce) {
    // Opening a pipe to read normally waits for a writer, and none comes here, so a command that
    // simply opened it would hang the test.
    const std::string pipe = dir.File("p.zld");
    ASSERT_TRUE(iotest::MakeFifo(pipe));
    for (const char* words : {"dump {in}", "look {in} 100 110", "resave {in} {out}",
                              "render {in} {out}", "edit {in} {out} {script}"}) {
        // Calls RunZoltcli directly because Run puts the fixture's good drawing in for {in}; here
        // the pipe has to go there.
        const CliRun run = RunZoltcli(Filled(words, pipe, dir.File("o"), script));
        EXPECT_EQ(run.exitCode, 2) << words;
        EXPECT_NE(run.err.find("Error code = -2"), std::string::npos) << words << ": " << run.err;
        EXPECT_NE(run.err.find("p.zld: it is a pipe (FIFO), not a file\n"), std::string::npos)
            << words << ": " << run.err;
    }
}

class ScriptFile : public ZoltcliFiles, public ::testing::WithParamInterface<CommandLine> {
protected:
    // The output is o.zld in the scratch folder, which the fixture does not make, so its existence
    // afterwards shows that a command wrote something.
    CliRun RunWithScript(const std::string& path) {
        return RunZoltcli(Filled(GetParam().words, in, dir.File("o.zld"), path));
    }
};

// "/dev/zero" as the script once grew to gigabytes; a folder was taken for
// an empty script.
TEST_P(ScriptFile, ThatIsNoFileIsRefusedWithoutReading) {
    const struct {
        bool (*make)(const std::string&);
        const char* reason;
    } scripts[] = {
        {iotest::MakeZeroDevice, "it is a device, not a file"},
        {iotest::MakeFolder, "it is a folder, not a file"},
        {iotest::MakeFifo, "it is a pipe (FIFO), not a file"},
    };
    // Numbers the paths script0, script1 and script2, so each special file is made under a name
    // not yet taken.
    int n = 0;
    for (const auto& s : scripts) {
        const std::string path = dir.File("script" + std::to_string(n++));
        ASSERT_TRUE(s.make(path)) << path;
        const CliRun run = RunWithScript(path);
        EXPECT_EQ(run.exitCode, 2) << path;
        EXPECT_EQ(run.err, "zoltcli: cannot read " + path + ": " + s.reason + "\n");
    }
    EXPECT_FALSE(fs::exists(dir.File("o.zld")));
}

// Tests both sides of the limit with one file: exactly 4,194,304 bytes must run, and one byte more
// must be refused.
TEST_P(ScriptFile, MayHoldFourMegabytesAndNotAByteMore) {
    const std::string path = dir.File("long.txt");
    {
        // The inner block closes the stream, so all bytes are written out before the size is
        // checked and the command reads the file.
        std::ofstream out(path, std::ios::binary);
        const std::string line(99, '#');
        // Each line is 99 '#' and a newline, 100 bytes. 4,194,304 / 100 gives 41,943 lines or
        // 4,194,300 bytes, and the remainder adds 4 newlines.
        for (std::size_t i = 0; i < kMostScriptBytes / 100; ++i)
            out << line << '\n';
        out << std::string(kMostScriptBytes % 100, '\n');
    }
    ASSERT_EQ(fs::file_size(path), kMostScriptBytes);
    const CliRun whole = RunWithScript(path);
    EXPECT_EQ(whole.exitCode, 0) << whole.err;

    std::ofstream(path, std::ios::binary | std::ios::app) << '\n';
    const CliRun over = RunWithScript(path);
    // A script that is too long answers 1, unlike the 2 for a script that is no file, and its
    // message starts with the path, not with "zoltcli: ".
    EXPECT_EQ(over.exitCode, 1);
    EXPECT_EQ(over.err, path + ": the script is larger than 4194304 bytes (4 MB), the most a "
                               "script may hold\n");
}

INSTANTIATE_TEST_SUITE_P(Commands, ScriptFile,
                         ::testing::Values(CommandLine{"Edit", "edit {in} {out} {script}"},
                                           CommandLine{"Replay", "replay {script} {out}"}),
                         CommandName);

} // namespace
} // namespace zolt
