// zoltcli edit: scripts played against the 2.0 program without a screen,
// run as the built program.
#include "ZoltcliRun.h"
#include "io/DrawingFile.h"
#include "io/ObjectRegistry.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

namespace zolt {
namespace {

using iotest::CliRun;
using iotest::RunZoltcli;

// Plays short scripts of menu commands, keys, pointer actions and dialog steps through "zoltcli
// edit" and checks what comes out. The fixture writes the script into a scratch directory and runs
// the program on an input drawing; the tests then read the exit code and the error text, and load
// the saved drawing to look at its objects, selection and marks. Tests with a table run the
// program once per row, each run starting from its input file, while the script and output paths
// are shared by the rows. A test that expects no output file therefore must not have had a
// successful run before.
const std::string kData = ZOLT_TEST_DATA;
const std::string kTwoMarks = kData + "/two-marks.zld";   // one selected stroke
const std::string kEveryKind = kData + "/every-kind.zld"; // seven objects, five selected
const std::string kEmpty = kData + "/empty.zld";

class ZoltcliEditTest : public ::testing::Test {
protected:
    // The stream is a temporary that is flushed and closed at the end of its statement, so the
    // script is complete on disk before the program starts. Options go last, after the three file
    // names.
    CliRun Edit(const std::string& in, const std::string& script, const std::string& options = "") {
        std::ofstream(Script(), std::ios::binary) << script;
        return RunZoltcli("edit " + in + " " + Out() + " " + Script() + " " + options);
    }
    std::string Out() const { return dir.File("out.zld"); }
    std::string Script() const { return dir.File("script.txt"); }

    // The load result is true on an error, hence EXPECT_FALSE. An ASSERT cannot be used in a
    // function that returns a value, so after a failed load the drawing is still returned and
    // callers check its count before they index it.
    static Drawing Load(const std::string& path) {
        Drawing drawing;
        EXPECT_FALSE(LoadDrawingFile(path, ObjectRegistry::Edition20(), drawing)) << path;
        return drawing;
    }
    // One flag per object in drawing order, so that a whole selection can be compared in one
    // expectation.
    static std::vector<bool> SelectedFlags(const Drawing& drawing) {
        std::vector<bool> flags;
        for (const DrawingObject& object : drawing)
            flags.push_back(object.IsSelected());
        return flags;
    }
    // The result of GetMarks is used unchecked: call this only for objects that have marks, such
    // as strokes.
    static std::vector<BrushMark> MarksOf(const DrawingObject& object) {
        return object.GetMarks()->Marks();
    }

