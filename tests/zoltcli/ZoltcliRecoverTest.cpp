// Recovery copies through zoltcli: edit --recovery keeps them by the
// script's clock and ends as if the program died; recover lists them and
// writes one out.
#include "ZoltcliRun.h"
#include "io/DrawingFile.h"
#include "io/ObjectRegistry.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <sstream>

namespace zolt {
namespace {

using iotest::CliRun;
using iotest::RunZoltcli;

// The drawing edit opens. The result goes to a separate out.zld, and a recovery copy reports this
// path as its name.
const std::string kEmpty = std::string(ZOLT_TEST_DATA) + "/empty.zld";

// A brush stroke drawn at t milliseconds (it takes 60 ms).
std::string StrokeAt(std::uint32_t t, int y) {
    // StrokeAt(1000, 100) gives down at 1000, moves at 1020 and 1040 and up at 1060, running from
    // (100, 100) to (200, 120). Addition binds tighter than <<, so t + 20 needs no brackets.
    std::ostringstream s;
    s << "down " << t << " 100 " << y << "\n"
      << "move " << t + 20 << " 150 " << y + 10 << "\n"
      << "move " << t + 40 << " 200 " << y + 20 << "\n"
      << "up " << t + 60 << " 200 " << y + 20 << "\n";
    return s.str();
}

class ZoltcliRecoverTest : public ::testing::Test {
protected:
    // The unnamed stream is destroyed at the end of its statement, so the script is closed before
    // zoltcli starts. Calls within one test share the recovery folder, which lets a run find what
    // an earlier one left there.
    CliRun Edit(const std::string& script, const std::string& options = "") {
        std::ofstream(dir.File("script.txt"), std::ios::binary) << "command 260\n" << script;
        return RunZoltcli("edit " + kEmpty + " " + dir.File("out.zld") + " " +
                          dir.File("script.txt") + " --recovery " + Folder() + " " + options);
    }
    std::string Folder() const { return dir.File("recovery"); }

    // The copies --list prints.
    std::vector<nlohmann::json> List() {
        // recover --list prints one JSON object per line, so without copies there are no lines and
        // the vector is empty. A line that is not JSON makes parse throw, which fails the test.
        const CliRun run = RunZoltcli("recover --list " + Folder());
        EXPECT_EQ(run.exitCode, 0) << run.err;
        std::vector<nlohmann::json> lines;
        std::istringstream in(run.out);
        for (std::string line; std::getline(in, line);)
            lines.push_back(nlohmann::json::parse(line));
        return lines;
    }

    // How many objects the copy holds, written out by recover.
    int ObjectsIn(const std::string& copy) {
        // Counting goes through the recover command, so the copy must be readable by zoltcli and
        // the result must load as a drawing. A second call in the same test writes over
        // recovered.zld.
        const std::string out = dir.File("recovered.zld");
        const CliRun run = RunZoltcli("recover " + copy + " " + out);
        EXPECT_EQ(run.exitCode, 0) << run.err;
        Drawing drawing;
        EXPECT_FALSE(LoadDrawingFile(out, ObjectRegistry::Edition20(), drawing));
        return drawing.Count();
    }

