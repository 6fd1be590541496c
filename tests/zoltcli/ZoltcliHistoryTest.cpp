// zoltcli edit plays the undo history as the programs do: Preferences sets
// the undo steps, Undo and Redo walk them by command and by the common
// keys, in both editions. The runs keep their preferences in a scratch
// configuration folder.
#include "ZoltcliRun.h"
#include "io/DrawingFile.h"
#include "io/ObjectRegistry.h"
#include "support/EnvironmentValue.h"

#include <cstdlib>
#include <fstream>
#include <gtest/gtest.h>
#include <string>

namespace zolt {
namespace {

using iotest::CliRun;
using iotest::RunZoltcli;

const std::string kEmpty = std::string(ZOLT_TEST_DATA) + "/empty.zld";

struct EditionCase {
    const char* name;
    const char* option;
    ProgramEdition edition;
    int left; // where the drawing area starts
};

class ZoltcliHistoryTest : public ::testing::TestWithParam<EditionCase> {
protected:
    // A brush stroke from left to right at height y.
    std::string Stroke(int y) {
        const int x = GetParam().left + 100;
        std::string script = "down " + std::to_string(tick_) + " " + std::to_string(x) + " " +
                             std::to_string(y) + "\n";
        for (int step = 1; step <= 10; ++step) {
            tick_ += 100;
            script += "move " + std::to_string(tick_) + " " + std::to_string(x + 10 * step) + " " +
                      std::to_string(y) + "\n";
        }
        tick_ += 100;
        script += "up " + std::to_string(tick_) + " " + std::to_string(x + 100) + " " +
                  std::to_string(y) + "\n";
        tick_ += 1000;
        return script;
    }

    CliRun Edit(const std::string& script) {
        std::ofstream(dir.File("script.txt"), std::ios::binary) << script;
        return RunZoltcli("edit " + std::string(GetParam().option) + " " + kEmpty + " " +
                          dir.File("out.zld") + " " + dir.File("script.txt"));
    }

    // The heights of the strokes saved, "*" after the selected ones.
    std::string Saved() const {
        Drawing drawing;
        EXPECT_FALSE(LoadDrawingFile(dir.File("out.zld"),
                                     ObjectRegistry::ForEdition(GetParam().edition), drawing));
        std::string shown;
        for (const DrawingObject& object : drawing)
            shown += std::to_string(int(object.anchor.y)) + (object.IsSelected() ? "* " : " ");
        return shown;
    }

    iotest::ScratchDirectory dir;
    zolt::testing::EnvironmentValue config_{"XDG_CONFIG_HOME", dir.File("config").c_str()};

private:
    int tick_ = 1000;
};

TEST_P(ZoltcliHistoryTest, TheKeysWalkTheHistoryOfTenSteps) {
    const std::string strokes = Stroke(100) + Stroke(200) + Stroke(300);
    const CliRun run =
        Edit("command 208 100 := '10'; OK\n" + strokes + "key ctrl+z\nkey ctrl+z\nkey ctrl+y\n");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(Saved(), "100 200* ");

    // The next run reads ten steps from the file: Ctrl+Shift+Z and Redo
    // make again what Ctrl+Z and Undo took back.
    const CliRun next = Edit(strokes + "command 201\nkey ctrl+z\nkey ctrl+shift+z\ncommand 207\n"
                                       "command 207\n");
    ASSERT_EQ(next.exitCode, 0) << next.err;
    EXPECT_EQ(next.err, "grayed: 207\n");
    EXPECT_EQ(Saved(), "100 200 300* ");
}

TEST_P(ZoltcliHistoryTest, WithOneStepRedoIsNotThereAndTheKeysAreGrayed) {
    const CliRun run = Edit(Stroke(100) + "key ctrl+z\nkey ctrl+y\ncommand 207\nkey ctrl+a\n");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    // A new stroke grays Undo; there is nothing to redo.
    EXPECT_EQ(run.err, "grayed: 201\ngrayed: 207\ngrayed: 207\n");
    EXPECT_EQ(Saved(), "100* ");
}

INSTANTIATE_TEST_SUITE_P(
    Editions, ZoltcliHistoryTest,
    ::testing::Values(EditionCase{"Edition20", "--edition 20", ProgramEdition::Zolt20, 0},
                      EditionCase{"Edition15", "--edition 15", ProgramEdition::Zolt15, 106}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ZoltcliKeysTest, ModifiersAreAltCtrlOrCtrlAndShift) {
    iotest::ScratchDirectory dir;
    for (const char* key : {"shift+z", "alt+ctrl+z", "ctrl+shift+", "ctrl+"}) {
        std::ofstream(dir.File("script.txt"), std::ios::binary) << "key " << key << "\n";
        const CliRun run =
            RunZoltcli("edit " + kEmpty + " " + dir.File("out.zld") + " " + dir.File("script.txt"));
        EXPECT_EQ(run.exitCode, 1) << key;
        EXPECT_EQ(run.err.rfind(dir.File("script.txt") + ":1: unknown key '" + key + "'", 0), 0u)
            << run.err;
    }
}

} // namespace
} // namespace zolt
