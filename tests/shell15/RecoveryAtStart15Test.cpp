// The 1.5 edition started with recovery copies in its folder: only its own
// edition's copies of programs that are gone are offered, and the one
// recovered becomes the window's drawing.
#include "Shell15Fixture.h"
#include "editor/recovery/RecoveryCopies.h"
#include "io/RecoveryFolder.h"
#include "resources/RecoveryDialogs.h"
#include "support/LeftRecoveryCopies.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace zolt::testing {
namespace {

// Stands apart from Shell15Test, whose SetUp starts the application at once. Here the copies must
// be on disk and SetRecovery must have been called before Start runs.
class RecoveryAtStart15Test : public ::testing::Test {
protected:
    ~RecoveryAtStart15Test() override {
        // With an error code remove_all reports failure through it instead of throwing, which a
        // destructor must not do.
        std::error_code ignored;
        std::filesystem::remove_all(folder, ignored);
    }

    // A copy of n strokes left by a program of an earlier boot.
    void LeaveCopy(const std::string& token, int n, const std::string& name,
                   ProgramEdition edition) {
        EXPECT_EQ(WriteRecoveryCopy(folder, token, registry, StrokesDrawing(n),
                                    EarlierBootDescription(name, edition, n)),
                  0);
    }

    // The process id keeps test programs running side by side out of each other's folder.
    const std::string folder =
        (std::filesystem::temp_directory_path() / ("zolt-recover15-" + std::to_string(::getpid())))
            .string();
    // Member order matters from here on: the writer is built from the registry, the copies from
    // the writer, desktop and folder, and the application from host and desktop. Destruction runs
    // backwards, so the application goes first.
    const ObjectRegistry registry = ObjectRegistry::Edition15();
    FakeMainWindowHost host{Application15::Menu()};
    ScriptedDesktop desktop;
    ImmediateRecoveryWriter writer{registry};
    RecoveryCopies copies{writer, desktop, folder, ProgramEdition::Zolt15};
    Application15 app{host, desktop};
};

TEST_F(RecoveryAtStart15Test, TheChosenCopyBecomesTheDrawingAndTheOthersWait) {
    LeaveCopy("00000000000000aa", 1, "/home/ann/boats.zld", ProgramEdition::Zolt15);
    LeaveCopy("00000000000000bb", 3, "/home/ann/trees.zld", ProgramEdition::Zolt15);
    LeaveCopy("00000000000000cc", 2, "/home/ann/wide.zld", ProgramEdition::Zolt20);
    // This picks the copy of trees, as the three strokes and the file name below confirm.
    desktop.QueueDialogScript("select 101 1; OK");
    app.SetRecovery(&copies);
    ASSERT_TRUE(app.Start(std::nullopt));

    ASSERT_EQ(desktop.Dialogs().size(), 1u) << "one drawing, one dialog";
    EXPECT_EQ(desktop.Dialogs()[0].controls.at(recovery_ids::kCopyList).items.size(), 2u)
        << "the 2.0 copy is not offered";
    const DrawingEditor& editor = app.Window().Editor();
    EXPECT_EQ(editor.Drawing().Count(), 3);
    EXPECT_EQ(editor.File().fileName, "/home/ann/trees.zld");
    // The window carries the name of trees.zld, but its content came from the copy, so it counts
    // as unsaved.
    EXPECT_TRUE(editor.File().modified);

    const std::vector<RecoveryEntry> left = ListRecoveryCopies(folder);
    // Recovering deletes nothing: all three copies are still listed. The order is not that of the
    // tokens, as bb, now alive, stands at index 2 although it sorts before cc.
    ASSERT_EQ(left.size(), 3u);
    EXPECT_FALSE(left[0].alive) << "boats waits for the next start";
    EXPECT_TRUE(left[2].alive) << "trees is this program's own copy now";
    EXPECT_EQ(left[2].token, "00000000000000bb");
}

} // namespace
} // namespace zolt::testing
