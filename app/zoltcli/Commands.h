#pragma once

#include "CommandLine.h"

namespace zolt::cli {

// Each command declares its subcommand on the program's command line, its
// arguments and options bound to what the run it answers reads. The run
// answers the exit code: 0 done, 1 usage error, 2 file or stream error;
// look answers 1 too when no brush mark lies under the point.
CommandRun AddDumpCommand(CLI::App& program);
CommandRun AddResaveCommand(CLI::App& program);
CommandRun AddEpsCommand(CLI::App& program);
CommandRun AddSvgCommand(CLI::App& program);
CommandRun AddPngCommand(CLI::App& program);
CommandRun AddPdfCommand(CLI::App& program);
CommandRun AddReplayCommand(CLI::App& program);
CommandRun AddRenderCommand(CLI::App& program);
CommandRun AddEditCommand(CLI::App& program);
CommandRun AddPrintCommand(CLI::App& program);
CommandRun AddLookCommand(CLI::App& program);
CommandRun AddThumbnailCommand(CLI::App& program);
CommandRun AddRecoverCommand(CLI::App& program);

} // namespace zolt::cli
