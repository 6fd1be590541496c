// zoltcli edit --edition 15: scripts played against the 1.5 program's main
// window without a screen, run as the built program.
#include "ZoltcliRun.h"
#include "io/DrawingFile.h"
#include "io/IoFixtures.h"
#include "io/ObjectRegistry.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

namespace zolt {
namespace {

using iotest::CliRun;
using iotest::RunZoltcli;

const std::string kData = ZOLT_TEST_DATA;

// In the 1024 x 728 main window the buttons are 53 pixels square: button b
// stands in column b mod 2, row b div 2.
constexpr const char* kShrinkCentre = "79 132"; // button 5

class ZoltcliEdit15Test : public ::testing::Test {
protected:
    void SetUp() override {
        // One selected stroke of two upright marks: bounds (300, 300, 310,
        // 310), anchored at (300, 300).
        Drawing drawing;
        ASSERT_TRUE(drawing.Append(iotest::MakeStroke(
            {BrushMark(300, 300, 300, 310, kBlack), BrushMark(310, 300, 310, 310, kBlack)})));
        ASSERT_FALSE(SaveDrawingFile(In(), ObjectRegistry::Edition15(), drawing));
    }

    CliRun Edit(const std::string& in, const std::string& script, const std::string& options = "") {
        std::ofstream(Script(), std::ios::binary) << script;
        return RunZoltcli("edit --edition 15 " + in + " " + Out() + " " + Script() + " " + options);
    }
    std::string In() const { return dir.File("square.zld"); }
    std::string Out() const { return dir.File("out.zld"); }
    std::string Script() const { return dir.File("script.txt"); }

    static Drawing Load(const std::string& path) {
        Drawing drawing;
        EXPECT_FALSE(LoadDrawingFile(path, ObjectRegistry::Edition15(), drawing)) << path;
        return drawing;
    }