    iotest::ScratchDirectory dir;
};

TEST_F(ZoltcliEditTest, TwoPastesStepOnTwelvePixelsAndOnlyTheLastCopiesStaySelected) {
    // The click at (100, 110) falls inside the stroke and selects it again, which gives the copy
    // command something to take.
    const CliRun run = Edit(kTwoMarks, "command 702   # de-select all\n"
                                       "command 251   # the pointer\n"
                                       "down 1000 100 110\n"
                                       "up 1010 100 110\n"
                                       "command 203\n"
                                       "command 205\n"
                                       "command 205\n");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.err, "");
    const Drawing drawing = Load(Out());
    ASSERT_EQ(drawing.Count(), 3);
    // Each paste takes the selection over: the original and the first copy have lost it to the
    // second.
    EXPECT_EQ(SelectedFlags(drawing), (std::vector<bool>{false, false, true}));
    const std::vector<BrushMark> original = MarksOf(drawing.At(0));
    ASSERT_EQ(original.size(), 2u);
    for (const int copy : {1, 2}) {
        const std::vector<BrushMark> marks = MarksOf(drawing.At(copy));
        ASSERT_EQ(marks.size(), original.size());
        for (std::size_t i = 0; i < marks.size(); ++i) {
            // The offset adds up from paste to paste: with the first mark at x = 90, the copies
            // start at 102 and 114.
            EXPECT_EQ(double(marks[i].x1), original[i].x1 + 12 * copy);
            EXPECT_EQ(double(marks[i].y2), original[i].y2 + 12 * copy);
        }
        EXPECT_EQ(double(drawing.At(copy).bounds.left), drawing.At(0).bounds.left + 12 * copy);
    }
}

TEST_F(ZoltcliEditTest, AcceleratorKeysSendTheirCommands) {
    struct Case {
        const char* script;
        int objects;
        double firstX; // of the last object's first mark
    };
    // The stroke's first mark is at x = 90 and a paste lands 12 further, at 102, even when the
    // original was cut. Both alt+x and alt+X have to cut. In the first row nothing is left, so its
    // firstX is not looked at.
    const Case cases[] = {
        {"key alt+x\n", 0, 0},                                 // Cut
        {"key alt+X\nkey Insert\n", 1, 102},                   // Cut, Paste
        {"key alt+c\nkey Insert\n", 2, 102},                   // Copy, Paste
        {"key alt+c\nkey Insert\nkey alt+backspace\n", 1, 90}, // the paste undone
    };
    for (const Case& c : cases) {
        const CliRun run = Edit(kTwoMarks, c.script);
        ASSERT_EQ(run.exitCode, 0) << c.script << run.err;
        const Drawing drawing = Load(Out());
        ASSERT_EQ(drawing.Count(), c.objects) << c.script;
        // With no objects the index would be -1.
        if (c.objects > 0) {
            EXPECT_EQ(double(MarksOf(drawing.At(c.objects - 1)).front().x1), c.firstX) << c.script;
        }
    }
}

// The uniform brush dialog refuses a size out of range with its message,
// stays open and is cancelled at the end of its script; the next setup
// takes the size, the nib chosen by radio button and the angle, which the
// stroke drawn then shows.
TEST_F(ZoltcliEditTest, BrushDialogRefusesWithItsMessageAndItsSettingsDrawTheNextStroke) {
    struct Case {
        const char* nib;
        bool horizontalEnds;
    };
    // The two nibs turn the mark by a quarter: in the first row its ends differ in x only, in the
    // second in y only.
    const Case cases[] = {
        {"200 := 1; 104 := '90'", true}, // calligraphic at 90 degrees
        {"201 := 1", false},             // normal: across the horizontal drag
    };
    for (const Case& c : cases) {
        // The first dialog gets 201, one above the limit, and its OK is refused; as the steps end
        // there it is cancelled, and the second command can open the dialog anew. The drag after
        // it runs level from x = 50 to 100.
        const std::string script = std::string("command 301 103 := '201'; OK\n") +
                                   "command 301 103 := '20'; 105 := '0'; " + c.nib + "; OK\n" +
                                   "down 1000 50 50\n"
                                   "move 1100 60 50\n"
                                   "move 1200 70 50\n"
                                   "move 1300 80 50\n"
                                   "move 1400 90 50\n"
                                   "up 1500 100 50\n";
        const CliRun run = Edit(kEmpty, script);
        ASSERT_EQ(run.exitCode, 0) << c.nib << run.err;
        // An exact match, so it also shows that the second setup was accepted without a message.
        EXPECT_EQ(run.err, "Data error: Number must be between 3 and 200\n");
        const Drawing drawing = Load(Out());
        ASSERT_EQ(drawing.Count(), 1) << c.nib;
        for (const BrushMark& m : MarksOf(drawing.At(0))) {
            // Across is the direction in which the nib should extend and along the other one. A
            // mark may list its ends either way round, hence the absolute value: 20 is the size
            // set in the dialog.
            const double across = c.horizontalEnds ? m.x2 - m.x1 : m.y2 - m.y1;
            const double along = c.horizontalEnds ? m.y2 - m.y1 : m.x2 - m.x1;
            EXPECT_EQ(std::abs(across), 20) << c.nib;
            EXPECT_EQ(along, 0) << c.nib;
        }
    }
}

// Options refuses an angle step out of range; then its display step and
// "frame only" check box go to the selected stroke.
TEST_F(ZoltcliEditTest, OptionsRefusesWithItsMessageThenSetsTheSelectedStrokesDisplay) {
    const struct {
        const char* frameOnly;
        bool expected;
    } cases[] = {{"106 := 1", true}, {"106 := 1; 106 := 0", false}};
    // The second row ticks the box and clears it again, so the state at OK has to count, not the
    // fact that the box was touched. The refused 91 is one above the limit of 90.
    for (const auto& c : cases) {
        const CliRun run =
            Edit(kTwoMarks, std::string("command 750 103 := '91'; OK\n") +
                                "command 750 105 := '3'; " + c.frameOnly + "; 107 := 4; OK\n");
        ASSERT_EQ(run.exitCode, 0) << run.err;
        EXPECT_EQ(run.err, "Data error: Number must be between 1 and 90\n");
        const Drawing drawing = Load(Out());
        ASSERT_EQ(drawing.Count(), 1);
        EXPECT_EQ(drawing.At(0).GetDisplayStep(), 3);
        EXPECT_EQ(drawing.At(0).IsFrameOnly(), c.expected) << c.frameOnly;
    }
}

TEST_F(ZoltcliEditTest, UndoAfterDeleteBringsBackTheObjectsWithTheirSelection) {
    const CliRun deleted = Edit(kEveryKind, "key Delete\n");
    ASSERT_EQ(deleted.exitCode, 0) << deleted.err;
    // Five of the seven objects were selected and are gone; the two left were not selected.
    EXPECT_EQ(SelectedFlags(Load(Out())), (std::vector<bool>{false, false}));

    // The two scripts cross the ways in: delete by key and undo by command, then delete by command
    // and undo by key.
    for (const char* script : {"key Delete\ncommand 201\n", "command 206\nkey alt+backspace\n"}) {
        const CliRun run = Edit(kEveryKind, script);
        ASSERT_EQ(run.exitCode, 0) << script << run.err;
        // Comparing the bytes covers the order and the contents of the objects as well as the
        // selection, which is saved with them.
        EXPECT_EQ(iotest::ReadFileBytes(Out()), iotest::ReadFileBytes(kEveryKind)) << script;
    }
}

TEST_F(ZoltcliEditTest, GrayedCommandsPrintTheirIdAndDoNothing) {
    const CliRun run = Edit(kEmpty, "command 206\nkey Delete\ncommand 201 OK\n");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    // The Delete key reports the ID of the menu command it stands for, 206. The OK given to the
    // grayed 201 is no error, unlike the OK after command 701 in the script error test, where the
    // command runs but opens no dialog.
    EXPECT_EQ(run.err, "grayed: 206\ngrayed: 206\ngrayed: 201\n");
    EXPECT_EQ(Load(Out()).Count(), 0);
}

// New on a modified drawing asks "Do you want to save?" over the drawing's
// name: No (the answer unless told) opens a new empty window, Cancel keeps
// the drawing, Yes saves it to its file first.
TEST_F(ZoltcliEditTest, MessageBoxesArePrintedAndTakeTheQueuedAnswer) {
    struct Case {
        const char* answer;
        int outObjects;
        int inObjects;
    };
    // Delete leaves 2 of the 7 objects. With No, the new window is saved empty and the input keeps
    // its 7. Cancel saves the 2 that are left and does not touch the input. Yes writes the 2 to
    // the input, then saves the empty window.
    const Case cases[] = {{"", 0, 7}, {"answer cancel\n", 2, 7}, {"answer yes\n", 0, 2}};
    const std::string in = dir.File("in.zld");
    for (const Case& c : cases) {
        // Copied afresh for each row, because the program may save over its input, as it does when
        // the answer is Yes.
        std::filesystem::copy_file(kEveryKind, in,
                                   std::filesystem::copy_options::overwrite_existing);
        // The answer is queued before the command that asks, since the box has to be answered
        // while that command runs.
        const CliRun run = Edit(in, std::string("key Delete\n") + c.answer + "command 24331\n");
        ASSERT_EQ(run.exitCode, 0) << c.answer << run.err;
        EXPECT_EQ(run.err, in + ": Do you want to save?\n") << c.answer;
        EXPECT_EQ(Load(Out()).Count(), c.outObjects) << c.answer;
        EXPECT_EQ(Load(in).Count(), c.inObjects) << c.answer;
    }
}

TEST_F(ZoltcliEditTest, ScriptErrorsNameTheLineAndWriteNothing) {
    struct Case {
        const char* script;
        std::string error; // after "SCRIPT:"
    };
    const Case cases[] = {
        {"command 701\n\nfoo 1 2\n", "3: unknown action 'foo'"},
        {"down 1000 5\n", "1: down expects T X Y [P [TX TY]]"},
        {"down 1000 5 x\n", "1: X and Y must be whole numbers between -32768 and 32767"},
        {"command\n", "1: command expects a menu command ID"},
        {"shift up\n", "1: expected 'shift on' or 'shift off'"},
        {"answer maybe\n", "1: expected 'answer yes', 'no', 'cancel' or 'ok'"},
        {"scroll 1\n", "1: scroll expects X Y"},
        {"type\n", "1: type expects TEXT"},
        {"key Delete Insert\n", "1: key expects one key NAME"},
        {"command 701\ncommand 12345\n", "2: no menu item has the command ID 12345"},
        // Found while playing: what the script did up to there is not saved.
        {"# comment\nup 1000 5 5\n", "2: the button is not down"},
        {"down 1000 5 5\ndown 1010 5 5\n", "2: the button is already down"},
        {"command 701 OK\n", "1: command 701 opened no dialog to play"},
        {"command 301 999 := 1; OK\n",
         "1: the dialog STROKE_SETUP_UNIFORM could not play '999 := 1' (no such control, a "
         "disabled one, or not a step)"},
        {"command 301 103 := 20; OK\n",
         "1: the dialog STROKE_SETUP_UNIFORM could not play '103 := 20' (no such control, a "
         "disabled one, or not a step)"},
        {"scroll 3 0\n", "1: the scroll bars reach 2 2"},
    };
    for (const Case& c : cases) {
        const CliRun run = Edit(kTwoMarks, c.script);
        EXPECT_EQ(run.exitCode, 1) << c.script;
        EXPECT_EQ(run.err, Script() + ":" + c.error + "\n") << c.script;
        // Holds for each row only because no script in this test succeeds; one that did would
        // leave its output for the rows after it.
        EXPECT_FALSE(std::filesystem::exists(Out())) << c.script;
    }
    const CliRun badKey = Edit(kTwoMarks, "key Foo\n");
    EXPECT_EQ(badKey.exitCode, 1);
    // The message goes on with a list of key names, so only its beginning is compared.
    EXPECT_EQ(badKey.err.rfind(Script() + ":1: unknown key 'Foo' (Delete, Insert,", 0), 0u)
        << badKey.err;
}

TEST_F(ZoltcliEditTest, EveryActionWordPlays) {
    // Shows where a # begins a comment and where it does not: it is text after type, a key when it
    // is the word after key, and part of the value inside quotes. Were the quoted one taken for a
    // comment, the OK after it would be lost and the message expected below would not appear.
    const CliRun run = Edit(kTwoMarks, "\n"
                                       "   # a comment line\n"
                                       "type a # b is typed too\n"
                                       "key #\n"
                                       "key Escape   # a comment after a key\n"
                                       "key alt+q\n"
                                       "key Space\n"
                                       "ctrl on\n"
                                       "shift on\n"
                                       "move 1000 5 5\n"
                                       "shift off\n"
                                       "ctrl off\n"
                                       "scroll 1 2\n"
                                       "scroll 0 0\n"
                                       "answer ok\n"
                                       "wait 2000\n"
                                       "command 301 103 := '2#'; OK  # the quotes keep their #\n");
    EXPECT_EQ(run.exitCode, 0) << run.err;
    EXPECT_EQ(run.err, "Data error: Number must be between 3 and 200\n");
    // None of the actions played changes the drawing, and the refused dialog must not either, so
    // the saved file equals the input byte for byte.
    EXPECT_EQ(iotest::ReadFileBytes(Out()), iotest::ReadFileBytes(kTwoMarks));
}

// The exports ask for a file name, then play EXPORT; the drawing saved
// afterwards is the one loaded.
TEST_F(ZoltcliEditTest, TheExportsWriteTheFilesTheScriptNames) {
    // The space in the name checks that the file action takes the rest of its line as one path.
    const std::string svg = dir.File("every kind.svg");
    const std::string png = dir.File("every.png");
    // A file name serves one export only: the second PNG export needs its own file line, and
    // command 112, which has none, finds its dialog cancelled.
    const CliRun run = Edit(kEveryKind, "file " + svg +
                                            "\n"
                                            "command 110 100 := 1; OK\n"
                                            "file " +
                                            png +
                                            "\n"
                                            "command 111 101 := '50'; OK\n"
                                            "file " +
                                            png +
                                            "\n"
                                            "command 111   # replacing it is not answered: No\n"
                                            "command 112      # the file dialog is cancelled\n");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    EXPECT_NE(run.err.find("ZOLT: This file already exists - overwrite it?\n"), std::string::npos)
        << run.err;
    const auto svgBytes = iotest::ReadFileBytes(svg);
    EXPECT_EQ(std::string(svgBytes.begin(), svgBytes.begin() + 5), "<?xml");
    const auto pngBytes = iotest::ReadFileBytes(png);
    // A PNG file begins with an eight-byte signature whose second to fourth bytes are the letters
    // PNG. The size is asserted first because the iterators below would run past the end of a
    // shorter file.
    ASSERT_GT(pngBytes.size(), 8u);
    EXPECT_EQ(std::string(pngBytes.begin() + 1, pngBytes.begin() + 4), "PNG");
    EXPECT_EQ(iotest::ReadFileBytes(Out()), iotest::ReadFileBytes(kEveryKind));
    // The full listing also shows that the cancelled export left no file behind.
    EXPECT_EQ(dir.Names(),
              (std::vector<std::string>{"every kind.svg", "every.png", "out.zld", "script.txt"}));
}

// Zoomed, panned or scrolled, script points stay window points: the
// selected stroke's inside, drawing (100, 110), is dragged from wherever
// the window shows it by what is 20 x 10 drawing units there.
TEST_F(ZoltcliEditTest, ZoomsPansAndScrollsReachEveryGestureInDrawingUnits) {
    struct Case {
        const char* name;
        const char* view; // the actions that set the view up
        const char* drag; // a drag by (20, 10) of the drawing as shown
    };
    // Two notches show the drawing at twice its size: the point (100, 110) is at (200, 220) in the
    // window, and a drag of 40 x 20 pixels moves it by 20 x 10 units. The pan moves the view by
    // (-50, -20), so the same point is at (50, 90). Two wheel notches down move it up 100 pixels,
    // from y = 110 to 10. In the last row it is at (200, 220) before the scroll and at (100, 120)
    // after it.
    const Case cases[] = {
        {"CtrlWheelTwoNotchesAtTheTopLeft", "ctrl on\nwheel 0 0 2\nctrl off\n",
         "down 1000 200 220\nmove 1010 220 230\nmove 1015 240 240\nup 1020 240 240\n"},
        {"CtrlWheelThreeNotches", "ctrl on\nwheel 0 0 3\nctrl off\n",
         "down 1000 300 330\nmove 1010 330 345\nmove 1015 360 360\nup 1020 360 360\n"},
        {"ZoomInTwiceThenActualSize", "command 801\ncommand 801\ncommand 803\n",
         "down 1000 100 110\nmove 1010 120 120\nup 1020 120 120\n"},
        {"CtrlKeysInAndOutAgain", "key ctrl+=\nkey ctrl+-\nkey ctrl+0\n",
         "down 1000 100 110\nmove 1010 120 120\nup 1020 120 120\n"},
        {"MiddleButtonPan",
         "mdown 500 300 300\nmmove 510 280 290\nmmove 520 250 280\nmup 530 250 280\n",
         "down 1000 50 90\nmove 1010 70 100\nup 1020 70 100\n"},
        {"PlainWheelScrollsDown", "wheel 10 10 -2\n",
         "down 1000 100 10\nmove 1010 120 20\nup 1020 120 20\n"},
        // Zoomed out to 1/2 about (600, 450), the view lies left of and above
        // the origin; the wheel pushing the bars against their minimum
        // brings the origin to the top left: screen x shows drawing 2x + 1.
        {"ZoomedOutPastTheOriginWheeledBack",
         "ctrl on\nwheel 600 450 -2\nctrl off\nwheel 10 10 1\nshift on\nwheel 10 10 3\n"
         "shift off\n",
         "down 1000 50 55\nmove 1010 55 58\nmove 1015 60 60\nup 1020 60 60\n"},
        {"ScrolledAtTwiceThenResized", "ctrl on\nwheel 0 0 2\nctrl off\nscroll 2 2\nsize 200 150\n",
         "down 1000 100 120\nmove 1010 120 130\nmove 1015 140 140\nup 1020 140 140\n"},
    };
    for (const Case& c : cases) {
        // The pointer tool comes first, so that the drag moves the selected stroke and does not
        // draw a new one.
        const CliRun run = Edit(kTwoMarks, std::string("command 251\n") + c.view + c.drag);
        ASSERT_EQ(run.exitCode, 0) << c.name << ": " << run.err;
        EXPECT_EQ(run.err, "") << c.name;
        const Drawing drawing = Load(Out());
        ASSERT_EQ(drawing.Count(), 1) << c.name;
        const std::vector<BrushMark> marks = MarksOf(drawing.At(0));
        ASSERT_EQ(marks.size(), 2u) << c.name;
        // The same numbers serve all the rows: the first mark starts at x = 90 and the drag adds
        // 20, whatever the view. A drag counted in window pixels would give 130 at twice the size.
        EXPECT_EQ(double(marks[0].x1), 110) << c.name;
        EXPECT_EQ(double(marks[0].y1), 110) << c.name;
        EXPECT_EQ(double(marks[1].x2), 135) << c.name;
    }
}

TEST_F(ZoltcliEditTest, ZoomActionsRefuseWhatCannotBePlayed) {
    struct Case {
        const char* script;
        const char* error;
    };
    // The first six rows expect the line number with the message. The two for the middle button
    // leave it out, so the text is searched for and not compared whole.
    for (const Case& c : {
             Case{"wheel 1 2\n", ":1: wheel expects X Y NOTCHES"},
             Case{"wheel 1 2 0\n", ":1: wheel: NOTCHES must be a whole number from 1 to 100"},
             Case{"wheel 1 2 1.5\n", ":1: wheel: NOTCHES must be a whole number from 1 to 100"},
             Case{"size 640\n", ":1: size expects W H"},
             Case{"size 0 480\n", ":1: size: W and H must be whole numbers from 1 to 16384"},
             Case{"size 640 16385\n", ":1: size: W and H must be whole numbers from 1 to 16384"},
             Case{"mup 0 1 2\n", ": the middle button is not down"},
             Case{"mdown 0 1 2\nmdown 1 1 2\n", ": the middle button is already down"},
         }) {
        const CliRun run = Edit(kTwoMarks, c.script);
        EXPECT_NE(run.exitCode, 0) << c.script;
        EXPECT_NE(run.err.find(c.error), std::string::npos) << c.script << run.err;
    }
}

TEST_F(ZoltcliEditTest, FilesThatCannotBeReadOrWrittenExitWithTwo) {
    // Written here because this test calls the program directly, with arguments that Edit could
    // not form.
    std::ofstream(Script()) << "command 701\n";
    struct Case {
        std::string arguments;
        int exitCode;
        std::string errStart;
    };
    // Exit code 2 stands for a file that cannot be read or written, 1 for a wrong command line.
    // Only the start of the message is compared, so the error details may vary.
    const Case cases[] = {
        {dir.File("missing.zld") + " " + Out() + " " + Script(), 2,
         "ZOLT - stream error: Error code = -2, ErrorInfo = "},
        {kTwoMarks + " " + dir.File("no/such/dir.zld") + " " + Script(), 2,
         "ZOLT - stream error: Error code = "},
        {kTwoMarks + " " + Out() + " " + dir.File("missing.txt"), 2, "zoltcli: cannot read "},
        {kTwoMarks + " " + Out(), 1,
         "usage: zoltcli edit IN.zld OUT.zld SCRIPT [--size WxH] [--recovery DIR]\n"
         "         [--recover DIALOG] [--edition 15]\n"},
        {kTwoMarks + " " + Out() + " " + Script() + " --size 0x480", 1, "usage: zoltcli edit"},
        {kTwoMarks + " " + Out() + " " + Script() + " --size 640", 1, "usage: zoltcli edit"},
    };
    for (const Case& c : cases) {
        const CliRun run = RunZoltcli("edit " + c.arguments);
        EXPECT_EQ(run.exitCode, c.exitCode) << c.arguments;
        EXPECT_EQ(run.err.rfind(c.errStart, 0), 0u) << c.arguments << ": " << run.err;
        EXPECT_FALSE(std::filesystem::exists(Out())) << c.arguments;
    }
    // Comes after the loop because it writes the output file the loop expects to be absent. It
    // shows that a well-formed size is taken, so the two refusals above are due to their values.
    const CliRun sized =
        RunZoltcli("edit " + kTwoMarks + " " + Out() + " " + Script() + " --size 200x100");
    EXPECT_EQ(sized.exitCode, 0) << sized.err;
}

TEST_F(ZoltcliEditTest, HelpListsTheCommandAndItsActions) {
    const CliRun help = RunZoltcli("--help");
    EXPECT_NE(help.out.find("zoltcli edit IN.zld OUT.zld SCRIPT [options]\n"), std::string::npos);
    const CliRun actions = RunZoltcli("edit --help");
    EXPECT_EQ(actions.exitCode, 0);
    for (const char* word :
         {"command ID [DIALOG]", "down T X Y [P [TX TY]]", "move T X Y [P [TX TY]]",
          "up T X Y [P [TX TY]]", "shift on|off", "ctrl on|off", "key NAME", "type TEXT",
          "scroll X Y", "answer yes|no|cancel|ok", "file PATH", "wait T"})
        EXPECT_NE(actions.out.find(std::string("\n  ") + word + "\n"), std::string::npos) << word;
}

// A pen's pressure and tilt are read with a decimal point whatever the
// locale: under a German one (decimal comma) "0.4" is still four tenths.
TEST_F(ZoltcliEditTest, APensPressureIsReadWithAPointInEveryLocale) {
    const char* old = std::getenv("LC_ALL");
    // Copied at once, because the text getenv points to may change when setenv is called; after
    // that, old serves only to tell whether the variable was set.
    const std::string previous = old ? old : "";
    ::setenv("LC_ALL", "de_DE.UTF-8", 1);
    // The program started here inherits LC_ALL. Reading with a decimal comma would stop at the
    // point and turn 0.4 into 0, another pressure.
    const CliRun run = Edit(kEmpty, "down 1000 100 100 0.4 0.0 0.0\n"
                                    "move 1010 110 100 0.4\n"
                                    "move 1020 120 100 0.4\n"
                                    "up 1030 120 100 0.0\n");
    // Put back before the first assertion, which would leave the function on failure and pass the
    // German locale on to later tests. A variable that was not set is removed again, not left
    // empty.
    old ? ::setenv("LC_ALL", previous.c_str(), 1) : ::unsetenv("LC_ALL");
    ASSERT_EQ(run.exitCode, 0) << run.err;
    const Drawing drawing = Load(Out());
    ASSERT_EQ(drawing.Count(), 1);
    // The default brush (half-size 24.5, nib at -60 degrees) at 0.55 of its
    // size: the nib vector (6.7375, -11.6697).
    EXPECT_EQ(MarksOf(drawing.At(0)).front().GetEnds(), (NibEnds{93, 112, 107, 88}));
}

} // namespace
} // namespace zolt
