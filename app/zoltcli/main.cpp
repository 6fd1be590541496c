// zoltcli: the command-line companion of the drawing program.
#include "Commands.h"
#include "Version.h"

#include <cstdio>
#include <cstring>
#include <string_view>

namespace {

struct CommandEntry {
    std::string_view name;
    std::string_view usage;
    int (*run)(const zolt::cli::Arguments&);
    // The command answers "--help" itself, at more length than its usage.
    bool ownHelp = false;
};

constexpr CommandEntry kCommands[] = {
    {"dump", zolt::cli::kDumpUsage, zolt::cli::RunDump},
    {"resave", zolt::cli::kResaveUsage, zolt::cli::RunResave},
    {"eps", zolt::cli::kEpsUsage, zolt::cli::RunEps},
    {"replay", zolt::cli::kReplayShortUsage, zolt::cli::RunReplay, true},
    {"render", zolt::cli::kRenderUsage, zolt::cli::RunRender},
    {"edit", zolt::cli::kEditUsage, zolt::cli::RunEdit, true},
    {"print", zolt::cli::kPrintUsage, zolt::cli::RunPrint},
    {"look", zolt::cli::kLookUsage, zolt::cli::RunLook},
    {"thumbnail", zolt::cli::kThumbnailUsage, zolt::cli::RunThumbnail},
};

void PrintUsage(std::FILE* out) {
    std::fprintf(out, "usage: zoltcli COMMAND ...\n");
    for (const CommandEntry& c : kCommands)
        std::fprintf(out, "       zoltcli %.*s\n", int(c.usage.size()), c.usage.data());
    std::fprintf(out, "An output file given as \"-\" is written to standard output.\n");
}

} // namespace

int main(int argc, char** argv) {
    if (argc >= 2 && (std::strcmp(argv[1], "--version") == 0)) {
        std::printf("zoltcli %s\n", zolt::kVersion);
        return 0;
    }
    if (argc >= 2 && (std::strcmp(argv[1], "--help") == 0)) {
        PrintUsage(stdout);
        return 0;
    }
    if (argc < 2) {
        PrintUsage(stderr);
        return 1;
    }
    const std::string_view name = argv[1];
    for (const CommandEntry& c : kCommands) {
        if (c.name != name)
            continue;
        // "zoltcli COMMAND --help" shows the command's usage rather than
        // taking "--help" for a file name.
        if (!c.ownHelp && argc == 3 && std::strcmp(argv[2], "--help") == 0) {
            std::printf("usage: zoltcli %.*s\n", int(c.usage.size()), c.usage.data());
            return 0;
        }
        return c.run(zolt::cli::Arguments(argv + 2, argv + argc));
    }
    std::fprintf(stderr, "zoltcli: unknown command '%s'\n", argv[1]);
    PrintUsage(stderr);
    return 1;
}
