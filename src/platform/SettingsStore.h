#pragma once

#include <map>
#include <optional>
#include <string>

namespace zolt {

// Named values as a settings file keeps them: a name for each, its value as
// text.
using SettingsValues = std::map<std::string, std::string>;

// What reading a settings file gave: the values it holds, and why it could
// not be read whole (an unreadable or damaged file), if it could not. A file
// that is not there yet holds nothing and is no problem.
struct SettingsRead {
    SettingsValues values;
    std::optional<std::string> problem;
};

// A file of the user's in which the program keeps its own preferences from
// one run to the next.
class SettingsStore {
public:
    virtual ~SettingsStore() = default;

    // Where the values are kept, as a message names it.
    virtual std::string Location() const = 0;
    virtual SettingsRead Read() = 0;
    // Keeps values, each over the one of its name (values of other names stay
    // as they are); why not, when they could not be written.
    virtual std::optional<std::string> Write(const SettingsValues& values) = 0;
};

} // namespace zolt
