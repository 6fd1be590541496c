// zoltcli edit keeps the program's preferences in the same file as the
// program: a script's Preferences lasts for the next run.
#include "brush/Stroke.h"
#include "io/DrawingFile.h"
#include "io/ObjectRegistry.h"
#include "support/EnvironmentValue.h"
#include "zoltcli/ZoltcliRun.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <string>

namespace zolt {
namespace {

using iotest::CliRun;
using iotest::RunZoltcli;

const std::string kTwoMarks = std::string(ZOLT_TEST_DATA) + "/two-marks.zld";

// Runs zoltcli with the configuration folder in a scratch folder.
class ZoltcliPreferencesTest : public ::testing::TestWithParam<const char*> {
protected:
    CliRun Edit(const std::string& script) {
        std::ofstream(dir.File("script.txt"), std::ios::binary) << script;
        return RunZoltcli("edit " + std::string(GetParam()) + " " + kTwoMarks + " " +
                          dir.File("out.zld") + " " + dir.File("script.txt"));
    }
    std::string File() const { return dir.File("config") + "/zolt/preferences.ini"; }
    std::string FileText() const {
        std::ifstream in(File(), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }

    iotest::ScratchDirectory dir;
    zolt::testing::EnvironmentValue config_{"XDG_CONFIG_HOME", dir.File("config").c_str()};
};

TEST_P(ZoltcliPreferencesTest, PreferencesIsWrittenAndReadByTheNextRun) {
    const CliRun set = Edit("command 208 100 := '50'; OK\n");
    ASSERT_EQ(set.exitCode, 0) << set.err;
    EXPECT_EQ(set.err, "");
    EXPECT_NE(FileText().find("undoSteps=50"), std::string::npos) << FileText();

    // The next run's dialog shows 50: typing nothing and OK keeps it; a
    // refused number leaves the file alone.
    const CliRun refused = Edit("command 208 100 := '2000'; OK; Cancel\n");
    ASSERT_EQ(refused.exitCode, 0) << refused.err;
    EXPECT_EQ(refused.err, "Data error: Number must be between 1 and 1000\n");
    EXPECT_NE(FileText().find("undoSteps=50"), std::string::npos);
}

TEST_P(ZoltcliPreferencesTest, ADamagedFileIsToldInOneLineAndTheScriptStillRuns) {
    std::filesystem::create_directories(dir.File("config") + "/zolt");
    std::ofstream(File(), std::ios::binary) << "\x01\x02 [[[ not settings\n";
    const CliRun run = Edit("command 702\n");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.err, "ZOLT: The preferences file " + File() +
                           " could not be read (it is damaged): the default preferences are "
                           "used.\n");
    // Preferences then writes a sound file in its place.
    ASSERT_EQ(Edit("command 208 100 := '7'; OK\n").exitCode, 0);
    const CliRun after = Edit("command 702\n");
    EXPECT_EQ(after.err, "");
    EXPECT_NE(FileText().find("undoSteps=7"), std::string::npos);
}

// A pen stroke drawn by the script with the pen input preferences set in
// the dialog first: the nib lies across the lean (level, for a pen leaning
// towards the user), the light press draws small, and the steadied stroke
// still starts at the press and ends at the release.
TEST_P(ZoltcliPreferencesTest, APenStrokeFollowsThePenInputPreferences) {
    const CliRun run = Edit("command 208 105 := 1; 106 := '40'; OK\n"
                            "down 1000 200 300 0.2 0 40\n"
                            "move 1016 220 305 0.5 0 40\n"
                            "move 1033 240 310 0.8 0 40\n"
                            "move 1050 260 315 1 0 40\n"
                            "move 1066 280 320 1 0 40\n"
                            "move 1083 300 325 1 0 40\n"
                            "up 1100 300 325 0\n");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(FileText().find("steadiness=40"), std::string::npos) << FileText();
    EXPECT_NE(FileText().find("tiltTurnsNib=1"), std::string::npos) << FileText();

    const bool oneFive = std::string(GetParam()) == "--edition 15";
    Drawing drawing;
    ASSERT_FALSE(LoadDrawingFile(
        dir.File("out.zld"), oneFive ? ObjectRegistry::Edition15() : ObjectRegistry::Edition20(),
        drawing));
    const MarkCollection& marks = *drawing.At(drawing.Count() - 1).GetMarks();
    ASSERT_GE(marks.Count(), 4);
    // The default brush, size 49, at 0.4 of its size: ends 9.8 either side.
    EXPECT_EQ(marks[0].GetEnds(), (NibEnds{190, 300, 210, 300}));
    EXPECT_EQ(marks.Last().GetEnds(), (NibEnds{276, 325, 324, 325}));
}

INSTANTIATE_TEST_SUITE_P(Editions, ZoltcliPreferencesTest,
                         ::testing::Values("--edition 20", "--edition 15"), [](const auto& info) {
                             return std::string(info.index == 0 ? "Edition20" : "Edition15");
                         });

} // namespace
} // namespace zolt