    iotest::ScratchDirectory dir;
};

// Each 200 ms of script time the shrink button is held sends the window
// one tick; each tick takes 2 off the frame's width and height until the
// frame is no wider than the step. The release scales the stroke once.
TEST_F(ZoltcliEdit15Test, HoldingTheShrinkButtonTicksEveryTwoHundredMillisecondsOfScriptTime) {
    struct Case {
        const char* name;
        std::string script;
        std::string options;
        RealRect bounds;
    };
    const std::string press = std::string("down 1000 ") + kShrinkCentre + "\n";
    const auto release = [](int tick) {
        return "up " + std::to_string(tick) + " " + kShrinkCentre + "\n";
    };
    const Case cases[] = {
        {"no tick before 200 ms", press + release(1199), "", {300, 300, 310, 310}},
        {"one tick at 200 ms", press + release(1200), "", {301, 301, 309, 309}},
        {"ticks across moves",
         press + "move 1300 79 132\nmove 1500 80 133\n" + release(1600),
         "",
         {303, 303, 307, 307}},
        {"one second stops at the step", press + release(2000), "", {304, 304, 306, 306}},
        {"shift makes the step too big",
         "shift on\n" + press + release(2000),
         "",
         {300, 300, 310, 310}},
        // In a window 600 pixels high the buttons are 43 pixels square: the
        // same point is button 7, "Shift right", one unit a tick.
        {"a smaller window has smaller buttons",
         press + release(2000),
         "--size 800x600",
         {305, 300, 315, 310}},
    };
    for (const Case& c : cases) {
        const CliRun run = Edit(In(), c.script, c.options);
        ASSERT_EQ(run.exitCode, 0) << c.name << ": " << run.err;
        EXPECT_EQ(run.err, "") << c.name;
        const Drawing drawing = Load(Out());
        ASSERT_EQ(drawing.Count(), 1) << c.name;
        const RealRect& b = drawing.At(0).bounds;
        EXPECT_DOUBLE_EQ(b.left, c.bounds.left) << c.name;
        EXPECT_DOUBLE_EQ(b.top, c.bounds.top) << c.name;
        EXPECT_DOUBLE_EQ(b.right, c.bounds.right) << c.name;
        EXPECT_DOUBLE_EQ(b.bottom, c.bounds.bottom) << c.name;
        EXPECT_TRUE(drawing.At(0).IsSelected()) << c.name;
    }
}

// A right click strictly nearer than 7 units to the anchor (300, 300)
// toggles the stroke's selection; at 7 units nothing happens.
TEST_F(ZoltcliEdit15Test, RightClicksNearAnAnchorToggleItsSelection) {
    struct Case {
        const char* script;
        bool selected;
    };
    const Case cases[] = {
        {"rdown 1000 306 300\nrup 1010 306 300\n", false},
        {"rdown 1000 307 300\nrup 1010 307 300\n", true},
        {"rdown 1000 306 300\nrup 1010 306 300\nrdown 1100 300 306\nrup 1110 300 306\n", true},
        // With the selection gone the edit items gray.
        {"rdown 1000 306 300\nrup 1010 306 300\nkey Delete\n", false},
    };
    for (const Case& c : cases) {
        const CliRun run = Edit(In(), c.script);
        ASSERT_EQ(run.exitCode, 0) << c.script << run.err;
        const Drawing drawing = Load(Out());
        ASSERT_EQ(drawing.Count(), 1) << c.script;
        EXPECT_EQ(drawing.At(0).IsSelected(), c.selected) << c.script;
    }
    EXPECT_EQ(Edit(In(), cases[3].script).err, "grayed: 206\n");
}

TEST_F(ZoltcliEdit15Test, WhatTheEditionCannotPlayIsRefusedAndNothingIsWritten) {
    struct Case {
        const char* script;
        std::string error; // after "SCRIPT:"
    };
    const Case cases[] = {
        // The 2.0 pointer tool: the 1.5 menus have no such item.
        {"command 701\ncommand 251\n", "2: no menu item has the command ID 251"},
        {"command 701\nscroll 0 0\n", "2: the 1.5 edition's window has no scroll bars"},
        {"rdown 1000 5 5\nrdown 1010 5 5\n", "2: the right button is already down"},
        {"rup 1000 5 5\n", "1: the right button is not down"},
        {"rdown 1000 5\n", "1: rdown expects T X Y [P [TX TY]]"},
    };
    for (const Case& c : cases) {
        const CliRun run = Edit(In(), c.script);
        EXPECT_EQ(run.exitCode, 1) << c.script;
        EXPECT_EQ(run.err, Script() + ":" + c.error + "\n") << c.script;
        EXPECT_FALSE(std::filesystem::exists(Out())) << c.script;
    }
}

// The 1.5 edition reads only strokes and text lines: a drawing with shapes
// and lines stops at the first shape with that edition's stream error.
// The 1.5 File menu has the exports too.
TEST_F(ZoltcliEdit15Test, ExportAsSvgWritesTheDrawing) {
    const std::string svg = dir.File("square.svg");
    const CliRun run = Edit(In(), "file " + svg + "\ncommand 110 OK\n");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const auto bytes = iotest::ReadFileBytes(svg);
    const std::string text(bytes.begin(), bytes.end());
    EXPECT_NE(text.find("viewBox=\"292 292 26 26\""), std::string::npos) << text;
    EXPECT_NE(text.find("<path fill=\"#000000\" d=\"M"), std::string::npos) << text;
}

TEST_F(ZoltcliEdit15Test, FilesAreReadAsTheOneFiveEditionReadsThem) {
    const CliRun run = Edit(kData + "/every-kind.zld", "command 701\n");
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_EQ(run.err.rfind("ZOLT: Stream error, error code = -5, ErrorInfo =    103\n", 0), 0u)
        << run.err;
    EXPECT_FALSE(std::filesystem::exists(Out()));
}

TEST_F(ZoltcliEdit15Test, HelpNamesTheEditionAndTheRightButton) {
    const CliRun help = RunZoltcli("edit --help");
    EXPECT_EQ(help.exitCode, 0);
    for (const char* text : {"With --edition 15 the 1.5 program", "\n  rdown T X Y [P [TX TY]]\n",
                             "\n  rup T X Y [P [TX TY]]\n"})
        EXPECT_NE(help.out.find(text), std::string::npos) << text;
}

} // namespace
} // namespace zolt
