/*
 * Pins down the wording shown when reading or writing a drawing fails. A StreamError is a code and
 * a number with more information; the first line prints both in the style of the edition, the
 * second names the file and turns the pair into a reason, and the message joins the two with a
 * newline. The reporter puts that message on the desktop once. The expected texts are compared
 * whole, so spacing and punctuation count too.
 */
#include "io/StreamErrorMessage.h"

#include "io/EpsExport.h"
#include "platform/headless/ScriptedDesktop.h"
#include "support/CommaLocale.h"

#include <cerrno>
#include <cstring>
#include <gtest/gtest.h>

namespace zolt {
namespace {

TEST(StreamErrorMessageTest, TextsOfBothEditionsAlignCodeAndInformation) {
    struct Case {
        ProgramEdition edition;
        StreamError error;
        const char* text;
    };
    // The information is padded on the left to six places and not cut: 103 gets three extra
    // spaces, while 1234567 simply runs longer.
    const Case cases[] = {
        {ProgramEdition::Zolt20, {-5, 103}, "Error code = -5, ErrorInfo =    103"},
        {ProgramEdition::Zolt20, {-3, 0}, "Error code = -3, ErrorInfo =      0"},
        {ProgramEdition::Zolt20, {-2, 13}, "Error code = -2, ErrorInfo =     13"},
        {ProgramEdition::Zolt20, {-1, 1234567}, "Error code = -1, ErrorInfo = 1234567"},
        {ProgramEdition::Zolt15, {-5, 106}, "Stream error, error code = -5, ErrorInfo =    106"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(StreamErrorText(c.edition, c.error), c.text);
    EXPECT_EQ(StreamErrorCaption(ProgramEdition::Zolt20), "ZOLT - stream error");
    EXPECT_EQ(StreamErrorCaption(ProgramEdition::Zolt15), "ZOLT");
}

TEST(StreamErrorMessageTest, TooManyObjectsHasItsOwnText) {
    for (const ProgramEdition edition : {ProgramEdition::Zolt20, ProgramEdition::Zolt15})
        EXPECT_EQ(StreamErrorText(edition, {StreamError::kTooManyObjects, 16380}),
                  "The drawing holds more than 16380 objects; only the first 16380 were read.");
}

// "zolt a.zld bad.zld missing.zld" shows one message per failing file: the
// second line says which file it was and why.
TEST(StreamErrorMessageTest, TheSecondLineNamesTheFileAndTheReason) {
    struct Case {
        ProgramEdition edition;
        StreamError error;
        const char* path;
        std::string line;
    };
    // For code -5 the reason depends on the number and the edition. An unknown identifier such as
    // 0x5089 means another kind of file, and 103 is an object Zolt15 cannot read, while the
    // reporter test below expects a damaged file for the same 103 under Zolt20. Where the
    // information is an errno value, the expected line is built with strerror.
    const Case cases[] = {
        {ProgramEdition::Zolt20,
         {-2, ENOENT},
         "/home/u/pics/missing.zld",
         std::string("missing.zld: ") + std::strerror(ENOENT)},
        {ProgramEdition::Zolt20,
         {-2, EACCES},
         "locked.zld",
         std::string("locked.zld: ") + std::strerror(EACCES)},
        {ProgramEdition::Zolt20, {-1, EIO}, "a/b.zld", std::string("b.zld: ") + std::strerror(EIO)},
        {ProgramEdition::Zolt20, {-3, 0}, "cut.zld", "cut.zld: the file is incomplete or damaged"},
        {ProgramEdition::Zolt20, {-4, 0}, "full.zld", "full.zld: the disk is full"},
        // An identifier no kind of object has: some other kind of file.
        {ProgramEdition::Zolt20, {-5, 0x5089}, "photo.zld", "photo.zld: not a drawing file"},
        {ProgramEdition::Zolt20, {-5, 50}, "bad.zld", "bad.zld: the file is damaged"},
        {ProgramEdition::Zolt15,
         {-5, 103},
         "shapes.zld",
         "shapes.zld: it holds objects this edition cannot read"},
        {ProgramEdition::Zolt15,
         {-6, 106},
         "out.zld",
         "out.zld: it holds objects this edition cannot write"},
        {ProgramEdition::Zolt20, {-7, 16380}, "big.zld", "big.zld: too many objects"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(StreamErrorFileLine(c.edition, c.error, c.path), c.line) << c.path;
        EXPECT_EQ(StreamErrorMessage(c.edition, c.error, c.path),
                  StreamErrorText(c.edition, c.error) + "\n" + c.line)
            << c.path;
    }
}

// The system's reasons come in the program's own language, also where the
// user's locale would translate them.
TEST(StreamErrorMessageTest, TheReasonIsInEnglishUnderAGermanLocale) {
    testing::CommaLocale german;
    if (!german.Active())
        GTEST_SKIP() << testing::CommaLocale::kName << " is not installed";
    // The English text is spelled out because strerror called here could answer in German and then
    // agree with a wrongly translated message.
    EXPECT_EQ(StreamErrorMessage(ProgramEdition::Zolt20, {-2, ENOENT}, "a/missing.zld"),
              "Error code = -2, ErrorInfo =      2\nmissing.zld: No such file or directory");
    const EpsResult eps{EpsOutcome::CannotWrite, "/tmp/x.eps", EACCES};
    EXPECT_EQ(eps.MessageText(), "Cannot write the PostScript file /tmp/x.eps: Permission denied.");
}

TEST(StreamErrorMessageTest, AReporterShowsTheFirstErrorOnceWithNoOwner) {
    testing::ScriptedDesktop desktop;
    StreamErrorReporter reporter(desktop, ProgramEdition::Zolt20, "/tmp/pics/bad.zld");
    // A report without an error must neither show anything nor use up the one message. Of the two
    // errors that follow, the first is shown and the -3 is dropped, so a later failure cannot hide
    // the first.
    reporter.Report(std::optional<StreamError>());
    EXPECT_FALSE(reporter.HasReported());
    reporter.Report(StreamError{-5, 103});
    reporter.Report(StreamError{-3, 0});
    ASSERT_EQ(desktop.Messages().size(), 1u);
    const auto& m = desktop.Messages()[0];
    EXPECT_EQ(m.text, "Error code = -5, ErrorInfo =    103\nbad.zld: the file is damaged");
    EXPECT_EQ(m.caption, "ZOLT - stream error");
    EXPECT_EQ(m.icon, MessageIcon::Exclamation);
    EXPECT_EQ(m.buttons, MessageButtons::Ok);
    EXPECT_FALSE(m.owned);
}

} // namespace
} // namespace zolt