    iotest::ScratchDirectory dir;
};

TEST_F(ZoltcliRecoverTest, ACopyIsWrittenTwoSecondsAfterTheFirstChangeAndStaysAfterTheRun) {
    struct Case {
        std::uint32_t waitUntil;
        int objects; // -1: no copy yet
    };
    // Strokes end at 1060 and 1560; the copy is due two seconds after the
    // first and holds both.
    for (const Case& c : {Case{3059, -1}, Case{3060, 2}}) {
        // The folder outlives a run, so a copy left by one case would be counted in the next.
        // remove_all accepts a folder that does not exist.
        std::filesystem::remove_all(Folder());
        // The first stroke ends at 1060, so the copy is due at 3060: waiting until 3059 stops one
        // millisecond short and 3060 just reaches it. The second stroke, ending at 1560, does not
        // push that time back.
        const CliRun run = Edit(StrokeAt(1000, 100) + StrokeAt(1500, 200) + "wait " +
                                std::to_string(c.waitUntil) + "\n");
        ASSERT_EQ(run.exitCode, 0) << run.err;
        const std::vector<nlohmann::json> copies = List();
        if (c.objects < 0) {
            EXPECT_TRUE(copies.empty()) << c.waitUntil;
            continue;
        }
        ASSERT_EQ(copies.size(), 1u) << "writing OUT is no Save: the copy stays";
        const nlohmann::json& copy = copies[0];
        EXPECT_EQ(copy["name"], kEmpty);
        EXPECT_EQ(copy["edition"], "2.0");
        EXPECT_EQ(copy["objects"], c.objects);
        EXPECT_EQ(copy["alive"], false) << "zoltcli has ended";
        EXPECT_EQ(std::string(copy["time"]).size(), 20u) << copy["time"];
        EXPECT_EQ(ObjectsIn(copy["file"]), c.objects);
    }
}

TEST_F(ZoltcliRecoverTest, TheNextRunRecoversTheCopyAndGoesOnWithIt) {
    ASSERT_EQ(Edit(StrokeAt(1000, 100) + "wait 5000\n").exitCode, 0);

    // Cancelled, the copy waits; recovered, the script draws on it.
    ASSERT_EQ(Edit(StrokeAt(1000, 200) + "wait 5000\n").exitCode, 0);
    ASSERT_EQ(List().size(), 2u) << "the second run kept a copy of its own";
    // Starting over leaves a single copy to recover, so the counts below cannot include strokes of
    // the two runs above.
    std::filesystem::remove_all(Folder());
    ASSERT_EQ(Edit(StrokeAt(1000, 100) + "wait 5000\n").exitCode, 0);
    const CliRun recovered = Edit(StrokeAt(1000, 300) + "wait 5000\n", "--recover 'OK'");
    ASSERT_EQ(recovered.exitCode, 0) << recovered.err;
    Drawing out;
    ASSERT_FALSE(LoadDrawingFile(dir.File("out.zld"), ObjectRegistry::Edition20(), out));
    EXPECT_EQ(out.Count(), 2) << "the recovered stroke and the new one";
    const std::vector<nlohmann::json> copies = List();
    ASSERT_EQ(copies.size(), 1u) << "the recovered copy became the run's own";
    EXPECT_EQ(ObjectsIn(copies[0]["file"]), 2);

    // The script is the one the last Edit left behind. With no recovery folder named there is
    // nothing to recover from, and the command line is refused with exit code 1.
    const CliRun alone = RunZoltcli("edit " + kEmpty + " " + dir.File("out.zld") + " " +
                                    dir.File("script.txt") + " --recover OK");
    EXPECT_EQ(alone.exitCode, 1) << "--recover without --recovery";
}

TEST_F(ZoltcliRecoverTest, ALongRunOfChangesIsCopiedAsItGoes) {
    // The loop includes 40000, so it draws 41 strokes. They start at heights 20 to 420 and fall by
    // 20, so the lowest point is 440, within the 480 given to --size.
    std::string script;
    for (std::uint32_t t = 0; t <= 40'000; t += 1000)
        script += StrokeAt(t, 20 + int(t / 100));
    ASSERT_EQ(Edit(script, "--size 640x480").exitCode, 0);
    const std::vector<nlohmann::json> copies = List();
    ASSERT_EQ(copies.size(), 1u);
    // Strokes without a pause end at 60, 1060, ... 40060: the copy left
    // holds every one finished two seconds before the end (39), and none
    // that was not drawn (41).
    const int held = ObjectsIn(copies[0]["file"]);
    EXPECT_GE(held, 39);
    EXPECT_LE(held, 41);
}

TEST_F(ZoltcliRecoverTest, TheOneFifteenEditionKeepsItsOwnCopies) {
    // The brush is the panel's tool; the drawing area lies right of it.
    std::ofstream(dir.File("script.txt"), std::ios::binary)
        << "down 1000 500 300\nmove 1020 550 310\nmove 1040 600 320\nup 1060 600 320\n"
        << "wait 5000\n";
    // zoltcli is run directly because Edit would put command 260 ahead of the script.
    const CliRun run = RunZoltcli("edit " + kEmpty + " " + dir.File("out.zld") + " " +
                                  dir.File("script.txt") + " --edition 15 --recovery " + Folder());
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const std::vector<nlohmann::json> copies = List();
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_EQ(copies[0]["edition"], "1.5");
}

TEST_F(ZoltcliRecoverTest, RecoverRefusesToWriteOverTheCopyAndWrongCommandLines) {
    ASSERT_EQ(Edit(StrokeAt(0, 100) + "wait 5000\n").exitCode, 0);
    const std::vector<nlohmann::json> copies = List();
    ASSERT_EQ(copies.size(), 1u);
    const std::string copy = copies[0]["file"];
    // The bytes are taken before the refused run, so a truncated or rewritten copy shows up as a
    // difference.
    const auto before = iotest::ReadFileBytes(copy);

    const CliRun over = RunZoltcli("recover " + copy + " " + copy);
    EXPECT_EQ(over.exitCode, 2);
    EXPECT_EQ(iotest::ReadFileBytes(copy), before);

    // Wrong command lines give 1, while the refusal above gives 2. Here the output path is
    // missing; the next line has one argument too many for --list.
    EXPECT_EQ(RunZoltcli("recover " + copy).exitCode, 1);
    EXPECT_EQ(RunZoltcli("recover --list " + Folder() + " " + copy).exitCode, 1);
    // A folder that does not exist counts as one without copies, not as an error.
    const CliRun missing = RunZoltcli("recover --list " + dir.File("none"));
    EXPECT_EQ(missing.exitCode, 0);
    EXPECT_EQ(missing.out, "");
}

} // namespace
} // namespace zolt
