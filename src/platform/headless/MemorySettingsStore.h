#pragma once

#include "platform/SettingsStore.h"

#include <optional>
#include <string>

namespace zolt::testing {

// A settings file in memory: what it holds, a problem reading it gives, a
// reason writing it fails with (nothing is written then), and how many
// writes it took.
class MemorySettingsStore final : public SettingsStore {
public:
    std::string Location() const override { return location; }
    SettingsRead Read() override { return {values, readProblem}; }
    std::optional<std::string> Write(const SettingsValues& written) override {
        if (writeFailure)
            return writeFailure;
        for (const auto& [name, value] : written)
            values[name] = value;
        ++writes;
        return std::nullopt;
    }

    std::string location = "preferences.ini";
    SettingsValues values;
    std::optional<std::string> readProblem;
    std::optional<std::string> writeFailure;
    int writes = 0;
};

} // namespace zolt::testing
