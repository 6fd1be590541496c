#include "CliMessages.h"

#include "io/StreamErrorMessage.h"

#include <cstdio>

namespace zolt::cli {

void PrintMessage(std::string_view caption, std::string_view text) {
    std::fprintf(stderr, "%.*s: %.*s\n", int(caption.size()), caption.data(), int(text.size()),
                 text.data());
}

void PrintStreamError(ProgramEdition edition, const StreamError& error, std::string_view path) {
    PrintMessage(StreamErrorCaption(edition), StreamErrorMessage(edition, error, path));
}

namespace {

void PrintUsage(std::FILE* out, std::string_view usage) {
    std::fprintf(out, "usage: zoltcli %.*s\n", int(usage.size()), usage.data());
}

} // namespace

int UsageError(std::string_view usage) {
    PrintUsage(stderr, usage);
    return kUsageError;
}

int ShowUsage(std::string_view usage) {
    PrintUsage(stdout, usage);
    return kDone;
}

bool ParseEdition(const std::string& value, ProgramEdition& edition) {
    if (value == "15") {
        edition = ProgramEdition::Zolt15;
        return true;
    }
    if (value == "20") {
        edition = ProgramEdition::Zolt20;
        return true;
    }
    return false;
}

std::optional<FilesAndEdition> ParseFilesAndEdition(const std::vector<std::string>& args,
                                                    std::size_t fileCount) {
    FilesAndEdition parsed;
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--edition") {
            if (i + 1 >= args.size() || !ParseEdition(args[i + 1], parsed.edition))
                return std::nullopt;
            ++i;
        } else {
            parsed.files.push_back(args[i]);
        }
    }
    if (parsed.files.size() != fileCount)
        return std::nullopt;
    return parsed;
}

} // namespace zolt::cli
