// zoltcli resave IN.zld OUT.zld [--edition 15]: load and save with the
// program's own code.
#include "CliMessages.h"
#include "CommandArguments.h"
#include "Commands.h"
#include "OutputFiles.h"
#include "io/DrawingFile.h"
#include "io/ObjectRegistry.h"

namespace zolt::cli {

int RunResave(const Arguments& args) {
    const auto parsed = ParseFilesAndEdition(args, 2);
    if (!parsed)
        return UsageError(kResaveUsage);
    const std::vector<std::string>& files = parsed->files;
    const ProgramEdition edition = parsed->edition;

    if (!OutputIsNoInput(files[1], {files[0]}))
        return kFileError;

    const ObjectRegistry registry = ObjectRegistry::ForEdition(edition);
    Drawing drawing;
    if (const auto error = LoadDrawingFile(files[0], registry, drawing)) {
        // What was read is not written out: a partial copy would look whole.
        PrintStreamError(edition, *error, files[0]);
        return kFileError;
    }
    if (const auto error = SaveDrawingOutput(files[1], registry, drawing)) {
        PrintStreamError(edition, *error, files[1]);
        return kFileError;
    }
    return kDone;
}

} // namespace zolt::cli
