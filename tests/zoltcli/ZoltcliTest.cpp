// The zoltcli commands dump, resave and eps, run as the built program.
#include "ZoltcliRun.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace zolt {
namespace {

// Joined unquoted into shell command lines below, so the path must be a single word to the shell.
const std::string kData = ZOLT_TEST_DATA;

using iotest::CliRun;
using iotest::RunZoltcli;

// Help that was asked for goes to standard output with exit code 0; the usage errors tested
// further down go to standard error with 1.
TEST(ZoltcliTest, EveryCommandAnswersHelpWithItsUsage) {
    for (const char* command : {"dump", "resave", "eps", "render", "print", "look", "thumbnail"}) {
        const CliRun run = RunZoltcli(std::string(command) + " --help");
        EXPECT_EQ(run.exitCode, 0) << command << ": " << run.err;
        // rfind with position 0 can match only at the very start, so this tests a prefix. The
        // space after the command makes sure that its whole name is there.
        EXPECT_EQ(run.out.rfind(std::string("usage: zoltcli ") + command + " ", 0), 0u)
            << command << ": " << run.out;
    }
}

TEST(ZoltcliTest, DumpPrintsOneJsonObjectPerDrawingObject) {
    const CliRun run = RunZoltcli("dump " + kData + "/two-marks.zld");
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.out,
              "{\"type\": \"stroke\", \"selected\": true, \"anchor\": [100, 110], \"centre\": "
              "[102.5, 112.5], \"bounds\": [90, 100, 115, 125], \"displayStep\": 1, "
              "\"frameOnly\": false, \"capacity\": 50, \"growth\": 50, \"marks\": [[90, 100, "
              "110, 120, 255, 0, 0], [95, 105, 115, 125, 0, 0, 255]]}\n");
}

TEST(ZoltcliTest, DumpShowsEveryKindWithTextInUtf8) {
    const CliRun run = RunZoltcli("dump " + kData + "/every-kind.zld");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    std::vector<std::string> lines;
    // Cuts the output at each newline. Text after the last newline would not be counted, so every
    // object's line has to end with one.
    for (std::size_t start = 0, end; (end = run.out.find('\n', start)) != std::string::npos;
         start = end + 1)
        lines.push_back(run.out.substr(start, end - start));
    // Has to stop the test on failure, since the checks below index lines up to 6.
    ASSERT_EQ(lines.size(), 7u);
    const char* types[] = {"stroke", "stroke", "text", "rectangle", "roundrect", "ellipse", "line"};
    for (std::size_t i = 0; i < 7; ++i)
        EXPECT_EQ(lines[i].rfind(std::string("{\"type\": \"") + types[i] + "\"", 0), 0u)
            << lines[i];
    EXPECT_NE(lines[0].find("[12.5, 22.25, 33, 44.125, 0, 128, 255]"), std::string::npos);
    // A stroke without marks: its bounds are inside out, with the minimum 1e+10 above the maximum
    // -1e+10, so they enclose no point.
    EXPECT_NE(lines[1].find("\"bounds\": [1e+10, 1e+10, -1e+10, "
                            "-1e+10], \"displayStep\": 1, \"frameOnly\": false, "
                            "\"capacity\": 50, \"growth\": 50, \"marks\": []}"),
              std::string::npos);
    // The bytes are UTF-8 for "Grüße €" and the quotes are escaped for JSON. The literal is split
    // after \x9F because a hex escape takes in every hex digit that follows, and the "e" is one.
    EXPECT_NE(lines[2].find("\"text\": \"Gr\xC3\xBC\xC3\x9F"
                            "e \xE2\x82\xAC \\\"quoted\\\"\""),
              std::string::npos);
    EXPECT_NE(lines[2].find("\"font\": {\"height\": 20, \"width\": 8, \"escapement\": -450, "
                            "\"orientation\": 0, \"weight\": 700, \"italic\": 1, \"underline\": 0, "
                            "\"strikeOut\": 0, \"charSet\": 0, \"outPrecision\": 0, "
                            "\"clipPrecision\": 0, \"quality\": 0, \"pitchAndFamily\": 34, "
                            "\"faceName\": \"DejaVu Sans\"}"),
              std::string::npos);
    EXPECT_NE(lines[2].find("\"corners\": [[100, 120], [180, 120], [180, 140], [100, 140]]"),
              std::string::npos);
    EXPECT_NE(lines[4].find("\"first\": [200, 210], \"second\": [260.5, 300], \"lineSize\": 6, "
                            "\"lineColour\": [0, 0, 255], \"filled\": true, \"fillColour\": "
                            "[255, 255, 0]"),
              std::string::npos);
    EXPECT_NE(lines[6].find("\"selected\": false"), std::string::npos);
    EXPECT_NE(lines[6].find("\"start\": [300, 50], \"end\": [250, 10], \"lineSize\": 4, "
                            "\"lineColour\": [0, 255, 0]}"),
              std::string::npos);
}

