#include "Shell15Fixture.h"
#include "resources/Strings15.h"

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace zolt::testing {
namespace {

// View Manual opens the manual at the 1.5 edition's own section, also while
// a panel mode is pending (the manual leaves the drawing alone).
TEST_F(Shell15Test, ViewManualOpensTheManualAtTheOneFiveSection) {
    host.SendCommand(commands15::kViewManual);
    Click(ButtonCentre(21)); // Text position armed
    ASSERT_TRUE(Main().Modes().AnyPending());
    host.SendCommand(commands15::kViewManual);
    EXPECT_EQ(desktop.manualSections, (std::vector<std::string>{"zolt15", "zolt15"}));
}

// The section View Manual asks for is one the manual has.
TEST(Manual15Section, TheManualHoldsTheSectionViewManualOpens) {
    std::ifstream file(ZOLT_SOURCE_DIR "/docs/manual.html");
    ASSERT_TRUE(file) << "docs/manual.html is missing";
    const std::string html{std::istreambuf_iterator<char>(file), {}};
    const std::string anchor = "id=\"" + std::string(texts15::kManualSection) + "\"";
    EXPECT_NE(html.find(anchor), std::string::npos) << "no element with " << anchor;
}

} // namespace
} // namespace zolt::testing
