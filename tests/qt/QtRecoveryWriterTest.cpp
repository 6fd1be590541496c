// The recovery copies' writer thread: what it is asked is done in order, a
// newer copy of a drawing takes the place of one not yet begun, a failure
// is kept for the window's thread, and the snapshots written come back to
// be freed there.
#include "qt/QtRecoveryWriter.h"

#include "brush/Stroke.h"
#include "io/DrawingFile.h"
#include "io/RecoveryFolder.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <unistd.h>

namespace zolt::qt {
namespace {

// The folder name holds only the process id, so the tests of one run share it and rely on the
// destructor to clear it. Nothing here creates the folder. remove_all also deletes a plain file,
// which one test puts in its place.
class QtRecoveryWriterTest : public ::testing::Test {
protected:
    ~QtRecoveryWriterTest() override { std::filesystem::remove_all(folder); }

    // The number of strokes marks a copy, so that a test can tell from the file which of several
    // requests was written last.
    static RecoveryJob Job(const std::string& folder, const std::string& token, int strokes) {
        RecoveryJob job;
        job.folder = folder;
        job.token = token;
        job.drawing = std::make_unique<ObjectCollection>();
        for (int i = 0; i < strokes; ++i) {
            auto stroke = std::make_unique<Stroke>();
            stroke->AddMark(BrushMark(10, 10 + i, 20, 30, kBlack));
            stroke->AddMark(BrushMark(30, 10, 40, 30 + i, kBlack));
            stroke->RecomputeBounds();
            EXPECT_TRUE(job.drawing->Append(std::move(stroke)));
        }
        job.description.objects = strokes;
        job.description.processId = ::getpid();
        job.description.bootId = ThisProcess().bootId;
        return job;
    }

    // Gives -1 when the copy cannot be loaded, which keeps a missing file apart from an empty
    // drawing with 0 strokes.
    int StrokesIn(const std::string& token) const {
        Drawing drawing;
        if (LoadDrawingFile(RecoveryCopyPath(folder, token), ObjectRegistry::Edition20(), drawing))
            return -1;
        return drawing.Count();
    }

    const std::string folder = (std::filesystem::temp_directory_path() /
                                ("zolt-recovery-writer-" + std::to_string(::getpid())))
                                   .string();
};

TEST_F(QtRecoveryWriterTest, WritesReplacesAndRemovesInTheOrderAsked) {
    QtRecoveryWriter writer(ObjectRegistry::Edition20());
    // How many of these copies reach the disk depends on how far the thread has got, so only the
    // final state is checked.
    for (int n = 1; n <= 20; ++n)
        writer.Write(Job(folder, "00000000000000aa", n));
    writer.Write(Job(folder, "00000000000000bb", 3));
    // Whether or not the write before it had begun, neither the copy nor its description may
    // remain.
    writer.Remove(folder, "00000000000000bb");
    // Waits for the requests to be carried out; before that the files cannot be relied on.
    writer.Drain();
    EXPECT_EQ(StrokesIn("00000000000000aa"), 20) << "the last copy asked is the one left";
    EXPECT_FALSE(std::filesystem::exists(RecoveryCopyPath(folder, "00000000000000bb")));
    EXPECT_FALSE(std::filesystem::exists(RecoveryDescriptionPath(folder, "00000000000000bb")));
    EXPECT_EQ(writer.TakeFailure(), std::nullopt);
    writer.ReleaseWritten();
}

// There is no Drain here: leaving the block destroys the writer, and its destructor has to carry
// out the waiting requests, the removal included.
TEST_F(QtRecoveryWriterTest, GoingItFinishesWhatWasAsked) {
    {
        QtRecoveryWriter writer(ObjectRegistry::Edition20());
        writer.Write(Job(folder, "00000000000000aa", 2));
        writer.Write(Job(folder, "00000000000000cc", 2));
        writer.Remove(folder, "00000000000000cc");
    }
    EXPECT_EQ(StrokesIn("00000000000000aa"), 2);
    EXPECT_FALSE(std::filesystem::exists(RecoveryCopyPath(folder, "00000000000000cc")));
}

TEST_F(QtRecoveryWriterTest, AFailureIsKeptForTheWindowsThread) {
    { std::ofstream(folder) << "a file where the folder should be"; }
    QtRecoveryWriter writer(ObjectRegistry::Edition20());
    writer.Write(Job(folder, "00000000000000aa", 1));
    writer.Drain();
    // The path of the folder is a plain file, so the system reports ENOTDIR. Taking the failure
    // clears it, and the second call finds none.
    EXPECT_EQ(writer.TakeFailure(), ENOTDIR);
    EXPECT_EQ(writer.TakeFailure(), std::nullopt) << "told once";
}

} // namespace
} // namespace zolt::qt
