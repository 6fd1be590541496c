// zoltcli edit IN.zld OUT.zld SCRIPT [--size WxH] [--edition 15]: loads IN
// into the 2.0 application (or the 1.5 one) running without a screen, plays
// SCRIPT against its drawing window (the very editor, tools, panel,
// commands and dialogs of the program) and saves what the editor holds
// then, selection included, to OUT, as that edition reads and writes files.
#include "ArgumentValues.h"
#include "CliMessages.h"
#include "Commands.h"
#include "EditScript.h"
#include "EditSession.h"
#include "OutputFiles.h"
#include "ScriptLines.h"
#include "io/DrawingFile.h"
#include "io/ObjectRegistry.h"

#include <cstdio>
#include <memory>
#include <optional>

namespace zolt::cli {

namespace {

// AddEditCommand ties the arguments and options straight to these fields, and Edit reads them once
// the command line is parsed. An empty recoverDialog means the option was not given, while size
// and recovery hold nothing in that case.
struct EditRequest {
    std::string in;
    std::string out;
    std::string script;
    std::optional<IntSize> size; // the edition's own unless given
    ProgramEdition edition = ProgramEdition::Zolt20;
    std::optional<std::string> recovery; // the recovery folder, when copies are kept
    std::string recoverDialog;           // played in RECOVER_DRAWINGS at start
};

// "SCRIPT:LINE: what is wrong".
int ScriptError(const std::string& script, int line, std::string_view problem) {
    // A string_view need not end in a zero byte, so its length is passed for "%.*s" and comes
    // before the data pointer.
    std::fprintf(stderr, "%s:%d: %.*s\n", script.c_str(), line, int(problem.size()),
                 problem.data());
    return kUsageError;
}

// The checks run before the session starts, and OUT is written as the last step, so a bad script
// line, an unreadable IN or a refused start leaves OUT unwritten by this function.
int Edit(const EditRequest& request) {
    // OUT is compared with both inputs before they are read; saving over IN or SCRIPT would
    // destroy what the run started from.
    if (!OutputIsNoInput(request.out, {request.in, request.script}))
        return kFileError;

    const auto text = ReadScriptFile(request.script);
    if (const auto* problem = std::get_if<ScriptFileProblem>(&text)) {
        std::fprintf(stderr, "%s\n", problem->message.c_str());
        return problem->exitCode;
    }
    auto parsed = ParseEditScript(std::get<std::string>(text));
    if (const auto* error = std::get_if<EditScriptError>(&parsed))
        return ScriptError(request.script, error->line, error->message);
    // A reference into parsed, not a copy, so parsed has to stay alive and unchanged until the
    // last action has run.
    const auto& actions = std::get<std::vector<EditAction>>(parsed);
    // The session is made before it is started because FindRefusedAction asks the edition's own
    // menu and window about the actions; a line it refuses ends the run before IN is opened.
    EditSession session(request.edition, request.size, request.recovery);
    if (const auto refused = session.FindRefusedAction(actions))
        return ScriptError(request.script, refused->line, refused->message);

    // A file the window could not load whole is not edited: its stream
    // error is the outcome.
    const ObjectRegistry registry = ObjectRegistry::ForEdition(request.edition);
    {
        // The probe only shows that IN loads, and is dropped at the end of the block; the session
        // is given the file name and loads it itself. The registry stands outside the block
        // because saving needs it too.
        Drawing probe;
        if (const auto error = LoadDrawingFile(request.in, registry, probe)) {
            PrintStreamError(request.edition, *error, request.in);
            return kFileError;
        }
    }

    if (!request.recoverDialog.empty() && !request.recovery) {
        std::fprintf(stderr, "zoltcli: --recover needs --recovery DIR\n");
        return kUsageError;
    }
    if (!session.Start(request.in, request.recoverDialog)) {
        std::fprintf(stderr, "zoltcli: the program refused to start\n");
        return kUsageError;
    }
    std::string problem;
    for (const EditAction& action : actions) {
        if (!session.Run(action, problem))
            return ScriptError(request.script, action.line, problem);
        // A script may quit the program midway; the actions after that are skipped, which is no
        // error in itself.
        if (session.HasQuit())
            break;
    }
    // Finish comes before Result: a script ending in "down" without its "up" still holds the
    // button, and the release lets the window end that drag before the drawing is taken.
    session.Finish();

    const Drawing* drawing = session.Result();
    if (drawing == nullptr) {
        std::fprintf(stderr, "%s: no drawing window is open at the end\n", request.script.c_str());
        return kUsageError;
    }
    if (const auto error = SaveDrawingOutput(request.out, registry, *drawing)) {
        PrintStreamError(request.edition, *error, request.out);
        return kFileError;
    }
    return kDone;
}

} // namespace

CommandRun AddEditCommand(CLI::App& program) {
    // The option callbacks and the returned function are used after this call has ended, so they
    // share the request through a shared_ptr; a local EditRequest would be gone by the time the
    // command line is parsed.
    auto request = std::make_shared<EditRequest>();
    CLI::App& command = AddCommand(
        program, "edit",
        "Loads IN, plays SCRIPT in a drawing window of the 2.0 program without a screen\n"
        "(client area WxH, 640x480 unless given) and saves the drawing to OUT.\n"
        "With --edition 15 the 1.5 program plays it in its main window (client area\n"
        "1024x728 unless given: the button panel at the left, the drawing area right\n"
        "of it), and IN and OUT are read and written as the 1.5 edition does.\n"
        "SCRIPT has one action a line; \"#\" starts a comment; blank lines are ignored.\n"
        "Message boxes are printed on standard error as \"CAPTION: TEXT\".\n"
        "Exit status: 0 done, 1 usage or script error, 2 a file not read or written.\n",
        "Actions:\n" + EditScriptHelp());
    AddArgument(command, "IN.zld", request->in, "The drawing.");
    AddArgument(command, "OUT.zld", request->out, "The edited drawing (\"-\": standard output).");
    AddArgument(command, "SCRIPT", request->script, "The actions to play.");
    AddValueOption(command, "--size", "WxH",
                   "The window's client size (640x480, or 1024x728 for 1.5, unless given).",
                   [request](const std::string& v) {
                       request->size = ParseSize(v);
                       return request->size.has_value();
                   });
    AddValueOption(command, "--recovery", "DIR",
                   "Keep recovery copies in DIR as the program would, by the script's clock;\n"
                   "the run ends as if the program died after the last action (writing OUT\n"
                   "is no Save), so the copies written by then stay.",
                   [request](const std::string& v) {
                       request->recovery = v;
                       return !v.empty();
                   });
    AddValueOption(command, "--recover", "DIALOG",
                   "Play DIALOG in \"ZOLT - recover drawings\" when the program starts with\n"
                   "copies of a program that is gone in the --recovery DIR (\"select 101 0; OK\"\n"
                   "recovers the first; the script then plays in its window); without it the\n"
                   "dialog is cancelled.",
                   [request](const std::string& v) {
                       request->recoverDialog = v;
                       // An empty DIALOG is turned down because Edit reads an empty recoverDialog
                       // as the option not given.
                       return !v.empty();
                   });
    AddEditionOption(command, request->edition,
                     "Play the script in the 1.5 edition's window, with its button panel, and\n"
                     "read and write as that edition does (20: as 2.0, the default).");
    return [request] { return Edit(*request); };
}

} // namespace zolt::cli
