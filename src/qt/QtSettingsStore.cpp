#include "qt/QtSettingsStore.h"

#include "io/FileHandle.h"
#include "io/FileReasons.h"
#include "qt/QtText.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <cerrno>
#include <cstdlib>
#include <sys/stat.h>

namespace zolt::qt {

namespace {

// Why the file at path may not be read or replaced: it is something else
// than a regular file. Nothing when it is one, or is not there.
std::optional<std::string> NotAFile(const std::string& path) {
    struct stat status {};
    if (::stat(path.c_str(), &status) != 0)
        return std::nullopt;
    if (const int reason = NotRegularFileReason(status.st_mode); reason != 0)
        return FileReasonText(reason);
    return std::nullopt;
}

bool Exists(const std::string& path) {
    struct stat status {};
    return ::lstat(path.c_str(), &status) == 0;
}

} // namespace

std::string PreferencesFilePath() {
    // As the XDG base directories have it, a relative $XDG_CONFIG_HOME is to
    // be ignored.
    const char* config = std::getenv("XDG_CONFIG_HOME");
    std::string folder;
    if (config != nullptr && config[0] == '/') {
        folder = config;
    } else {
        const char* home = std::getenv("HOME");
        folder = std::string(home != nullptr ? home : "") + "/.config";
    }
    return folder + "/zolt/preferences.ini";
}

SettingsRead QtSettingsStore::Read() {
    SettingsRead read;
    if (!Exists(path_))
        return read;
    // Opened once first: a pipe is refused before QSettings could wait on it.
    int reason = 0;
    FileHandle probe = FileHandle::OpenForReading(path_, reason);
    if (!probe.IsOpen()) {
        read.problem = FileReasonText(reason);
        return read;
    }
    probe.Close();
    const QSettings file(FromUtf8(path_), QSettings::IniFormat);
    // QSettings reads the file when first asked for a value; its status
    // tells only then.
    const QStringList keys = file.allKeys();
    if (file.status() == QSettings::AccessError) {
        read.problem = "it cannot be read";
        return read;
    }
    if (file.status() == QSettings::FormatError)
        read.problem = "it is damaged";
    for (const QString& key : keys)
        if (!key.isEmpty())
            read.values[ToUtf8(key)] = ToUtf8(file.value(key).toString());
    return read;
}

std::optional<std::string> QtSettingsStore::Write(const SettingsValues& values) {
    if (const auto refused = NotAFile(path_))
        return refused;
    const QFileInfo info(FromUtf8(path_));
    if (!QDir().mkpath(info.absolutePath()))
        return "its folder " + ToUtf8(info.absolutePath()) + " cannot be made";
    {
        QSettings file(FromUtf8(path_), QSettings::IniFormat);
        file.allKeys();
        // What a damaged file held was not taken: it gives way to what the
        // program keeps now.
        if (file.status() == QSettings::FormatError)
            file.clear();
        for (const auto& [name, value] : values)
            file.setValue(FromUtf8(name), FromUtf8(value));
        file.sync();
        if (file.status() == QSettings::AccessError)
            return FileReasonText(EACCES);
    }
    // A damaged file keeps its status through the write: what is in the
    // file now tells whether the values reached it.
    const QSettings written(FromUtf8(path_), QSettings::IniFormat);
    for (const auto& [name, value] : values)
        if (written.value(FromUtf8(name)).toString() != FromUtf8(value))
            return std::string("it could not be written");
    return std::nullopt;
}

} // namespace zolt::qt
