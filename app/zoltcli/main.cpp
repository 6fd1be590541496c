// zoltcli: the command-line companion of the drawing program.
#include "CliMessages.h"
#include "CommandLine.h"
#include "Commands.h"
#include "Version.h"

#include <CLI/CLI.hpp>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

// Builds one CLI11 program with a subcommand for each adder, parses the command line and hands
// over to the command it names. A DeclaredCommand ties a parser node to the closure that does that
// command's work. In the adders, option bindings and closure share one request, so run may only be
// called after parse has filled it. The exit code is the closure's own, unless help, the version
// or a refusal ends the program first.
struct DeclaredCommand {
    const CLI::App* app;
    zolt::cli::CommandRun run;
};

// Every command, in the order the program's usage lists them.
std::vector<DeclaredCommand> DeclareCommands(CLI::App& program) {
    using namespace zolt::cli;
    std::vector<DeclaredCommand> commands;
    for (auto add : {
             AddDumpCommand,
             AddResaveCommand,
             AddEpsCommand,
             AddSvgCommand,
             AddPngCommand,
             AddPdfCommand,
             AddReplayCommand,
             AddRenderCommand,
             AddEditCommand,
             AddPrintCommand,
             AddLookCommand,
             AddThumbnailCommand,
             AddRecoverCommand,
         }) {
        // An empty filter lists every declared subcommand, parsed or not, so back() is the one add
        // has just declared. The pairing holds only while each adder declares a single top-level
        // subcommand.
        CommandRun run = add(program);
        commands.push_back({program.get_subcommands({}).back(), std::move(run)});
    }
    return commands;
}

} // namespace

int main(int argc, char** argv) {
    CLI::App program("The command-line companion of the drawing program.", "zoltcli");
    zolt::cli::UseProgramHelp(program);
    program.set_help_flag("--help", "List the commands and their arguments, and exit.");
    bool version = false;
    program.add_flag("--version", version, "Show the version and exit.");
    // Zero is allowed so that "--version" parses on its own; a bare "zoltcli" also parses and
    // reaches the usage at the end.
    program.require_subcommand(0, 1);
    const std::vector<DeclaredCommand> commands = DeclareCommands(program);

    try {
        // CallForHelp derives from ParseError, so its handler has to come first or help would be
        // refused as an error.
        program.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        std::fputs(program.help().c_str(), stdout);
        return zolt::cli::kDone;
    } catch (const CLI::ParseError& error) {
        return zolt::cli::RefuseCommandLine(program, error);
    }
    // Tested before the commands, so with --version a command named beside it does not run.
    if (version) {
        std::printf("zoltcli %s\n", zolt::kVersion);
        return zolt::cli::kDone;
    }
    for (const DeclaredCommand& command : commands) {
        if (!command.app->parsed())
            continue;
        // Refused before run(), so a line with surplus words writes no output.
        if (const std::vector<std::string> left = zolt::cli::LeftOver(*command.app); !left.empty())
            return zolt::cli::RefuseCommandLine(program, CLI::ExtrasError(left));
        return command.run();
    }
    zolt::cli::PrintProgramUsage(program, stderr);
    return zolt::cli::kUsageError;
}
