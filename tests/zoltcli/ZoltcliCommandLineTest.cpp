// What every zoltcli command does with its command line: unknown options,
// arguments too many or too few, values it cannot take, files named like
// options, and its help. Run as the built program.
#include "ZoltcliRun.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <unistd.h>

namespace zolt {
namespace {

using iotest::CliRun;
using iotest::RunZoltcli;

// Runs the built program on command lines made from two tables and checks its exit code, output
// and error text. Rows of the first table are calls that work: the fixture puts real paths into
// them, and the tests then spoil them with an unknown option or an extra word, or ask the command
// for its help. Rows of the second are run as they stand, each with the exact reason expected. The
// tests at the end cover words that begin with a dash and still are no options.
const std::string kTwoMarks = std::string(ZOLT_TEST_DATA) + "/two-marks.zld";

// The name must also be the first word of words: the unknown option test inserts its option right
// after that many characters.
struct Command {
    const char* name;
    // A call that works, with {in} the drawing, {out} a new file and
    // {script} an empty script.
    const char* words;
};

// Each row runs once through each TEST_P of CommandLine, so a new command needs only a row here to
// get the checks for options, extra words and help.
const Command kCommands[] = {
    {"dump", "dump {in}"},
    {"resave", "resave {in} {out}"},
    {"eps", "eps {in} {out}"},
    {"replay", "replay {script} {out}"},
    {"render", "render {in} {out}"},
    {"edit", "edit {in} {out} {script}"},
    {"print", "print {in} {out}"},
    {"look", "look {in} 0 0"},
    {"thumbnail", "thumbnail {in} {out} 32"},
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// Command. A failure then shows the call instead of the raw bytes of the struct.
void PrintTo(const Command& command, std::ostream* out) {
    *out << command.words;
}

class CommandLine : public ::testing::TestWithParam<Command> {
protected:
    // The script has to exist because some calls read it. It is also the one name the tests expect
    // to find in the directory after a refusal.
    CommandLine() { iotest::WriteFileBytes(script, {}); }

    // Fills the placeholders of the row's call and appends extra unchanged, so extra brings its
    // own leading space. "replay {script} {out}" with " extra" becomes "replay DIR/script.txt
    // DIR/out extra", DIR being the scratch directory.
    std::string Words(const std::string& extra = {}) const {
        std::string words = GetParam().words;
        // The first pair spells out its type because the element type of the list is deduced from
        // it; the bare braces after it convert to that type.
        for (const auto& [key, value] : {std::pair<std::string, std::string>{"{in}", kTwoMarks},
                                         {"{out}", out},
                                         {"{script}", script}}) {
            // The search starts again from the front after each replacement, so it ends only as
            // long as no value contains its own placeholder.
            for (std::size_t at; (at = words.find(key)) != std::string::npos;)
                words.replace(at, key.size(), value);
        }
        return words + extra;
    }

    // The space at the end makes the whole command name match, not just the start of a longer one.
    std::string UsageStart() const {
        return std::string("usage: zoltcli ") + GetParam().name + " ";
    }

    // Must stay declared before out and script: members are initialised in this order, and both
    // ask dir for their paths.
    iotest::ScratchDirectory dir;
    const std::string out = dir.File("out");
    const std::string script = dir.File("script.txt");
};

// dump, resave, look and eps once took an unknown "--word" for a file name.
TEST_P(CommandLine, RefusesAnUnknownOptionAnywhereWithTheSameMessage) {
    for (const std::string& option : {"--frobnicate", "-q", "--frobnicate=1"}) {
        for (const bool before : {false, true}) {
            std::string words = Words();
            const std::size_t name = std::string(GetParam().name).size();
            // For "dump {in}" the name is 4 characters long, so the option goes in at index 4,
            // between the command and its first argument.
            words = before ? words.insert(name, " " + option) : words + " " + option;
            const CliRun run = RunZoltcli(words);
            EXPECT_EQ(run.exitCode, 1) << words;
            EXPECT_EQ(run.out, "") << words;
            // rfind with position 0 can match only at the very start, so this reads as "starts
            // with".
            EXPECT_EQ(run.err.rfind(UsageStart(), 0), 0u) << words << ": " << run.err;
            const std::string reason = "\nzoltcli: unknown option " + option + "\n";
            // Compares the end of the error text. The min keeps the start index from wrapping
            // below zero when the text is shorter than the reason; the whole text is compared
            // then.
            EXPECT_EQ(run.err.substr(run.err.size() - std::min(run.err.size(), reason.size())),
                      reason)
                << words;
        }
    }
    EXPECT_EQ(dir.Names(), (std::vector<std::string>{"script.txt"}));
}

TEST_P(CommandLine, RefusesAWordTooManyNamingItsArguments) {
    const CliRun run = RunZoltcli(Words(" extra"));
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.err.rfind(UsageStart(), 0), 0u) << run.err;
    // What follows "expected" differs by command, so only the start is checked here; the refusal
    // table below has full wordings.
    EXPECT_NE(run.err.find("\nzoltcli: expected "), std::string::npos) << run.err;
    EXPECT_EQ(dir.Names(), (std::vector<std::string>{"script.txt"}));
}

TEST_P(CommandLine, HelpShowsTheUsageAndDescribesEveryOption) {
    const CliRun run = RunZoltcli(std::string(GetParam().name) + " --help");
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.err, "");
    ASSERT_EQ(run.out.rfind(UsageStart(), 0), 0u) << run.out;
    const std::string usage = run.out.substr(0, run.out.find("\n", run.out.find("]\n")));
    const std::size_t options = run.out.find("\nOptions:\n");
    // The increment steps past the bracket just handled; without it find would return the same one
    // forever.
    for (std::size_t at = 0; (at = usage.find("[--", at)) != std::string::npos; ++at) {
        // Takes what stands between the brackets, value name included: "[--edition 15]" gives
        // "--edition 15".
        const std::string option = usage.substr(at + 1, usage.find(']', at) - at - 1);
        // Checked inside the loop, so a usage that shows no option needs no Options section.
        ASSERT_NE(options, std::string::npos) << run.out;
        EXPECT_NE(run.out.find("\n  " + option + "\n      ", options), std::string::npos)
            << option << " in\n"
            << run.out;
    }
}

INSTANTIATE_TEST_SUITE_P(Commands, CommandLine, ::testing::ValuesIn(kCommands),
                         [](const ::testing::TestParamInfo<Command>& info) {
                             return std::string(info.param.name);
                         });

struct Refusal {
    const char* name;
    const char* words;
    const char* reason;
};

void PrintTo(const Refusal& refusal, std::ostream* out) {
    *out << refusal.words;
}

class RefusedCommandLine : public ::testing::TestWithParam<Refusal> {};

// The line after the usage says what is wrong.
TEST_P(RefusedCommandLine, SaysWhyAfterTheUsage) {
    const CliRun run = RunZoltcli(GetParam().words);
    EXPECT_EQ(run.exitCode, 1);
    // Starting at size - 2 skips the newline that ends the text and finds the one before the last
    // line. On empty output the index wraps, nothing is found, and the assertion below stops the
    // test.
    const std::size_t last = run.err.rfind('\n', run.err.size() - 2);
    ASSERT_NE(last, std::string::npos) << run.err;
    EXPECT_EQ(run.err.substr(last + 1), std::string("zoltcli: ") + GetParam().reason + "\n");
}

// Several values lie just outside a range: 32768 is one above the largest 16-bit coordinate, and
// 1/17 is a little less than 1/16. With --page given twice, the bad A3 is refused although a good
// A4 follows it. The last row has two errors and shows which one is reported.
INSTANTIATE_TEST_SUITE_P(
    Cases, RefusedCommandLine,
    ::testing::Values(
        Refusal{"NoFile", "dump", "expected FILE.zld"},
        Refusal{"TwoOfThree", "edit a.zld b.zld", "expected IN.zld, OUT.zld and SCRIPT"},
        Refusal{"OneOfTwo", "replay a.txt", "expected SCRIPT and OUT.zld"},
        Refusal{"ValueMissing", "eps a.zld b.eps --date", "--date needs a value"},
        Refusal{"EditionTwelve", "look a.zld 1 2 --edition 12", "bad value '12' for --edition"},
        Refusal{"CoordinateTooFar", "look a.zld 1 32768", "bad value '32768' for Y"},
        Refusal{"SizeZero", "thumbnail a.zld b.png 0", "bad value '0' for SIZE"},
        Refusal{"ScrollOffTheGrid", "render a.zld b.png --scroll 10,0",
                "bad value '10,0' for --scroll"},
        Refusal{"ZoomWithADecimalComma", "render a.zld b.png --zoom 0,5",
                "bad value '0,5' for --zoom"},
        Refusal{"ZoomBeyondThirtyTwo", "render a.zld b.png --zoom 64", "bad value '64' for --zoom"},
        Refusal{"ZoomBelowOneSixteenth", "render a.zld b.png --zoom 1/17",
                "bad value '1/17' for --zoom"},
        Refusal{"EachValueIsChecked", "print a.zld b.pdf --page A3 --page A4",
                "bad value 'A3' for --page"},
        Refusal{"RoundBrush", "replay a.txt b.zld --brush round", "unknown brush 'round'"},
        Refusal{"RangeOfThree", "replay a.txt b.zld --range 1,2,3",
                "--range expects 2 comma-separated number(s)"},
        Refusal{"UnknownBeforeMissing", "dump --frobnicate", "unknown option --frobnicate"}),
    [](const ::testing::TestParamInfo<Refusal>& info) { return std::string(info.param.name); });

// A drawing in the current folder whose name starts with "--", gone with
// the object.
class OptionNamedFile {
public:
    explicit OptionNamedFile(const iotest::Bytes& bytes) { iotest::WriteFileBytes(name, bytes); }
    ~OptionNamedFile() { std::filesystem::remove(name); }
    OptionNamedFile(const OptionNamedFile&) = delete;
    OptionNamedFile& operator=(const OptionNamedFile&) = delete;

