// zoltcli resave IN.zld OUT.zld [--edition 15]: load and save with the
// program's own code.
#include "CliMessages.h"
#include "Commands.h"
#include "io/DrawingFile.h"
#include "io/ObjectRegistry.h"

namespace zolt::cli {

namespace {

constexpr std::string_view kUsage = "resave IN.zld OUT.zld [--edition 15]";

} // namespace

int RunResave(const Arguments& args) {
    std::vector<std::string> files;
    ProgramEdition edition = ProgramEdition::Zolt20;
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--edition") {
            if (i + 1 >= args.size() || !ParseEdition(args[i + 1], edition))
                return UsageError(kUsage);
            ++i;
        } else {
            files.push_back(args[i]);
        }
    }
    if (files.size() != 2)
        return UsageError(kUsage);

    const ObjectRegistry registry = ObjectRegistry::ForEdition(edition);
    Drawing drawing;
    if (const auto error = LoadDrawingFile(files[0], registry, drawing)) {
        // What was read is not written out: a partial copy would look whole.
        PrintStreamError(edition, *error);
        return kFileError;
    }
    if (const auto error = SaveDrawingFile(files[1], registry, drawing)) {
        PrintStreamError(edition, *error);
        return kFileError;
    }
    return kDone;
}

} // namespace zolt::cli
