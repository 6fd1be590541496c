// zoltcli recover --list [DIR] | recover FILE OUT.zld: the recovery copies
// the programs keep of drawings with unsaved changes, listed one JSON line
// each, or one of them written out as a drawing.
#include "CliMessages.h"
#include "Commands.h"
#include "JsonText.h"
#include "OutputFiles.h"
#include "io/DrawingFile.h"
#include "io/ObjectRegistry.h"
#include "io/RecoveryFolder.h"

#include <cstdio>
#include <filesystem>
#include <memory>
#include <optional>

namespace zolt::cli {

namespace {

// Serves both forms of the command, so which fields must be filled depends on list; Recover checks
// that.
struct RecoverRequest {
    // Not owned; used to report a usage error against this command.
    const CLI::App* command = nullptr;
    bool list = false;
    std::string file; // with --list: the folder, if given
    std::string out;
};

// An empty argument means the default folder, and that is empty too when neither environment
// variable gives one.
int List(const std::string& given) {
    const std::string folder = given.empty() ? DefaultRecoveryFolder() : given;
    if (folder.empty()) {
        std::fprintf(stderr, "zoltcli: no recovery folder: neither XDG_STATE_HOME nor HOME is "
                             "set\n");
        return kFileError;
    }
    // A folder without copies prints nothing and still counts as done.
    for (const RecoveryEntry& entry : ListRecoveryCopies(folder)) {
        const RecoveryDescription& d = entry.description;
        Json line;
        line["file"] = entry.copyPath;
        line["name"] = d.untitled ? std::string("untitled") : d.name;
        line["edition"] = std::string(EditionName(d.edition));
        line["time"] = UtcTimeText(d.time);
        line["objects"] = d.objects;
        line["alive"] = entry.alive;
        // JsonText escapes line breaks inside names and paths, so each copy stays on one line and
        // a reader can split the output at newlines.
        std::printf("%s\n", JsonText(line).c_str());
    }
    return kDone;
}

// The edition the copy was written by, as its description says; 2.0 (which
// reads the drawings of both) when it has none.
ProgramEdition EditionOfCopy(const std::string& file) {
    const std::filesystem::path path(file);
    // The description is looked up beside the copy, by the token in the copy's file name. A file
    // whose name has no token, or whose description cannot be read, falls through to 2.0.
    if (const auto token = RecoveryTokenOf(path.filename().string()))
        if (const auto description = ReadRecoveryDescription(
                RecoveryDescriptionPath(path.parent_path().string(), *token)))
            return description->edition;
    return ProgramEdition::Zolt20;
}

// Loads and saves with the same registry, so the drawing is written in the edition it was read as.
// The edition also decides how errors are reported. Nothing is written unless the whole copy was
// read.
int WriteOut(const RecoverRequest& request) {
    if (!OutputIsNoInput(request.out, {request.file}))
        return kFileError;
    const ProgramEdition edition = EditionOfCopy(request.file);
    const ObjectRegistry registry = ObjectRegistry::ForEdition(edition);
    Drawing drawing;
    if (const auto error = LoadDrawingFile(request.file, registry, drawing)) {
        PrintStreamError(edition, *error, request.file);
        return kFileError;
    }
    if (const auto error = SaveDrawingOutput(request.out, registry, drawing)) {
        PrintStreamError(edition, *error, request.out);
        return kFileError;
    }
    return kDone;
}

// Checks what the parser leaves open: both arguments are declared optional because --list needs
// neither. In "recover --list DIR" the folder arrives in file; a second argument would arrive in
// out and is refused.
int Recover(const RecoverRequest& request) {
    if (request.list) {
        if (!request.out.empty())
            return UsageError(*request.command, "--list takes one DIR at most");
        return List(request.file);
    }
    // One argument alone, as in "recover FILE", leaves out empty and ends here as a usage error.
    if (request.file.empty() || request.out.empty())
        return UsageError(*request.command, "expected FILE and OUT.zld, or --list");
    return WriteOut(request);
}

} // namespace

CommandRun AddRecoverCommand(CLI::App& program) {
    auto request = std::make_shared<RecoverRequest>();
    CLI::App& command = AddCommand(
        program, "recover",
        "With --list, prints one JSON line for each recovery copy in DIR (the\n"
        "programs' own folder, $XDG_STATE_HOME/zolt/recovery or\n"
        "~/.local/state/zolt/recovery, unless given): its \"file\", the \"name\" of the\n"
        "drawing it is a copy of (\"untitled\" for one never saved), the \"edition\"\n"
        "that wrote it, the \"time\" of the drawing's last change (UTC), its number of\n"
        "\"objects\" and whether the program that keeps it is \"alive\".\n"
        "With FILE and OUT.zld, writes the copy FILE out as a drawing.\n"
        "Exit status: 0 done, 1 usage error, 2 a file not read or written.\n");
    // Filled in only now, because the request is made before the command exists. Recover
    // dereferences it without a check, so it must be set before the returned function runs.
    request->command = &command;
    AddOptionalArgument(command, "FILE", request->file,
                        "A recovery copy (a \"file\" of the list); with --list, DIR.");
    AddOptionalArgument(command, "OUT.zld", request->out, "The drawing (\"-\": standard output).");
    AddFlag(command, "--list", "[DIR]", request->list,
            "List the copies in DIR (the programs' own folder unless given).");
    // The lambda shares ownership of the request, which keeps the parsed values alive after this
    // function returns.
    return [request] { return Recover(*request); };
}

} // namespace zolt::cli
