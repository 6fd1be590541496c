// zoltcli edit IN.zld OUT.zld SCRIPT [--size WxH]: loads IN into the 2.0
// application running without a screen, plays SCRIPT against its drawing
// window (the very editor, tools, commands and dialogs of the program) and
// saves what the editor holds then, selection included, to OUT.
#include "CliMessages.h"
#include "Commands.h"
#include "EditScript.h"
#include "EditSession.h"
#include "io/DrawingFile.h"
#include "io/ObjectRegistry.h"

#include <charconv>
#include <cstdio>
#include <fstream>
#include <optional>
#include <sstream>

namespace zolt::cli {

namespace {

struct EditRequest {
    std::string in;
    std::string out;
    std::string script;
    IntSize size{640, 480};
};

std::optional<int> Dimension(std::string_view text) {
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (ec != std::errc() || ptr != end || value < 1 || value > 16384)
        return std::nullopt;
    return value;
}

std::optional<IntSize> ParseSize(std::string_view text) {
    const std::size_t x = text.find('x');
    if (x == std::string_view::npos)
        return std::nullopt;
    const auto w = Dimension(text.substr(0, x));
    const auto h = Dimension(text.substr(x + 1));
    if (!w || !h)
        return std::nullopt;
    return IntSize{*w, *h};
}

std::optional<EditRequest> ParseRequest(const Arguments& args) {
    EditRequest request;
    std::vector<std::string> files;
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i] == "--size" && i + 1 < args.size()) {
            const std::optional<IntSize> size = ParseSize(args[++i]);
            if (!size)
                return std::nullopt;
            request.size = *size;
        } else if (args[i].rfind("--", 0) == 0) {
            return std::nullopt;
        } else {
            files.push_back(args[i]);
        }
    }
    if (files.size() != 3)
        return std::nullopt;
    request.in = files[0];
    request.out = files[1];
    request.script = files[2];
    return request;
}

std::optional<std::string> ReadScript(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad())
        return std::nullopt;
    return text.str();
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

    const std::optional<std::string> text = ReadScript(request->script);
    if (!text) {
        std::fprintf(stderr, "zoltcli: cannot read %s\n", request->script.c_str());
        return kFileError;
    }
    auto parsed = ParseEditScript(*text);
    if (const auto* error = std::get_if<EditScriptError>(&parsed))
        return ScriptError(request->script, error->line, error->message);
    const auto& actions = std::get<std::vector<EditAction>>(parsed);
    if (const auto unknown = EditSession::FindUnknownCommand(actions))
        return ScriptError(request->script, unknown->line, unknown->message);

    // A file the window could not load whole is not edited: its stream
    // error is the outcome.
    {
        Drawing probe;
        if (const auto error = LoadDrawingFile(request->in, ObjectRegistry::Edition20(), probe)) {
            PrintStreamError(ProgramEdition::Zolt20, *error, request->in);
            return kFileError;
        }
    }

    EditSession session(request->size);
    session.Start(request->in);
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
    if (const auto error = SaveDrawingFile(request->out, ObjectRegistry::Edition20(), *drawing)) {
        PrintStreamError(ProgramEdition::Zolt20, *error, request->out);
        return kFileError;
    }
    return kDone;
}

} // namespace zolt::cli
