/*
 * Runs the settings store against real files and checks what it reads, writes and refuses, then
 * checks where the preferences file is placed. The fixture gives a test a folder of its own under
 * the temporary directory and removes it afterwards. WriteText() and Text() go to the file
 * directly, so its bytes are set and seen without the store. Results carry a problem as optional
 * text, and nullopt means that it went well. The path test uses environment variables instead of
 * the folder.
 */
#include "qt/QtSettingsStore.h"

#include "support/EnvironmentValue.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <optional>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace zolt::qt {
namespace {

namespace fs = std::filesystem;

class QtSettingsStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process number keeps test programs running side by side apart, and the test's name
        // does so for tests of one program.
        folder_ = fs::temp_directory_path() /
                  ("zolt-settings-" + std::to_string(::getpid()) + "-" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // A process number can come round again, so a folder left by a run that was cut short must
        // go before the first test step.
        fs::remove_all(folder_);
    }
    void TearDown() override { fs::remove_all(folder_); }

    // The file, in a folder that is not there yet.
    std::string File() const { return (folder_ / "zolt" / "preferences.ini").string(); }

    void WriteText(const std::string& text) {
        fs::create_directories(folder_ / "zolt");
        // The unnamed stream closes at the end of this statement, so the text is in the file
        // before a store opens it.
        std::ofstream(File(), std::ios::binary) << text;
    }
    std::string Text() const {
        std::ifstream in(File(), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }

    fs::path folder_;
};

TEST_F(QtSettingsStoreTest, AFileNotThereYetHoldsNothingAndWritingMakesItsFolder) {
    QtSettingsStore store(File());
    const SettingsRead nothing = store.Read();
    EXPECT_TRUE(nothing.values.empty());
    EXPECT_EQ(nothing.problem, std::nullopt);

    EXPECT_EQ(store.Write({{"undoSteps", "50"}}), std::nullopt);
    // Looks at the file itself, and the next line reads with a new store: a value merely
    // remembered by the first store would not pass.
    EXPECT_NE(Text().find("undoSteps=50"), std::string::npos);
    const SettingsRead read = QtSettingsStore(File()).Read();
    EXPECT_EQ(read.values, (SettingsValues{{"undoSteps", "50"}}));
    EXPECT_EQ(read.problem, std::nullopt);
}

TEST_F(QtSettingsStoreTest, WritingKeepsTheValuesOfOtherNames) {
    WriteText("[General]\nlaterPreference=7\nundoSteps=3\n");
    QtSettingsStore store(File());
    EXPECT_EQ(store.Write({{"undoSteps", "9"}}), std::nullopt);
    EXPECT_EQ(store.Read().values, (SettingsValues{{"laterPreference", "7"}, {"undoSteps", "9"}}));
}

TEST_F(QtSettingsStoreTest, ADamagedFileSaysSoAndGivesWayToTheValuesWritten) {
    WriteText("\x01\x02 [[[ not a settings file\n");
    QtSettingsStore store(File());
    EXPECT_EQ(store.Read().problem, "it is damaged");
    EXPECT_EQ(store.Write({{"undoSteps", "5"}}), std::nullopt);
    const SettingsRead read = store.Read();
    EXPECT_EQ(read.problem, std::nullopt);
    EXPECT_EQ(read.values, (SettingsValues{{"undoSteps", "5"}}));
}

TEST_F(QtSettingsStoreTest, SomethingElseThanAFileIsNeitherReadNorReplaced) {
    // Makes preferences.ini itself a folder.
    fs::create_directories(File());
    QtSettingsStore folder(File());
    EXPECT_EQ(folder.Read().problem, "it is a folder, not a file");
    EXPECT_EQ(folder.Write({{"undoSteps", "5"}}), "it is a folder, not a file");
    EXPECT_TRUE(fs::is_directory(File()));

    // A pipe without a writer does not hold the program.
    fs::remove(File());
    ASSERT_EQ(::mkfifo(File().c_str(), 0600), 0);
    QtSettingsStore pipe(File());
    EXPECT_EQ(pipe.Read().problem, "it is a pipe (FIFO), not a file");
    // Asks for some problem, whatever its words; the next line checks that the pipe is still
    // there.
    EXPECT_TRUE(pipe.Write({{"undoSteps", "5"}}));
    EXPECT_TRUE(fs::is_fifo(File()));
}

TEST_F(QtSettingsStoreTest, AFolderThatCannotBeMadeIsTold) {
    // A file stands where the zolt folder would be.
    fs::create_directories(folder_);
    std::ofstream(folder_ / "zolt") << "x";
    EXPECT_TRUE(QtSettingsStore(File()).Write({{"undoSteps", "5"}}));
}

using zolt::testing::EnvironmentValue;

TEST(PreferencesFilePathTest, IsInTheConfigurationFolderOfTheUser) {
    // Stays set for the whole test, since the second and third cases fall back to the .config
    // folder under it.
    EnvironmentValue home("HOME", "/home/someone");
    {
        EnvironmentValue config("XDG_CONFIG_HOME", "/tmp/config");
        EXPECT_EQ(PreferencesFilePath(), "/tmp/config/zolt/preferences.ini");
    }
    {
        EnvironmentValue config("XDG_CONFIG_HOME", nullptr);
        EXPECT_EQ(PreferencesFilePath(), "/home/someone/.config/zolt/preferences.ini");
    }
    {
        // A relative folder is no configuration folder.
        EnvironmentValue config("XDG_CONFIG_HOME", "relative/config");
        EXPECT_EQ(PreferencesFilePath(), "/home/someone/.config/zolt/preferences.ini");
    }
}

} // namespace
} // namespace zolt::qt
