#pragma once

#include "platform/SettingsStore.h"

#include <string>

namespace zolt::qt {

// The preferences file of both editions and zoltcli: preferences.ini in the
// zolt folder of the user's configuration folder ($XDG_CONFIG_HOME when it
// names one, else ~/.config).
std::string PreferencesFilePath();

// An INI file kept with QSettings. A file that is not there reads as empty;
// one that is something else than a regular file (a folder, a pipe) is
// never opened, for reading or writing. Writing creates the folder, keeps
// the values of other names (a later version's among them) and replaces the
// file whole (QSettings writes a new file and renames it over the old one);
// a damaged file is replaced by the values written.
class QtSettingsStore final : public SettingsStore {
public:
    explicit QtSettingsStore(std::string path) : path_(std::move(path)) {}

    std::string Location() const override { return path_; }
    SettingsRead Read() override;
    std::optional<std::string> Write(const SettingsValues& values) override;

private:
    std::string path_;
};

} // namespace zolt::qt
