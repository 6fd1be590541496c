// The recovery folder: descriptions written and read back (and anything
// else refused), the copies listed with whether their program still runs,
// and the claim that keeps two starting programs from offering one copy.
#include "io/RecoveryFolder.h"

#include "IoFixtures.h"
#include "io/DrawingFile.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <unistd.h>

namespace zolt::iotest {
namespace {

// The name holds the two things the text format has to escape: a newline, and a percent sign that
// already looks like an escape. Written out it ends in odd name%0A%2541.zld; were the percent sign
// left alone, %41 would read back as the letter A. The process fields are those of the running
// test, so its owner counts as alive.
RecoveryDescription DescriptionOfThisProcess() {
    const ProcessIdentity me = ThisProcess();
    RecoveryDescription d;
    d.name = "/home/ann/odd name\n%41.zld";
    d.untitled = false;
    d.edition = ProgramEdition::Zolt15;
    d.time = 1798196829;
    // Some refusal cases below search for this 3 in the text. TwoStrokes holds two objects, so the
    // listing test also shows that the count is taken from the description and not from the copy.
    d.objects = 3;
    d.processId = me.processId;
    d.processStart = me.start;
    d.bootId = me.bootId;
    return d;
}

// A description of a program that ran in an earlier boot.
RecoveryDescription DescriptionOfEarlierBoot() {
    // Process id and start time stay those of the running test, so the boot id alone has to make
    // the owner count as gone.
    RecoveryDescription d = DescriptionOfThisProcess();
    d.bootId = "00000000-0000-0000-0000-000000000000";
    return d;
}

Drawing TwoStrokes() {
    Drawing drawing;
    for (int i = 0; i < 2; ++i) {
        auto stroke = std::make_unique<Stroke>();
        stroke->AddMark(BrushMark(10 + i, 10, 20, 30, kBlack));
        stroke->AddMark(BrushMark(30, 10 + i, 40, 30, kBlack));
        stroke->RecomputeBounds();
        EXPECT_TRUE(drawing.Append(std::move(stroke)));
    }
    return drawing;
}

// Two copies of TwoStrokes in the folder: 00000000000000aa of this very
// process, 00000000000000bb of a program of an earlier boot.
void WriteALiveAndADeadCopy(const std::string& folder, const ObjectRegistry& registry) {
    // A failed assertion returns from this helper alone, which is why it is void and its callers
    // wrap it in ASSERT_NO_FATAL_FAILURE.
    const Drawing drawing = TwoStrokes();
    ASSERT_EQ(WriteRecoveryCopy(folder, "00000000000000aa", registry, drawing,
                                DescriptionOfThisProcess()),
              0);
    ASSERT_EQ(WriteRecoveryCopy(folder, "00000000000000bb", registry, drawing,
                                DescriptionOfEarlierBoot()),
              0);
}

TEST(RecoveryDescriptionTest, ReadsBackWhatItWritesNameBytesAndAll) {
    const RecoveryDescription d = DescriptionOfThisProcess();
    const std::string text = FormatRecoveryDescription(d);
    EXPECT_EQ(text.find("odd name\n"), std::string::npos) << "the name's newline is escaped";
    EXPECT_EQ(ParseRecoveryDescription(text), d);

    RecoveryDescription untitled = d;
    // An untitled drawing may have an empty name; the NamelessFile case below refuses the same
    // empty name when untitled is false.
    untitled.untitled = true;
    untitled.name.clear();
    EXPECT_EQ(ParseRecoveryDescription(FormatRecoveryDescription(untitled)), untitled);
}

struct BadDescription {
    const char* name;
    std::string from; // replaced in a good description's text ...
    std::string to;   // ... by this
};

class RefusedDescriptionTest : public ::testing::TestWithParam<BadDescription> {};

TEST_P(RefusedDescriptionTest, IsNoDescription) {
    std::string text = FormatRecoveryDescription(DescriptionOfThisProcess());
    const std::size_t at = text.find(GetParam().from);
    ASSERT_NE(at, std::string::npos);
    text.replace(at, GetParam().from.size(), GetParam().to);
    EXPECT_FALSE(ParseRecoveryDescription(text));
}

// Each case breaks one thing in a text that otherwise parses. EscapeCutShort turns %0A%2541 into
// %0%2541, so the second digit of the escape is a percent sign. HugeProcessId puts its digits in
// front of the real ones, which makes the number longer still. ProcessZero has to replace the
// whole id, or the real digits would follow the zero. NamelessFile spells out the escaped name and
// so depends on the exact escapes.
INSTANTIATE_TEST_SUITE_P(
    Cases, RefusedDescriptionTest,
    ::testing::Values(BadDescription{"OtherFirstLine", "ZOLT recovery copy 1", "ZOLT copy 2"},
                      BadDescription{"LineWithoutEquals", "boot=", "boot"},
                      BadDescription{"MissingField", "objects=3\n", ""},
                      BadDescription{"FieldTwice", "objects=3\n", "objects=3\nobjects=4\n"},
                      BadDescription{"UnknownEdition", "edition=1.5", "edition=3.0"},
                      BadDescription{"NegativeCount", "objects=3", "objects=-3"},
                      BadDescription{"CountNotANumber", "objects=3", "objects=3x"},
                      BadDescription{"ProcessZero", "pid=" + std::to_string(::getpid()), "pid=0"},
                      BadDescription{"HugeProcessId", "pid=", "pid=99999999999"},
                      BadDescription{"BadEscape", "%0A", "%0G"},
                      BadDescription{"EscapeCutShort", "%0A", "%0"},
                      BadDescription{"RawControlCharacter", "odd name", "odd\tname"},
                      BadDescription{"NamelessFile", "name=/home/ann/odd name%0A%2541.zld",
                                     "name="},
                      BadDescription{"BootIdNotHex", "boot=", "boot=;rm "}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RecoveryFolderTest, ListsTheCopiesWithWhetherTheirProgramRuns) {
    ScratchDirectory scratch;
    const std::string folder = scratch.File("state/zolt/recovery");
    const ObjectRegistry registry = ObjectRegistry::Edition15();
    ASSERT_NO_FATAL_FAILURE(WriteALiveAndADeadCopy(folder, registry));
    EXPECT_EQ(std::filesystem::status(folder).permissions() & std::filesystem::perms::all,
              std::filesystem::perms::owner_all);

    // Names the program did not make, a copy without a description and a
    // description that is a link are left out.
    WriteFileBytes(folder + "/notes.zld", {1, 2, 3});
    WriteFileBytes(folder + "/00000000000000cc.zld",
                   ReadFileBytes(folder + "/00000000000000aa.zld"));
    // This copy gets its description only through the link made next. If links were followed, it
    // would lead to a good description of a live process and a third entry would appear.
    WriteFileBytes(folder + "/00000000000000dd.zld",
                   ReadFileBytes(folder + "/00000000000000aa.zld"));
    std::filesystem::create_symlink(folder + "/00000000000000aa.txt",
                                    folder + "/00000000000000dd.txt");

    const std::vector<RecoveryEntry> entries = ListRecoveryCopies(folder);
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].token, "00000000000000aa");
    EXPECT_TRUE(entries[0].alive) << "this very process";
    EXPECT_EQ(entries[1].token, "00000000000000bb");
    EXPECT_FALSE(entries[1].alive) << "an earlier boot";
    EXPECT_EQ(entries[0].description, DescriptionOfThisProcess());

