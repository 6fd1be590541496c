#pragma once

// The options of "zoltcli replay": the values the brush setup dialogs take,
// with the dialogs' defaults and ranges.

#include "CommandLine.h"
#include "brush/BrushSettings.h"
#include "brush/PenSettings.h"
#include "model/FieldRange.h"
#include "platform/IntGeometry.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace zolt::cli {

struct ReplaySetup {
    std::string script;
    std::string output;
    BrushSettings brush; // entered and applied, the chosen brush set
    PenSettings pen;     // the pen input preferences for this run
    IntPoint scroll;
};

struct ReplayOptionsResult {
    enum class Outcome { Ready, Usage, DataError };

    Outcome outcome = Outcome::Ready;
    // For DataError: the dialog messages, in the order the dialog shows
    // them (the attribute range pair first, then the first field out of
    // range); for Usage: what is wrong.
    std::vector<std::string> messages;
    ReplaySetup setup;
};

// Reads the options as the command line gives them: each value goes into
// the dialog's fields as the dialog transfers text (a word that is no
// number gives 0), and the first field out of its range is remembered.
class ReplayOptions {
public:
    // Declares SCRIPT, OUT.zld and the options on the command.
    void Declare(CLI::App& command);

    // Once the command line is read: the setup, or what the dialogs (or
    // the command line) find wrong with it.
    ReplayOptionsResult Finish();

private:
    // An option of comma-separated numbers, one for each field; alsoInto
    // are fields of the other brush that take the same values.
    void AddNumbers(CLI::App& command, const std::string& name, const std::string& valueName,
                    const std::string& description, std::vector<std::int32_t*> fields,
                    FieldRange range, std::vector<std::int32_t*> alsoInto = {});
    // Reads the numbers of value into targets, in order; false when value
    // holds another count of them.
    bool ReadNumbers(std::string_view value, const std::vector<std::int32_t*>& targets,
                     FieldRange range);
    void FieldError(std::string message);
    // An option of "on" or "off" for one pen setting.
    void AddSwitch(CLI::App& command, const std::string& name, const std::string& description,
                   bool& setting);

    ReplayOptionsResult result_;
    BrushKind kind_ = BrushKind::FixedUniform;
    std::size_t attribute_ = 0;
    std::optional<std::string> range_; // checked once the attribute is known
    bool fieldErrorSeen_ = false;
};

} // namespace zolt::cli