    // A relative name, since a full path would begin with the folder and not with the dashes. The
    // process ID keeps test programs running at the same time in one folder apart.
    const std::string name = "--zoltcli-test-" + std::to_string(::getpid()) + ".zld";
};

// A file whose name starts with "-" is given after "--", which ends the
// options; "-" alone is standard output.
TEST(ZoltcliCommandLineTest, AFileNamedLikeAnOptionFollowsTheDoubleDash) {
    const iotest::Bytes drawing = iotest::ReadFileBytes(kTwoMarks);
    const OptionNamedFile file(drawing);
    const CliRun copied = RunZoltcli("resave --edition 20 -- " + file.name + " -");
    EXPECT_EQ(copied.exitCode, 0) << copied.err;
    // Saving in the 2.0 format gives back the input byte for byte. Building the string from
    // iterators keeps zero bytes, which a C string would end at.
    EXPECT_EQ(copied.out, std::string(drawing.begin(), drawing.end()));

    // The same existing file without the "--" before it is taken for an option.
    const CliRun refused = RunZoltcli("dump " + file.name);
    EXPECT_EQ(refused.exitCode, 1);
    EXPECT_NE(refused.err.find("zoltcli: unknown option " + file.name + "\n"), std::string::npos)
        << refused.err;
}

TEST(ZoltcliCommandLineTest, NegativeCoordinatesAreNoOptions) {
    const CliRun run = RunZoltcli("look " + kTwoMarks + " -5 -7");
    EXPECT_EQ(run.exitCode, 1);
    // A refused command line exits with 1 too, so it is this message that shows both numbers were
    // read as coordinates.
    EXPECT_EQ(run.err, "zoltcli look: no brush mark at -5, -7\n");
}

} // namespace
} // namespace zolt
