// The 2.0 edition started with recovery copies in its folder: those of
// programs that are gone are offered, each one recovered opens in a window
// of its own, modified and with its drawing's name.
#include "Shell20Fixture.h"
#include "editor/recovery/RecoveryCopies.h"
#include "io/DrawingFile.h"
#include "io/RecoveryFolder.h"
#include "resources/RecoveryDialogs.h"
#include "support/LeftRecoveryCopies.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace zolt::testing {
namespace {

class RecoveryAtStart20Test : public ::testing::Test {
protected:
    RecoveryAtStart20Test() { host.SetHandler(&app.Frame()); }
    ~RecoveryAtStart20Test() override {
        host.SetHandler(nullptr);
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }

    // A copy of a drawing of n strokes left by a program of an earlier boot
    // (gone), or by this very process (alive).
    std::string LeaveCopy(const std::string& token, int n, const std::string& name,
                          bool gone = true) {
        const ProcessIdentity me = ThisProcess();
        RecoveryDescription d = EarlierBootDescription(name, ProgramEdition::Zolt20, n);
        d.processId = me.processId;
        d.processStart = me.start;
        if (!gone)
            d.bootId = me.bootId;
        EXPECT_EQ(WriteRecoveryCopy(folder, token, registry, StrokesDrawing(n), d), 0);
        return token;
    }

    void Start() {
        app.SetRecovery(&copies);
        app.Start({});
    }

    std::vector<DrawingWindow*> Windows() {
        std::vector<DrawingWindow*> windows;
        for (const auto& window : app.FrameLogic().DrawingWindows())
            windows.push_back(window.get());
        return windows;
    }

    const std::string folder =
        (std::filesystem::temp_directory_path() / ("zolt-recover20-" + std::to_string(::getpid())))
            .string();
    const ObjectRegistry registry = ObjectRegistry::Edition20();
    ScriptedDesktop desktop;
    ImmediateRecoveryWriter writer{registry};
    RecoveryCopies copies{writer, desktop, folder, ProgramEdition::Zolt20};
    FakeFrameHost host{Menu20()};
    Application20 app{host, desktop};
};

TEST_F(RecoveryAtStart20Test, EachCopyRecoveredOpensModifiedUnderItsName) {
    LeaveCopy("00000000000000aa", 1, "/home/ann/boats.zld");
    LeaveCopy("00000000000000bb", 2, "");
    LeaveCopy("00000000000000cc", 4, "/home/ann/live.zld", /*gone=*/false);
    // The older copy first, then the one left; the dialog closes itself
    // with nothing left to offer.
    desktop.QueueDialogScript("select 101 0; OK");
    desktop.QueueDialogScript("OK");
    Start();

    ASSERT_EQ(desktop.Dialogs().size(), 2u);
    const DialogRun& first = desktop.Dialogs()[0];
    EXPECT_EQ(first.caption, "ZOLT - recover drawings");
    const std::vector<std::string>& offered = first.controls.at(recovery_ids::kCopyList).items;
    ASSERT_EQ(offered.size(), 2u) << "the live program's copy is not offered";
    EXPECT_NE(offered[0].find("/home/ann/boats.zld"), std::string::npos);
    EXPECT_NE(offered[0].find("1 object"), std::string::npos);
    EXPECT_NE(offered[1].find("untitled"), std::string::npos);
    EXPECT_NE(offered[1].find("2 objects"), std::string::npos);

    const std::vector<DrawingWindow*> windows = Windows();
    ASSERT_EQ(windows.size(), 3u) << "the empty start window and one per copy";
    const DrawingEditor& boats = windows[1]->Editor();
    EXPECT_EQ(boats.Drawing().Count(), 1);
    EXPECT_TRUE(boats.File().modified);
    EXPECT_FALSE(boats.File().untitled);
    EXPECT_EQ(boats.File().fileName, "/home/ann/boats.zld");
    EXPECT_EQ(host.WindowOf(*windows[1])->Title(), "/home/ann/boats.zld");
    const DrawingEditor& untitled = windows[2]->Editor();
    EXPECT_EQ(untitled.Drawing().Count(), 2);
    EXPECT_TRUE(untitled.File().untitled);
    EXPECT_TRUE(untitled.File().modified);

    // Each recovered copy is its window's own now: it names this process,
    // and goes when the window closes without saving.
    const std::vector<RecoveryEntry> left = ListRecoveryCopies(folder);
    ASSERT_EQ(left.size(), 3u);
    for (const RecoveryEntry& entry : left)
        EXPECT_TRUE(entry.alive) << entry.token;
    EXPECT_EQ(copies.TokenOf(boats), "00000000000000aa");
}

TEST_F(RecoveryAtStart20Test, DiscardDeletesAfterAskingAndCancelLeavesTheRest) {
    LeaveCopy("00000000000000aa", 1, "/home/ann/boats.zld");
    LeaveCopy("00000000000000bb", 2, "/home/ann/trees.zld");
    LeaveCopy("00000000000000cc", 3, "/home/ann/hills.zld");
    desktop.QueueAnswer(MessageAnswer::No);
    desktop.QueueAnswer(MessageAnswer::Yes);
    // Discard the first, answered No; then the second, answered Yes.
    desktop.QueueDialogScript("select 101 0; click 103; select 101 1; click 103; Cancel");
    Start();

    ASSERT_EQ(desktop.Dialogs().size(), 1u);
    EXPECT_EQ(desktop.Dialogs()[0].result, DialogResult::Cancel);
    EXPECT_EQ(Windows().size(), 1u);
    const std::vector<RecoveryEntry> left = ListRecoveryCopies(folder);
    ASSERT_EQ(left.size(), 2u);
    EXPECT_EQ(left[0].token, "00000000000000aa");
    EXPECT_EQ(left[1].token, "00000000000000cc");
    EXPECT_FALSE(left[0].alive) << "left for the next start";
    ASSERT_GE(desktop.Messages().size(), 2u);
    EXPECT_NE(desktop.Messages()[1].text.find("trees.zld"), std::string::npos);
}

TEST_F(RecoveryAtStart20Test, NothingIsOfferedWhenNoProgramIsGone) {
    LeaveCopy("00000000000000cc", 4, "/home/ann/live.zld", /*gone=*/false);
    Start();
    EXPECT_TRUE(desktop.Dialogs().empty());
    EXPECT_EQ(ListRecoveryCopies(folder).size(), 1u) << "another program's copy is not touched";
}

} // namespace
} // namespace zolt::testing
