#include "io/StreamErrorMessage.h"

#include "platform/testing/ScriptedDesktop.h"

#include <gtest/gtest.h>

namespace zolt {
namespace {

TEST(StreamErrorMessageTest, TextsOfBothEditionsAlignCodeAndInformation) {
    struct Case {
        ProgramEdition edition;
        StreamError error;
        const char* text;
    };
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

TEST(StreamErrorMessageTest, AReporterShowsTheFirstErrorOnceWithNoOwner) {
    testing::ScriptedDesktop desktop;
    StreamErrorReporter reporter(desktop, ProgramEdition::Zolt20);
    reporter.Report(std::optional<StreamError>());
    EXPECT_FALSE(reporter.HasReported());
    reporter.Report(StreamError{-5, 103});
    reporter.Report(StreamError{-3, 0});
    ASSERT_EQ(desktop.Messages().size(), 1u);
    const auto& m = desktop.Messages()[0];
    EXPECT_EQ(m.text, "Error code = -5, ErrorInfo =    103");
    EXPECT_EQ(m.caption, "ZOLT - stream error");
    EXPECT_EQ(m.icon, MessageIcon::Exclamation);
    EXPECT_EQ(m.buttons, MessageButtons::Ok);
    EXPECT_FALSE(m.owned);
}

} // namespace
} // namespace zolt
