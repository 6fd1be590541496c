// zoltcli edit IN.zld OUT.zld SCRIPT [--size WxH] [--edition 15]: loads IN
// into the 2.0 application (or the 1.5 one) running without a screen, plays
// SCRIPT against its drawing window (the very editor, tools, panel,
// commands and dialogs of the program) and saves what the editor holds
// then, selection included, to OUT, as that edition reads and writes files.
#include "CliMessages.h"
#include "CommandArguments.h"
#include "Commands.h"
#include "EditScript.h"
#include "EditSession.h"
#include "OutputFiles.h"
#include "ScriptLines.h"
#include "io/DrawingFile.h"
#include "io/ObjectRegistry.h"

#include <cstdio>
#include <optional>

namespace zolt::cli {

namespace {

struct EditRequest {
    std::string in;
    std::string out;
    std::string script;
    std::optional<IntSize> size; // the edition's own unless given
    ProgramEdition edition = ProgramEdition::Zolt20;
};

std::optional<EditRequest> ParseRequest(const Arguments& args) {
    EditRequest request;
    const auto files = ParseFilesAndOptions(
        args, 3,
        {{"--size",
          [&](const std::string& v) {
              request.size = ParseSize(v);
              return request.size.has_value();
          }},
         {"--edition", [&](const std::string& v) { return ParseEdition(v, request.edition); }}},
        OtherOptions::AreRefused);
    if (!files)
        return std::nullopt;
    request.in = (*files)[0];
    request.out = (*files)[1];
    request.script = (*files)[2];
    return request;
}

// "SCRIPT:LINE: what is wrong".
int ScriptError(const std::string& script, int line, std::string_view problem) {
    std::fprintf(stderr, "%s:%d: %.*s\n", script.c_str(), line, int(problem.size()),
                 problem.data());
    return kUsageError;
}

int ShowHelp() {
    ShowUsage(kEditUsage);
    std::printf("Loads IN, plays SCRIPT in a drawing window of the 2.0 program without a screen\n"
                "(client area WxH, 640x480 unless given) and saves the drawing to OUT.\n"
                "With --edition 15 the 1.5 program plays it in its main window (client area\n"
                "1024x728 unless given: the button panel at the left, the drawing area right\n"
                "of it), and IN and OUT are read and written as the 1.5 edition does.\n"
                "SCRIPT has one action a line; \"#\" starts a comment; blank lines are ignored.\n"
                "Message boxes are printed on standard error as \"CAPTION: TEXT\".\n"
                "Exit status: 0 done, 1 usage or script error, 2 a file not read or written.\n"
                "Actions:\n%s",
                EditScriptHelp().c_str());
    return kDone;
}

} // namespace

int RunEdit(const Arguments& args) {
    if (args.size() == 1 && args[0] == "--help")
        return ShowHelp();
    const std::optional<EditRequest> request = ParseRequest(args);
    if (!request)
        return UsageError(kEditUsage);

    if (!OutputIsNoInput(request->out, {request->in, request->script}))
        return kFileError;

    const auto text = ReadScriptFile(request->script);
    if (const auto* problem = std::get_if<ScriptFileProblem>(&text)) {
        std::fprintf(stderr, "%s\n", problem->message.c_str());
        return problem->exitCode;
    }
    auto parsed = ParseEditScript(std::get<std::string>(text));
    if (const auto* error = std::get_if<EditScriptError>(&parsed))
        return ScriptError(request->script, error->line, error->message);
    const auto& actions = std::get<std::vector<EditAction>>(parsed);
    EditSession session(request->edition, request->size);
    if (const auto refused = session.FindRefusedAction(actions))
        return ScriptError(request->script, refused->line, refused->message);

    // A file the window could not load whole is not edited: its stream
    // error is the outcome.
    const ObjectRegistry registry = ObjectRegistry::ForEdition(request->edition);
    {
        Drawing probe;
        if (const auto error = LoadDrawingFile(request->in, registry, probe)) {
            PrintStreamError(request->edition, *error, request->in);
            return kFileError;
        }
    }

    if (!session.Start(request->in)) {
        std::fprintf(stderr, "zoltcli: the program refused to start\n");
        return kUsageError;
    }
    std::string problem;
    for (const EditAction& action : actions) {
        if (!session.Run(action, problem))
            return ScriptError(request->script, action.line, problem);
        if (session.HasQuit())
            break;
    }
    session.Finish();

    const Drawing* drawing = session.Result();
    if (drawing == nullptr) {
        std::fprintf(stderr, "%s: no drawing window is open at the end\n", request->script.c_str());
        return kUsageError;
    }
    if (const auto error = SaveDrawingOutput(request->out, registry, *drawing)) {
        PrintStreamError(request->edition, *error, request->out);
        return kFileError;
    }
    return kDone;
}

} // namespace zolt::cli
