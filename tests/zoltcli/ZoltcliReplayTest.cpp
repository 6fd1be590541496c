/*
 * Runs the replay command of zoltcli as a separate process and checks its exit code, its error
 * text and the drawing it writes. The fixture gives a test its own folder; Replay writes the
 * script there and runs the program, after which Load and Errors read what that run left, so
 * Replay has to come first. Expected marks come from StrokeCapture fed with the same samples under
 * a manual clock, or from numbers worked out by hand. Two tables of bad scripts and bad options
 * check that a refused run names the problem and leaves no output file.
 */
#include "brush/StrokeCapture.h"
#include "io/DrawingFile.h"
#include "io/ObjectRegistry.h"
#include "platform/headless/FakeWindow.h"
#include "platform/headless/ManualClock.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <vector>

namespace zolt {
namespace {

namespace fs = std::filesystem;

// Runs "zoltcli replay" on a script written to a scratch folder.
class ReplayTest : public ::testing::Test {
protected:
    // A failed ASSERT here keeps the test body from running, so a missing program is reported once
    // with its path.
    void SetUp() override {
        ASSERT_TRUE(fs::exists(kBinary)) << "build zoltcli first: " << kBinary;
        // The name of a parameterised test contains a slash, as in
        // MarksAreTheOnesWorkedOutByHand/Fixed, so the path can be two folders deep and needs
        // create_directories. The suite's name is not part of it: tests in different suites must
        // have different names to keep their folders apart.
        dir = fs::path(::testing::TempDir()) /
              ("replay-" +
               std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        // Clears what an interrupted earlier run may have left, since an old out.zld would break
        // the checks that no output was written.
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }

    // Returns the program's exit code, or -1 if it did not exit normally. The paths are quoted for
    // the shell, but options is not, so that it splits into separate arguments. The error file is
    // overwritten by each call, so Errors tells about the latest run.
    int Replay(const std::string& script, const std::string& options = "") {
        std::ofstream(dir / "script.txt") << script;
        const std::string command = std::string(kBinary) + " replay '" +
                                    (dir / "script.txt").string() + "' '" + Output().string() +
                                    "' " + options + " 2> '" + (dir / "err.txt").string() + "'";
        // system returns a wait status, not the exit code itself, so it has to be unpacked with
        // the two macros.
        const int status = std::system(command.c_str());
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    fs::path Output() const { return dir / "out.zld"; }
    std::string Errors() const {
        std::ifstream in(dir / "err.txt");
        std::stringstream s;
        // Inserting an empty file's buffer sets the fail bit on s, but str() still returns the
        // empty string, which is the right answer for a run without errors.
        s << in.rdbuf();
        return s.str();
    }
    // LoadDrawingFile returns something that tests true on failure. The check is an EXPECT because
    // ASSERT cannot be used in a function that returns a value; after a failure the caller still
    // gets a Drawing, so tests check Count before they use At.
    Drawing Load() const {
        Drawing drawing;
        EXPECT_FALSE(LoadDrawingFile(Output().string(), ObjectRegistry::Edition20(), drawing));
        return drawing;
    }
    // Returns a copy, so the marks stay valid when the object belongs to a temporary, as in
    // MarksOf(Load().At(0)). The object must be one that has marks, because the pointer is not
    // checked.
    static std::vector<BrushMark> MarksOf(const DrawingObject& object) {
        return object.GetMarks()->Marks();
    }

    static constexpr const char* kBinary = ZOLTCLI;
    fs::path dir;
};

// Every other move is dropped, beginning with the first, so the first drag keeps (60, 50) and (70,
// 55) and the second keeps (30, 40). Both drags have an even number of moves, so the second starts
// in the same state as the first. With its button-down point the second drag has two points:
// enough for a stroke with the default brush, but not with a swivel brush.
constexpr const char* kTwoStrokes = "# two drags\n"
                                    "down 1000 50 50\n"
                                    "move 1010 55 50\n"
                                    "move 1020 60 50   # used\n"
                                    "move 1030 65 52\n"
                                    "move 1040 70 55\n"
                                    "up 1050 70 55\n"
                                    "\n"
                                    "down 2000 10 10\n"
                                    "move 2010 20 10\n"
                                    "move 2020 30 40\n"
                                    "up 2030 30 40\n";

TEST_F(ReplayTest, MakesTheStrokesTheCaptureMakesAndSelectsTheNewest) {
    ASSERT_EQ(Replay(kTwoStrokes, "--brush swivel-uniform --size 20 --scroll 5,7"), 0) << Errors();
    const Drawing drawing = Load();
    ASSERT_EQ(drawing.Count(), 1); // the second drag gives a swivel stroke of one mark

    // The same moves through the capture code in a test window.
    testing::ManualClock clock;
    testing::FakeWindow window;
    StrokeCapture capture(clock);
    BrushSettings brush;
    // The size goes into entered first and Apply follows; both come before BeginStroke, so the
    // stroke starts with the same size as --size 20.
    brush.uniform.entered.size = 20;
    brush.uniform.Apply();
    brush.Choose(BrushKind::SwivelUniform);
    const IntPoint scroll{5, 7};
    clock.Set(1000);
    capture.BeginStroke(brush, {50, 50}, scroll);
    // These are the first drag's moves between down and up, the dropped ones included, because the
    // capture does its own skipping. The second drag is left out, as it adds no object.
    const std::vector<std::pair<std::uint32_t, IntPoint>> moves{
        {1010, {55, 50}}, {1020, {60, 50}}, {1030, {65, 52}}, {1040, {70, 55}}};
    for (const auto& [t, p] : moves) {
        // The clock is moved before the sample is taken, so the capture sees the script's time for
        // that point.
        clock.Set(t);
        capture.Sample(window, p, scroll, false);
    }
    const auto expected = capture.EndStroke();
    ASSERT_NE(expected, nullptr);
    EXPECT_EQ(MarksOf(drawing.At(0)), expected->marks.Marks());
    // The anchor is the button-down point plus the scroll: (50, 50) + (5, 7) = (55, 57).
    EXPECT_EQ(drawing.At(0).anchor, RealPoint(Point{55, 57}));
    EXPECT_TRUE(drawing.At(0).IsSelected());
}

// A short drag whose marks are worked out by hand below: right 40 pixels,
// then down 40, four used samples 20 pixels apart. Each used sample is
// preceded by one the skip toggle drops (it starts at 1 in a new window).
constexpr const char* kRightThenDown = "down 1000 100 100\n"
                                       "move 1010 110 100\n"
                                       "move 1020 120 100   # used\n"
                                       "move 1030 130 100\n"
                                       "move 1040 140 100   # used\n"
                                       "move 1050 140 110\n"
                                       "move 1060 140 120   # used\n"
                                       "move 1070 140 130\n"
                                       "move 1080 140 140   # used\n"
                                       "up 1090 140 140\n";
// Run with size 20 (half-size 10), colour (0, 128, 255) and scroll (5, 7):
// a mark is the rounded nib ends (point - nib, point + nib) plus the scroll.
const char* const kHandDrawnOptions = "--size 20 --rgb 0,128,255 --scroll 5,7";
// Must stay equal to the --rgb value in kHandDrawnOptions, since whole marks are compared, colour
// included.
constexpr Colour kHandDrawnColour{0, 128, 255};

// name becomes the end of the test's name, so it may hold only letters, digits and underscores and
// must be unique in the table. brush holds command line options, and marks lists the expected
// marks in drawing order with the scroll already added.
struct HandDrawnCase {
    const char* name;
    const char* brush;
    std::vector<BrushMark> marks;
};

// ReplayTest already derives from Test, so the parameter is added with WithParamInterface;
// TestWithParam would bring in a second Test base.
class ReplayHandDrawn : public ReplayTest, public ::testing::WithParamInterface<HandDrawnCase> {};

TEST_P(ReplayHandDrawn, MarksAreTheOnesWorkedOutByHand) {
    const HandDrawnCase& c = GetParam();
    ASSERT_EQ(Replay(kRightThenDown, std::string(c.brush) + " " + kHandDrawnOptions), 0)
        << Errors();
    const Drawing drawing = Load();
    ASSERT_EQ(drawing.Count(), 1);
    EXPECT_EQ(MarksOf(drawing.At(0)), c.marks);
}

BrushMark HandMark(double x1, double y1, double x2, double y2) {
    return BrushMark(x1, y1, x2, y2, kHandDrawnColour);
}

// Both cases use the same five points: the button-down point and four used samples. Y grows
// downwards, so a nib at -pi/2 is (0, -10) and points up the screen. A change to the script, size,
// colour or scroll above means working these numbers out again.
INSTANTIATE_TEST_SUITE_P(
    Nibs, ReplayHandDrawn,
    ::testing::Values(
        // Fixed nib, angle 60: nib angle (60 - 90) degrees = -pi/6, nib
        // vector PolarOffset(10, -pi/6) = (8.660, -5). Every point, the
        // button-down point included, is marked with the ends
        // (x - 8.660, y + 5) and (x + 8.660, y - 5), rounded to
        // (x - 9, y + 5) and (x + 9, y - 5):
        //   (100, 100) -> (91, 105, 109, 95)   + (5, 7) = (96, 112, 114, 102)
        //   (120, 100) -> (111, 105, 129, 95)  + (5, 7) = (116, 112, 134, 102)
        //   (140, 100) -> (131, 105, 149, 95)  + (5, 7) = (136, 112, 154, 102)
        //   (140, 120) -> (131, 125, 149, 115) + (5, 7) = (136, 132, 154, 122)
        //   (140, 140) -> (131, 145, 149, 135) + (5, 7) = (136, 152, 154, 142)
        HandDrawnCase{"Fixed",
                      "--brush fixed-uniform --angle 60",
                      {HandMark(96, 112, 114, 102), HandMark(116, 112, 134, 102),
                       HandMark(136, 112, 154, 102), HandMark(136, 132, 154, 122),
                       HandMark(136, 152, 154, 142)}},
        // Swivel nib: the nib of a point is perpendicular to the path,
        // p = Direction(dy, -dx) of the segment; each point is marked when
        // the next one arrives, and the last point gets no mark.
        //   (100, 100): first segment to the right, p = Direction(0, -20) =
        //     -pi/2, nib (0, -10): ends (100, 110), (100, 90).
        //   (120, 100): between two segments to the right, nib at
        //     MeanAngle(-pi/2, -pi/2) = -pi/2: ends (120, 110), (120, 90).
        //   (140, 100): the right segment then the one down, whose
        //     p = Direction(20, 0) = 0; nib at MeanAngle(0, -pi/2) = -pi/4,
        //     (7.071, -7.071): ends (132.93, 107.07) and (147.07, 92.93),
        //     rounded (133, 107) and (147, 93).
        //   (140, 120): between two segments down, nib at 0, (10, 0):
        //     ends (130, 120), (150, 120).
        // Each plus the scroll (5, 7).
        HandDrawnCase{"Swivel",
                      "--brush swivel-uniform",
                      {HandMark(105, 117, 105, 97), HandMark(125, 117, 125, 97),
                       HandMark(138, 114, 152, 100), HandMark(135, 127, 155, 127)}}),
    [](const auto& info) { return std::string(info.param.name); });

// Here the two-point second drag does become an object, unlike in the swivel test. Without
// --scroll its anchor is the plain button-down point.
TEST_F(ReplayTest, NewestStrokeSelectedOthersDeselected) {
    ASSERT_EQ(Replay(kTwoStrokes), 0) << Errors();
    const Drawing drawing = Load();
    ASSERT_EQ(drawing.Count(), 2);
    EXPECT_FALSE(drawing.At(0).IsSelected());
    EXPECT_TRUE(drawing.At(1).IsSelected());
    EXPECT_EQ(drawing.At(1).anchor, RealPoint(Point{10, 10}));
}

TEST_F(ReplayTest, VariableBrushOptionsReachTheMarks) {
    // Each position is sent twice because the first of each pair is dropped. That leaves five
    // points, x = 0, 10, 20, 30 and 40, numbered 0 to 4 for the index attribute.
    const std::string script = "down 1000 0 0\n"
                               "move 1001 10 0\nmove 1002 10 0\n"
                               "move 1003 20 0\nmove 1004 20 0\n"
                               "move 1005 30 0\nmove 1006 30 0\n"
                               "move 1007 40 0\nmove 1008 40 0\n"
                               "up 1009 40 0\n";
    // Equal minimum and maximum sizes keep the nib constant, so the colour is what varies along
    // the stroke.
    ASSERT_EQ(Replay(script, "--brush fixed-variable --attribute index --range 1,3 "
                             "--rgb-min 0,0,0 --rgb-max 180,0,0 --average 3,3 --angle 0 "
                             "--size-min 10 --size-max 10"),
              0)
        << Errors();
    const Drawing drawing = Load();
    ASSERT_EQ(drawing.Count(), 1);
    std::vector<int> reds;
    for (const BrushMark& m : MarksOf(drawing.At(0)))
        reds.push_back(m.red);
    // Before averaging, the range 1 to 3 turns the indexes 0 to 4 into reds 0, 0, 90, 180, 180.
    // The expected values fit a running mean over up to three points that leaves out the
    // button-down point: 0, then (0 + 90) / 2 = 45, (0 + 90 + 180) / 3 = 90 and (90 + 180 + 180) /
    // 3 = 150.
    EXPECT_EQ(reds, (std::vector<int>{0, 0, 45, 90, 150}));
}

// Without the shift lines the move to (20, 0) would be used and give a second point. With them the
// button-down point stands alone and makes no object, yet the run succeeds and writes an empty
// drawing.
TEST_F(ReplayTest, ShiftLinesDropSamples) {
    const std::string script = "down 1000 0 0\nshift on\n"
                               "move 1010 10 0\nmove 1020 20 0\nmove 1030 30 0\n"
                               "shift off\nup 1040 30 0\n";
    ASSERT_EQ(Replay(script), 0) << Errors();
    EXPECT_EQ(Load().Count(), 0);
}

// A pen stroke, pressed harder as it goes, leaning towards the user; the
// numbers written as a program in any locale writes them.
constexpr const char* kPenStroke = "down 1000 100 100 0.2 0 40\n"
                                   "move 1010 110 100 0.4 0 40\n"
                                   "move 1020 120 100 0.5 0 40\n"
                                   "move 1030 130 102 0.8 0 40\n"
                                   "move 1040 140 105 1 0 40\n"
                                   "move 1050 150 109 1 0 40\n"
                                   "move 1060 160 114 1e0 0 40\n"
                                   "up 1070 160 114 0\n";

// The pen's script and its options replay as the capture takes the same
// pen samples with the same settings.
TEST_F(ReplayTest, APensPressureAndTiltAndTheSteadinessReachTheMarks) {
    ASSERT_EQ(Replay(kPenStroke, "--size 40 --rgb 0,0,200 --steadiness 30 --pressure-colour on "
                                 "--tilt on --pressure-size on"),
              0)
        << Errors();
    const Drawing drawing = Load();
    ASSERT_EQ(drawing.Count(), 1);

    testing::ManualClock clock;
    testing::FakeWindow window;
    StrokeCapture capture(clock);
    BrushSettings brush;
    brush.uniform.entered.size = 40;
    brush.uniform.entered.blue = 200;
    brush.uniform.Apply();
    PenResponse pen;
    // The three switches are all on, as in the options above, and 30 is the steadiness.
    pen.settings = {true, true, true, 30};
    struct Step {
        std::uint32_t t;
        double x, y, pressure;
    };
    // The first entry is the button-down sample and goes to BeginStroke; the others are moves. The
    // release is not listed because it goes to EndStroke with a pressure of 0.
    const std::vector<Step> steps{
        {1000, 100, 100, 0.2}, {1010, 110, 100, 0.4}, {1020, 120, 100, 0.5}, {1030, 130, 102, 0.8},
        {1040, 140, 105, 1},   {1050, 150, 109, 1},   {1060, 160, 114, 1}};
    const auto sample = [](const Step& s) { return PenSample{{s.x, s.y}, s.pressure, 0, 40, s.t}; };
    clock.Set(1000);
    capture.BeginStroke(brush, pen, sample(steps[0]), {});
    for (std::size_t i = 1; i < steps.size(); ++i) {
        // The time is given twice, on the clock and inside the PenSample, and the two must agree.
        clock.Set(steps[i].t);
        capture.Sample(window, sample(steps[i]), {}, false);
    }
    clock.Set(1070);
    // Unlike the mouse stroke above, a pen stroke passes its release sample to EndStroke, because
    // the last mark ends at that point.
    const auto expected = capture.EndStroke(window, PenSample{{160, 114}, 0, 0, 0, 1070}, {});
    ASSERT_NE(expected, nullptr);
    EXPECT_EQ(MarksOf(drawing.At(0)), expected->marks.Marks());

    // Leaning towards the user lays the nib level; the first mark is light
    // and small, the last ends at the release at full size and colour.
    const std::vector<BrushMark> marks = MarksOf(drawing.At(0));
    // The first mark is 16 wide around x = 100, which is 0.4 of the full size 40. Its colour also
    // lies 0.4 of the way from white to (0, 0, 200): 255 - 0.4 * 255 = 153 and 255 - 0.4 * 55 =
    // 233. The last mark is the full 40 wide around (160, 114), so the release's pressure of 0
    // does not shrink it.
    EXPECT_EQ(marks.front().GetEnds(), (NibEnds{92, 100, 108, 100}));
    EXPECT_EQ(marks.front().GetColour(), (Colour{153, 153, 233}));
    EXPECT_EQ(marks.back().GetEnds(), (NibEnds{140, 114, 180, 114}));
    EXPECT_EQ(marks.back().GetColour(), (Colour{0, 0, 200}));
}

// Without a pressure a script is the mouse: the pen options change nothing.
TEST_F(ReplayTest, AMouseScriptIsTheSameWhateverThePenOptions) {
    ASSERT_EQ(Replay(kRightThenDown, "--angle 40"), 0) << Errors();
    // The marks are copied out before the second Replay writes over the same output file.
    const std::vector<BrushMark> plain = MarksOf(Load().At(0));
    ASSERT_EQ(Replay(kRightThenDown,
                     "--angle 40 --pressure-size on --pressure-colour on --tilt on --steadiness 0"),
              0)
        << Errors();
    EXPECT_EQ(MarksOf(Load().At(0)), plain);
}

// lineText is a piece of the expected error text, looked for anywhere in what the program prints
// to its error output.
struct BadScript {
    const char* name;
    const char* script;
    const char* lineText;
};

class ReplayBadScript : public ReplayTest, public ::testing::WithParamInterface<BadScript> {};

TEST_P(ReplayBadScript, StopsNamingTheLineAndWritesNothing) {
    EXPECT_NE(Replay(GetParam().script), 0);
    EXPECT_NE(Errors().find(GetParam().lineText), std::string::npos) << Errors();
    EXPECT_FALSE(fs::exists(Output()));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ReplayBadScript,
    ::testing::Values(BadScript{"CoordinateNotANumber", "down 1 2 3\nmove 5 x 1\n", "line 2:"},
                      BadScript{"UnknownWord", "# fine\n\njump 1 2 3\n", "line 3:"},
                      BadScript{"CoordinateMissing", "down 1 2\n", "line 1:"},
                      BadScript{"NegativeTick", "down -1 2 3\n", "line 1:"},
                      BadScript{"CoordinateTooLarge", "down 1 2 40000\n", "line 1:"},
                      BadScript{"ShiftNeitherOnNorOff", "shift maybe\n", "line 1:"},
                      BadScript{"DownTwice", "down 1 2 3\ndown 2 3 4\n", "line 2:"},
                      BadScript{"UpWithoutDown", "move 1 2 3\nup 2 3 4\n", "line 2:"},
                      BadScript{"PressureAboveOne", "down 1 2 3 1.5\n", "line 1: pressure '1.5'"},
                      BadScript{"PressureWithAComma", "down 1 2 3\nmove 2 3 4 0,5\n",
                                "line 2: pressure '0,5'"},
                      BadScript{"PressureNotANumber", "down 1 2 3 nan\n", "line 1: pressure"},
                      BadScript{"OneTiltOnly", "down 1 2 3 0.5 10\n", "line 1: down expects"},
                      BadScript{"TiltBeyondNinety", "down 1 2 3 0.5 10 91\n",
                                "line 1: TX and TY must be degrees"}),
    [](const auto& info) { return std::string(info.param.name); });

struct BadOption {
    const char* name;
    const char* options;
    const char* message;
};

class ReplayBadOption : public ReplayTest, public ::testing::WithParamInterface<BadOption> {};

// The script is one that replays without error in other tests, so a failure here comes from the
// options.
TEST_P(ReplayBadOption, IsRefusedWithTheDialogMessage) {
    EXPECT_NE(Replay(kTwoStrokes, GetParam().options), 0);
    EXPECT_NE(Errors().find(GetParam().message), std::string::npos) << Errors();
    EXPECT_FALSE(fs::exists(Output()));
}

// Most numbers lie just outside their limits, such as 2 and 201 for a size of 3 to 200. The limits
// of --range depend on the attribute: 0 is refused as a start for speedhi but not for curvature,
// where the end 61 is at fault. Equal ends, as in 90,90, are refused like falling ones. A
// malformed or unknown option gives the usage text instead of a message about the value.
INSTANTIATE_TEST_SUITE_P(
    Cases, ReplayBadOption,
    ::testing::Values(
        BadOption{"Size201", "--size 201", "Number must be between 3 and 200"},
        BadOption{"Size2", "--size 2", "Number must be between 3 and 200"},
        BadOption{"SizeNotANumber", "--size 12a", "Number must be between 3 and 200"},
        BadOption{"AngleMinus181", "--angle -181", "Number must be between -180 and 180"},
        BadOption{"Delay1000", "--delay 1000", "Number must be between 0 and 999"},
        BadOption{"Green256", "--rgb 0,256,0", "Number must be between 0 and 255"},
        BadOption{"BlueMaxMinus1", "--rgb-max 0,0,-1", "Number must be between 0 and 255"},
        BadOption{"SizeAverage21", "--average 3,21", "Number must be between 1 and 20"},
        BadOption{"SpeedHiFrom0", "--attribute speedhi --range 0,99",
                  "Number must be between 1 and 99"},
        BadOption{"CurvatureTo61", "--attribute curvature --range 0,61",
                  "Number must be between 0 and 60"},
        BadOption{"SlopeMinEqualsMax", "--attribute slope --range 90,90",
                  "Maximum value must be greater than minimum value"},
        BadOption{"LengthFalling", "--range 6,5",
                  "Maximum value must be greater than minimum value"},
        BadOption{"UnknownBrush", "--brush round", "usage:"},
        BadOption{"RgbOfTwo", "--rgb 1,2", "usage:"},
        BadOption{"SizeWithoutValue", "--size", "usage:"},
        BadOption{"UnknownOption", "--colour 1", "usage:"},
        BadOption{"Steadiness101", "--steadiness 101", "Number must be between 0 and 100"},
        BadOption{"SteadinessNegative", "--steadiness -1", "Number must be between 0 and 100"},
        BadOption{"TiltNeitherOnNorOff", "--tilt yes", "expected on or off, not 'yes'"},
        BadOption{"PressureSizeWithoutValue", "--pressure-size", "usage:"}),
    [](const auto& info) { return std::string(info.param.name); });

// The command is built here because Replay would first write a script. A file error has its own
// exit code, 2.
TEST_F(ReplayTest, UnreadableScriptIsAFileError) {
    const std::string command = std::string(kBinary) + " replay '" +
                                (dir / "missing.txt").string() + "' '" + Output().string() +
                                "' 2> /dev/null";
    const int status = std::system(command.c_str());
    EXPECT_EQ(WEXITSTATUS(status), 2);
    EXPECT_FALSE(fs::exists(Output()));
}

TEST_F(ReplayTest, HelpListsEveryOption) {
    const fs::path out = dir / "help.txt";
    // Standard output and the error output go to separate files, so the test can tell that the
    // help is printed as normal output and that nothing is reported as an error.
    const std::string command = std::string(kBinary) + " replay --help > '" + out.string() +
                                "' 2> '" + (dir / "err.txt").string() + "'";
    const int status = std::system(command.c_str());
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << Errors();
    EXPECT_EQ(Errors(), "");
    std::ifstream in(out);
    std::stringstream text;
    text << in.rdbuf();
    const std::string help = text.str();
    // rfind with position 0 can match only at the very start, so this checks that the help begins
    // with the usage line.
    EXPECT_EQ(help.rfind("usage: zoltcli replay SCRIPT OUT.zld ", 0), 0u) << help;
    // EXPECT lets the loop go on after a failure, so one run names all the missing entries. The
    // last entry is a script line, not an option: the help has to explain the optional pressure
    // and tilt as well.
    for (const char* option :
         {"--brush fixed-uniform|swivel-uniform|fixed-variable|swivel-variable", "--size N",
          "--angle DEG", "--delay MS", "--rgb R,G,B", "--rgb-min R,G,B", "--rgb-max R,G,B",
          "--size-min N", "--size-max N",
          "--attribute length|speedlo|speedhi|index|curvature|slope", "--range MIN,MAX",
          "--average COLOUR,SIZE", "--scroll X,Y", "--steadiness N", "--pressure-size on|off",
          "--pressure-colour on|off", "--tilt on|off", "move T X Y [P [TX TY]]"})
        EXPECT_NE(help.find(option), std::string::npos) << option << " in\n" << help;
}

} // namespace
} // namespace zolt