// A failure midway does not take back what was printed: standard output keeps the objects read so
// far, while the message and exit code 2 report the error.
TEST(ZoltcliTest, DumpWithThe15EditionPrintsWhatWasReadThenTheMessage) {
    const CliRun run = RunZoltcli("dump " + kData + "/every-kind.zld --edition 15");
    EXPECT_EQ(run.exitCode, 2);
    // Three lines are the stroke, stroke and text that come first in this drawing; reading ends at
    // the fourth object, the rectangle.
    EXPECT_EQ(std::count(run.out.begin(), run.out.end(), '\n'), 3);
    EXPECT_EQ(run.err, "ZOLT: Stream error, error code = -5, ErrorInfo =    103\n"
                       "every-kind.zld: it holds objects this edition cannot read\n");
}

// The drawing holds each of the object kinds listed in the dump test above, so a field lost or
// changed in reading or writing any of them would show as a differing byte.
TEST(ZoltcliTest, ResaveWritesTheSameBytes) {
    iotest::ScratchDirectory dir;
    const CliRun run = RunZoltcli("resave " + kData + "/every-kind.zld " + dir.File("r.zld"));
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(iotest::ReadFileBytes(dir.File("r.zld")),
              iotest::ReadFileBytes(kData + "/every-kind.zld"));
}

TEST(ZoltcliTest, ResaveNamesTheFileThatFailed) {
    iotest::ScratchDirectory dir;
    const std::string locked = dir.File("locked.zld");
    iotest::WriteFileBytes(locked, {0, 0});
    // Takes the write permission from everybody, the owner included. Without it the resave could
    // succeed and the test would prove nothing.
    ASSERT_EQ(::chmod(locked.c_str(), 0444), 0);
    const CliRun run = RunZoltcli("resave " + kData + "/two-marks.zld " + locked);
    EXPECT_EQ(run.exitCode, 2);
    // ErrorInfo is the system's error number, 13 for EACCES on Linux. The text comes from
    // strerror, so it follows the C library, but the number is fixed here.
    EXPECT_EQ(run.err, "ZOLT - stream error: Error code = -2, ErrorInfo =     13\nlocked.zld: " +
                           std::string(std::strerror(EACCES)) + "\n");
    EXPECT_EQ(iotest::ReadFileBytes(locked), (iotest::Bytes{0, 0}));
}

TEST(ZoltcliTest, EpsExportsTheSelectedStrokesWithTheGivenDate) {
    iotest::ScratchDirectory dir;
    const std::string out = dir.File("e.eps");
    const CliRun run = RunZoltcli("eps " + kData + "/two-marks.zld " + out + " --date 2026-12-21");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const auto bytes = iotest::ReadFileBytes(out);
    const std::string text(bytes.begin(), bytes.end());
    // The title is the output path just as it was given, folder included. The lines end in CR LF,
    // which the searches include.
    EXPECT_NE(text.find("%%Title: " + out + "\r\n"), std::string::npos);
    // The fixed date makes this line predictable; the weekday and the "st" are worked out from
    // 2026-12-21.
    EXPECT_NE(text.find("%%CreationDate: Monday, the 21st. of Dec., 2026.\r\n"), std::string::npos);
    // The blue mark, 0, 0, 255, as cyan, magenta, yellow and black: 1 - 0 = 1, 1 - 0 = 1, 1 -
    // 255/255 = 0, and no black.
    EXPECT_NE(text.find("\r\n1.00 1.00 0.00 0.00 k\r\n"), std::string::npos);
}

TEST(ZoltcliTest, FailuresAndUsageErrorsHaveTheirExitCodes) {
    iotest::ScratchDirectory dir;
    // errStart is compared with the start of standard error only, so a case can give the whole
    // message or just its first words.
    struct Case {
        std::string arguments;
        int exitCode;
        std::string errStart;
    };
    // Exit code 1 is for a command line that is wrong: too few or too many arguments, an edition
    // that is not offered, or a date such as 30 February that has the right form but does not
    // exist. Exit code 2 is for a well-formed command that fails in its work, as with a missing
    // file or a drawing without selected strokes.
    const Case cases[] = {
        {"dump", 1, "usage: zoltcli dump"},
        {"dump a b", 1, "usage: zoltcli dump"},
        {"dump " + kData + "/two-marks.zld --edition 12", 1, "usage: zoltcli dump"},
        {"resave " + kData + "/two-marks.zld", 1, "usage: zoltcli resave"},
        {"eps a.zld b.eps --date 2026-02-30", 1, "usage: zoltcli eps"},
        {"dump " + dir.File("missing.zld"), 2,
         "ZOLT - stream error: Error code = -2, ErrorInfo =      2\nmissing.zld: No such file "
         "or directory\n"},
        {"resave " + dir.File("missing.zld") + " " + dir.File("o.zld"), 2,
         "ZOLT - stream error: Error code = -2"},
        {"eps " + kData + "/empty.zld " + dir.File("o.eps"), 2,
         "ZOLT: Select one or more brush strokes and try again.\n"},
    };
    for (const Case& c : cases) {
        const CliRun run = RunZoltcli(c.arguments);
        EXPECT_EQ(run.exitCode, c.exitCode) << c.arguments;
        EXPECT_EQ(run.err.rfind(c.errStart, 0), 0u) << c.arguments << ": " << run.err;
    }
    EXPECT_TRUE(dir.Names().empty()); // nothing was written
}

} // namespace
} // namespace zolt
