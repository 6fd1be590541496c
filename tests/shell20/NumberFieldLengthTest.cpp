// Every number field of every dialog the 2.0 edition's menus open takes
// each value of its range whole: a field too short for "-999" would turn
// what is typed into another number, or refuse to take it at all.
#include "model/NumberFieldLengths.h"
#include "platform/headless/FakeFrameHost.h"
#include "resources/CommandIds20.h"
#include "resources/Menu20.h"
#include "shell20/Application20.h"
#include "support/MenuItems.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <set>
#include <unistd.h>

namespace zolt::testing {
namespace {

// A copy of the drawing of every kind, for the commands that save it.
class EveryKindCopy {
public:
    EveryKindCopy() {
        std::filesystem::create_directories(directory_);
        std::filesystem::copy_file(std::string(ZOLT_TEST_DATA) + "/every-kind.zld", Path(),
                                   std::filesystem::copy_options::overwrite_existing);
    }
    ~EveryKindCopy() {
        std::error_code ignored;
        std::filesystem::remove_all(directory_, ignored);
    }
    std::string Path() const { return (directory_ / "every-kind.zld").string(); }

private:
    std::filesystem::path directory_ = std::filesystem::temp_directory_path() /
                                       ("zolt-field-lengths-" + std::to_string(::getpid()));
};

// The dialogs one command opens, on a drawing of every kind, all selected.
std::vector<NumberFieldLength> NumberFieldsOpenedBy(int command) {
    const EveryKindCopy drawing;
    FieldLengthDesktop desktop;
    FakeFrameHost host{Menu20()};
    Application20 app{host, desktop};
    host.SetHandler(&app.Frame());
    app.Start({drawing.Path()});
    host.SendCommand(commands::kSelectAll);
    host.SendCommand(command);
    return desktop.numberFields;
}

TEST(NumberFieldLengths, EveryFieldOfTheMenusDialogsHoldsItsRange) {
    const std::set<std::string> dialogs =
        CheckEveryNumberField(CommandIds(Menu20()), commands::kExit, NumberFieldsOpenedBy);
    for (const char* dialog :
         {"STROKE_SETUP_UNIFORM", "STROKE_SETUP_VARIABLE", "STROKE_ALTER_UNIFORMLY",
          "STROKE_ALTER_VARIABLE", "STROKE_OUTLINE", "STROKE_MOVE", "SHAPE_SETUP", "SHAPE_ALTER",
          "SHAPE_MOVE", "LINE_SETUP", "LINE_ALTER", "LINE_MOVE", "TEXT_MOVE", "OPTIONS",
          "PRINT_GRAPHIC"})
        EXPECT_TRUE(dialogs.contains(dialog)) << dialog;
}

} // namespace
} // namespace zolt::testing
