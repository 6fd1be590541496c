// Recovery copies of the drawings being edited: when one is due, what it
// holds, and when it goes.
#include "editor/recovery/RecoveryCopies.h"

#include "EditorFixture.h"
#include "editor/commands/FileCommands.h"
#include "editor/recovery/RecoverySchedule.h"
#include "io/DrawingFile.h"
#include "io/RecoveryFolder.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <unistd.h>

namespace zolt::testing {
namespace {

// One row of the table below: the changes are reported in order and the schedule is then asked
// once, at the time now. Times are in milliseconds.
struct ScheduleCase {
    const char* name;
    std::vector<std::uint32_t> changes; // times of the changes, in order
    std::uint32_t now;
    bool due;
};

// The table runs under the name Cases/RecoveryScheduleTest, so the plain TEST of the same suite
// name further down counts as a separate suite.
class RecoveryScheduleTest : public ::testing::TestWithParam<ScheduleCase> {};

TEST_P(RecoveryScheduleTest, IsDueTheDelayAfterTheFirstChangeNotCopied) {
    RecoverySchedule schedule;
    for (const std::uint32_t t : GetParam().changes)
        schedule.Changed(t);
    // The delay is fixed at 2000 for the table. A change at 1000 is therefore not due at 2999,
    // when 1999 have passed, and is due at 3000.
    EXPECT_EQ(schedule.IsDue(GetParam().now, 2000), GetParam().due);
}

// The delay runs from the first change not yet copied, so changes at 1000 and 2500 are due at 3000
// and not at 4500. In the last row 0xFFFFFC18 lies 1000 before the 32-bit clock wraps, and the
// unsigned difference to 1000 is still 2000. The names go into the test names, so they must be
// unique and without spaces.
INSTANTIATE_TEST_SUITE_P(
    Cases, RecoveryScheduleTest,
    ::testing::Values(
        ScheduleCase{"NoChange", {}, 100'000, false},
        ScheduleCase{"JustBeforeTheDelay", {1000}, 2999, false},
        ScheduleCase{"AtTheDelay", {1000}, 3000, true},
        ScheduleCase{"AnotherChangeDoesNotPutItOff", {1000, 2500}, 3000, true},
        ScheduleCase{
            "ChangesWithoutAPauseJustBeforeTheDelay", {0, 300, 700, 1200, 1900}, 1999, false},
        ScheduleCase{"ChangesWithoutAPauseAtTheDelay", {0, 300, 700, 1200, 1900}, 2000, true},
        ScheduleCase{"AcrossTheClocksWrap", {0xFFFFFC18u}, 1000, true}),
    [](const auto& info) { return std::string(info.param.name); });

// Asking IsDue does not use up the change: the same schedule is asked again after it has answered
// true. Copied is what clears it, and the next change then starts a new delay.
TEST(RecoveryScheduleTest, ACopyTakesEveryChangeSoFar) {
    RecoverySchedule schedule;
    schedule.Changed(0);
    schedule.Copied();
    EXPECT_FALSE(schedule.IsDue(60'000, 2000));
    schedule.Changed(60'000);
    EXPECT_FALSE(schedule.IsDue(61'000, 2000)) << "the delay counts from the new change";
    EXPECT_TRUE(schedule.IsDue(62'000, 2000));
    // A delay longer than half a minute still copies a change within one.
    EXPECT_FALSE(schedule.IsDue(89'999, 600'000));
    // The change was at 60'000, so with a delay of 600'000 the limit of 30'000 decides: 29'999 is
    // too early and 30'000 is due.
    EXPECT_TRUE(schedule.IsDue(90'000, 600'000));
}

// Editors of one program with recovery copies in a folder of their own,
// written at once.
class RecoveryCopiesTest : public ::testing::Test, protected ProgramRecords<ScriptedDesktop> {
protected:
    // The folder is cleared of anything an earlier run left under the same name. The records must
    // point at copies before an editor is opened, because editors are built from the records.
    RecoveryCopiesTest() {
        std::filesystem::remove_all(folder);
        records.recovery = &copies;
        copies.Follow(preferences);
    }

    // Static because it initialises a member while the fixture is still being built. The process
    // id and the test name give each test a folder of its own, also when several processes run.
    static std::string TestFolder() {
        return (std::filesystem::temp_directory_path() /
                ("zolt-recovery-" + std::to_string(::getpid()) + "-" +
                 ::testing::UnitTest::GetInstance()->current_test_info()->name()))
            .string();
    }
    // The editors go first, because closing one removes its copy through copies and the folder.
    // The error code overload is used because a filesystem exception leaving a destructor would
    // end the program.
    ~RecoveryCopiesTest() override {
        editors.clear();
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }

    // An editor and its host get the same index, so hosts[0] belongs to the first editor opened.
    // Holding them by pointer keeps the returned references valid while the vectors grow.
    DrawingEditor& OpenEditor() {
        hosts.push_back(std::make_unique<TestEditorHost>());
        editors.push_back(std::make_unique<DrawingEditor>(records, *hosts.back(), commands));
        return *editors.back();
    }

    // A brush stroke drawn with the editor's brush tool.
    void DrawStroke(DrawingEditor& editor, TestEditorHost& host, int y) {
        editor.ChooseTool(ToolKind::Brush);
        host.window.SetPointer({10, y});
        editor.Press(KeyState{.leftButton = true});
        // Five moves from x = 20 to 60, with the clock going on by 10 before each. The host passed
        // in must be the one the editor was opened with, as the pointer position is set there.
        for (int x = 20; x <= 60; x += 10) {
            desktop.clock.Advance(10);
            host.window.SetPointer({x, y});
            editor.Move(KeyState{.leftButton = true});
        }
        editor.Release(KeyState{});
    }

    std::vector<RecoveryEntry> Copies() const { return ListRecoveryCopies(folder); }

    // Loads the copy as a drawing, which proves more than the count in its description. The load
    // returns an error value, so false means success. EXPECT is used because ASSERT does not
    // compile in a function that returns a value.
    std::int32_t ObjectsInCopy(const RecoveryEntry& entry) const {
        Drawing drawing;
        EXPECT_FALSE(LoadDrawingFile(entry.copyPath, registry, drawing));
        return drawing.Count();
    }

    CommandTable commands = EditorTestCommands();
    // The order of the members matters: folder and writer are initialised before copies, which
    // takes both. The editors come last and so are destroyed before the hosts, copies and commands
    // they use.
    const std::string folder = TestFolder();
    ImmediateRecoveryWriter writer{registry};
    RecoveryCopies copies{writer, desktop, folder, ProgramEdition::Zolt20};
    std::vector<std::unique_ptr<TestEditorHost>> hosts;
    std::vector<std::unique_ptr<DrawingEditor>> editors;
};

TEST_F(RecoveryCopiesTest, ACopyIsWrittenTheDelayAfterTheFirstChangeAndHoldsEverySince) {
    DrawingEditor& editor = OpenEditor();
    copies.Tick(0);
    DrawStroke(editor, *hosts[0], 50);
    // The first tick after the stroke is the one the delay counts from. With the delay of two
    // seconds the copy is due at 3000, so 2999 still finds nothing.
    copies.Tick(1000);
    copies.Tick(2999);
    EXPECT_TRUE(Copies().empty());
    DrawStroke(editor, *hosts[0], 80);
    copies.Tick(3000);
    const std::vector<RecoveryEntry> written = Copies();
    ASSERT_EQ(written.size(), 1u) << "the second stroke does not put the copy off";
    EXPECT_EQ(written[0].description.objects, 2);
    EXPECT_EQ(ObjectsInCopy(written[0]), 2);
    EXPECT_TRUE(written[0].description.untitled);
    EXPECT_EQ(written[0].token, copies.TokenOf(editor));
    EXPECT_TRUE(written[0].alive);

    // Undo is a change too.
    editor.Command(commands::kDelete);
    // The delete is noticed at 6000 and copied at 8000. There is still one entry afterwards, so
    // the newer copy took the place of the older.
    copies.Tick(6000);
    copies.Tick(8000);
    ASSERT_EQ(Copies().size(), 1u);
    EXPECT_EQ(ObjectsInCopy(Copies()[0]), 1);
    editor.Command(commands::kUndo);
    ASSERT_EQ(editor.Drawing().Count(), 2);
    copies.Tick(9000);
    copies.Tick(11000);
    EXPECT_EQ(ObjectsInCopy(Copies()[0]), 2);
}

TEST_F(RecoveryCopiesTest, EachDrawingKeepsItsOwnCopy) {
    DrawingEditor& first = OpenEditor();
    DrawingEditor& second = OpenEditor();
    DrawStroke(first, *hosts[0], 50);
    DrawStroke(second, *hosts[1], 50);
    DrawStroke(second, *hosts[1], 90);
    copies.Tick(0);
    copies.Tick(2000);
    const std::vector<RecoveryEntry> written = Copies();
    ASSERT_EQ(written.size(), 2u);
    // The entries are matched to the editors by token, so the test does not depend on the order in
    // which the folder is listed.
    for (const RecoveryEntry& entry : written)
        EXPECT_EQ(ObjectsInCopy(entry), entry.token == copies.TokenOf(first) ? 1 : 2);
    EXPECT_NE(copies.TokenOf(first), copies.TokenOf(second));
}

TEST_F(RecoveryCopiesTest, SavingOrClosingTheDrawingRemovesItsCopy) {
    DrawingEditor& saved = OpenEditor();
    DrawingEditor& closed = OpenEditor();
    OpenEditor(); // never changed: never copied
    DrawStroke(saved, *hosts[0], 50);
    DrawStroke(closed, *hosts[1], 50);
    copies.Tick(0);
    copies.Tick(2000);
    ASSERT_EQ(Copies().size(), 2u);

    // The file is placed beside the folder and not in it, so it cannot be taken for a copy. It has
    // to be removed separately at the end.
    const std::string file = folder + "-saved.zld";
    desktop.QueueFileName(file);
    ASSERT_TRUE(saved.Files().SaveAs());
    ASSERT_FALSE(saved.File().modified);
    // After a save the copy is looked for once a tick has run, while closing an editor below
    // removes its copy without one.
    copies.Tick(2100);
    ASSERT_EQ(Copies().size(), 1u);
    EXPECT_EQ(Copies()[0].token, copies.TokenOf(closed));

    // Destroys the second editor, so the reference closed must not be used from here on.
    editors.erase(editors.begin() + 1); // closed, the user answering No
    EXPECT_TRUE(Copies().empty());
    std::filesystem::remove(file);
}

TEST_F(RecoveryCopiesTest, SwitchedOffNoCopiesAreKept) {
    DrawingEditor& editor = OpenEditor();
    DrawStroke(editor, *hosts[0], 50);
    copies.Tick(0);
    copies.Tick(2000);
    ASSERT_EQ(Copies().size(), 1u);
    // As the Preferences dialog leaves them: the next tick follows.
    preferences.keepRecoveryCopies = false;
    copies.Tick(2100);
    EXPECT_TRUE(Copies().empty());
    DrawStroke(editor, *hosts[0], 90);
    // A stroke drawn while copies are off is not copied however long the ticks go on; 9000 is far
    // beyond the delay.
    copies.Tick(3000);
    copies.Tick(9000);
    EXPECT_TRUE(Copies().empty());

    preferences.keepRecoveryCopies = true;
    preferences.recoverySeconds = 10;
    DrawStroke(editor, *hosts[0], 120);
    // The new delay of 10 seconds counts from this tick and not from the stroke made while copies
    // were off. That one was seen at 3000 and would have been due at 13'000, yet nothing is there
    // at 19'999.
    copies.Tick(10'000);
    copies.Tick(19'999);
    EXPECT_TRUE(Copies().empty());
    copies.Tick(20'000);
    EXPECT_EQ(Copies().size(), 1u);
}

TEST_F(RecoveryCopiesTest, ACopyThatCannotBeWrittenIsToldOnceAndEditingGoesOn) {
    // Where the folder should be stands a file (as good as a full disk:
    // nothing can be written).
    { std::ofstream(folder) << "in the way"; }
    DrawingEditor& editor = OpenEditor();
    for (int i = 0; i < 3; ++i) {
        DrawStroke(editor, *hosts[0], 50 + 30 * i);
        // Each round waits 5000, more than the delay, so each stroke leads to another attempt to
        // write. Three attempts fail and one message is shown.
        copies.Tick(std::uint32_t(10'000 * i));
        copies.Tick(std::uint32_t(10'000 * i + 5000));
    }
    EXPECT_EQ(editor.Drawing().Count(), 3);
    ASSERT_EQ(desktop.Messages().size(), 1u);
    EXPECT_NE(desktop.Messages()[0].text.find("Not a directory"), std::string::npos)
        << desktop.Messages()[0].text;
}

} // namespace
} // namespace zolt::testing