    Drawing read;
    EXPECT_FALSE(LoadDrawingFile(entries[1].copyPath, registry, read));
    EXPECT_EQ(read.Count(), 2);

    RemoveRecoveryCopy(folder, "00000000000000bb");
    EXPECT_EQ(ListRecoveryCopies(folder).size(), 1u);
}

TEST(RecoveryFolderTest, AProcessOfThatIdStartedAtAnotherTimeIsNoOwner) {
    RecoveryDescription d = DescriptionOfThisProcess();
    ASSERT_NE(d.processStart, 0u);
    EXPECT_TRUE(OwnerIsAlive(d));
    // The system gives process ids out again, so the same id in the same boot is not enough: a
    // start time off by one already means another process.
    d.processStart += 1;
    EXPECT_FALSE(OwnerIsAlive(d));
}

TEST(RecoveryFolderTest, ACopyIsClaimedOnceAndOnlyWhenItsProgramIsGone) {
    ScratchDirectory scratch;
    const std::string folder = scratch.File("recovery");
    const ObjectRegistry registry = ObjectRegistry::Edition20();
    ASSERT_NO_FATAL_FAILURE(WriteALiveAndADeadCopy(folder, registry));
    const std::vector<RecoveryEntry> entries = ListRecoveryCopies(folder);
    ASSERT_EQ(entries.size(), 2u);

    // Told wrongly that the live one is dead, the claim looks again.
    RecoveryEntry live = entries[0];
    live.alive = false;
    EXPECT_FALSE(RecoveryClaim::Take(folder, live).Holds());

    RecoveryClaim first = RecoveryClaim::Take(folder, entries[1]);
    EXPECT_TRUE(first.Holds());
    EXPECT_FALSE(RecoveryClaim::Take(folder, entries[1]).Holds()) << "held by the first";
    // Assigning an empty claim over the held one lets go of it. In the checks around it the claim
    // is a temporary, gone at the end of its statement, so it does not outlast the check.
    first = RecoveryClaim();
    EXPECT_TRUE(RecoveryClaim::Take(folder, entries[1]).Holds()) << "released";
}

TEST(RecoveryFolderTest, TheStateFolderComesFromTheEnvironmentWhenAbsolute) {
    const char* state = std::getenv("XDG_STATE_HOME");
    // Copied, because the setenv calls below may overwrite or free the string that getenv points
    // to. Later the pointer is compared with null only, which tells an unset variable from an
    // empty one.
    const std::string saved = state != nullptr ? state : "";
    ::setenv("XDG_STATE_HOME", "/var/state-of-ann", 1);
    EXPECT_EQ(DefaultRecoveryFolder(), "/var/state-of-ann/zolt/recovery");
    ::setenv("XDG_STATE_HOME", "relative/state", 1);
    // A relative value is passed over in favour of HOME, and without HOME the answer is an empty
    // path.
    const char* home = std::getenv("HOME");
    EXPECT_EQ(DefaultRecoveryFolder(),
              home != nullptr ? std::string(home) + "/.local/state/zolt/recovery" : "");
    if (state != nullptr)
        ::setenv("XDG_STATE_HOME", saved.c_str(), 1);
    else
        ::unsetenv("XDG_STATE_HOME");
}

} // namespace
} // namespace zolt::iotest
