#pragma once

#include "io/ProgramEdition.h"

#include <cstdio>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

// The command-line parser is a large header library; the commands only
// pass its App along, so only this file's source and main() read it.
namespace CLI {
class App;
class ParseError;
} // namespace CLI

// The program's command line: one subcommand per command, declared by the
// command itself, and the help and usage errors every command shares.
namespace zolt::cli {

// What a command does once its command line has been read: answers the
// exit code.
using CommandRun = std::function<int()>;

// Reads the text of an option's or argument's value; false when the value
// is not usable, which is a usage error ("bad value 'V' for NAME").
using ValueReader = std::function<bool(const std::string& value)>;

// A command of the program. Its help shows the description (a paragraph
// or more, each line ending in "\n") after the usage, then its arguments
// and options, then the footer.
CLI::App& AddCommand(CLI::App& program, const std::string& name, const std::string& description,
                     const std::string& footer = {});

// An argument the command needs in its place, taken as given.
void AddArgument(CLI::App& command, const std::string& name, std::string& value,
                 const std::string& description);
// An argument the command may go without (the value stays as it is).
void AddOptionalArgument(CLI::App& command, const std::string& name, std::string& value,
                         const std::string& description);
// An argument whose value read checks.
void AddArgument(CLI::App& command, const std::string& name, const std::string& description,
                 ValueReader read);

// An option with one value, shown as "--NAME VALUENAME"; read takes each
// value as it is given on the command line, in order, and the last one
// given counts.
void AddValueOption(CLI::App& command, const std::string& name, const std::string& valueName,
                    const std::string& description, ValueReader read);

// An option without a value, shown as "--NAME": value becomes true when it
// is given.
void AddFlagOption(CLI::App& command, const std::string& name, bool& value,
                   const std::string& description);

// An option without a value of its own, shown as "--NAME SHOWN" (SHOWN
// says what the arguments then are).
void AddFlag(CLI::App& command, const std::string& name, const std::string& shown, bool& given,
             const std::string& description);

// "--edition 15|20": the edition whose files (and program) the command
// works with.
void AddEditionOption(CLI::App& command, ProgramEdition& edition, const std::string& description);

// Stops reading the command line: what a value reader throws for a value
// it refuses with a reason of its own.
[[noreturn]] void RefuseValue(const std::string& reason);

// Gives the program the help of the program (the commands' usage lines)
// and of its commands, made from what they declare.
void UseProgramHelp(CLI::App& program);

// The command's usage after "zoltcli ": its name, arguments and options,
// wrapped to the width of a terminal.
std::string CommandUsage(const CLI::App& command);

// Prints the command's usage on standard error, then the reason (unless
// empty) as "zoltcli: REASON", and answers the usage error's exit code.
int UsageError(const CLI::App& command, std::string_view reason);

// Prints the program's usage (every command's) on out.
void PrintProgramUsage(const CLI::App& program, std::FILE* out);

// The words of the command line the command took for none of its
// arguments and options (the "--" that ends the options left out).
std::vector<std::string> LeftOver(const CLI::App& command);

// What a command line the parser refused is answered with: the usage of
// the command it was for and why, or the program's usage when the first
// word is no command.
int RefuseCommandLine(const CLI::App& program, const CLI::ParseError& error);

} // namespace zolt::cli
