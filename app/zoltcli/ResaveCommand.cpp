// zoltcli resave IN.zld OUT.zld [--edition 15]: load and save with the
// program's own code.
#include "CliMessages.h"
#include "Commands.h"
#include "OutputFiles.h"
#include "io/DrawingFile.h"
#include "io/ObjectRegistry.h"

#include <memory>

namespace zolt::cli {

namespace {

struct ResaveRequest {
    std::string in;
    std::string out;
    ProgramEdition edition = ProgramEdition::Zolt20;
};

// The output is checked against the input before anything is loaded, and the drawing is saved only
// after a load without error.
int Resave(const ResaveRequest& request) {
    const ProgramEdition edition = request.edition;
    if (!OutputIsNoInput(request.out, {request.in}))
        return kFileError;

    // One registry serves both loading and saving, so the copy is written for the same edition as
    // the original was read for.
    const ObjectRegistry registry = ObjectRegistry::ForEdition(edition);
    Drawing drawing;
    if (const auto error = LoadDrawingFile(request.in, registry, drawing)) {
        // What was read is not written out: a partial copy would look whole.
        PrintStreamError(edition, *error, request.in);
        return kFileError;
    }
    if (const auto error = SaveDrawingOutput(request.out, registry, drawing)) {
        PrintStreamError(edition, *error, request.out);
        return kFileError;
    }
    return kDone;
}

} // namespace

CommandRun AddResaveCommand(CLI::App& program) {
    // The options write into this request when the command line is read, after this function has
    // returned, so it lives on the heap under shared ownership.
    auto request = std::make_shared<ResaveRequest>();
    CLI::App& command = AddCommand(program, "resave",
                                   "Loads IN and saves it to OUT with the program's own code.\n"
                                   "A file that cannot be read whole is not written out.\n");
    AddArgument(command, "IN.zld", request->in, "The drawing.");
    AddArgument(command, "OUT.zld", request->out, "The copy (\"-\": standard output).");
    AddEditionOption(command, request->edition,
                     "Read and write as the 1.5 edition does (20: as 2.0, the default).");
    // Captures the pointer by value, which keeps the request alive until the command runs and lets
    // it see the values filled in since.
    return [request] { return Resave(*request); };
}

} // namespace zolt::cli
