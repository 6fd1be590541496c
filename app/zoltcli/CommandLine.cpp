/*
 * Declares commands and their options on the parser and turns what they declare into help, usage
 * lines and error messages. The Add functions bind the caller's variables or readers to a command,
 * and the parser fills or calls them later, while it reads the command line. A refused value is
 * thrown through RefuseValue, and RefuseCommandLine turns a parser error into usage and a reason
 * on standard error. Help and usage errors draw on the same word list, so a newly declared option
 * shows up in both. UseProgramHelp has to come before the commands are added.
 */
#include "CommandLine.h"

#include "ArgumentValues.h"
#include "CliMessages.h"

#include <CLI/CLI.hpp>
#include <vector>

namespace zolt::cli {

namespace {

// Usage lines are wrapped before this column, "usage: zoltcli " included.
constexpr std::size_t kUsageWidth = 80;
constexpr std::string_view kUsageStart = "usage: zoltcli ";
constexpr std::string_view kUsageContinued = "         ";
// A command with more options than this is listed in the program's usage
// as "[options]".
constexpr std::size_t kOptionsListedInFull = 3;
constexpr std::string_view kIndent = "  ";
constexpr std::string_view kDescriptionIndent = "      ";

std::vector<const CLI::Option*> Arguments(const CLI::App& command) {
    return command.get_options([](const CLI::Option* o) { return o->get_positional(); });
}

std::vector<const CLI::Option*> Options(const CLI::App& command) {
    // The help option is left out of what is listed, recognised by its address rather than by its
    // name.
    const CLI::Option* help = command.get_help_ptr();
    return command.get_options(
        [help](const CLI::Option* o) { return !o->get_positional() && o != help; });
}

// "--NAME VALUE", or "--NAME" for a flag.
std::string OptionWords(const CLI::Option& option) {
    // An empty type name marks a plain flag, as AddFlagOption sets it; AddFlag gives its flag a
    // type name, so that one reads like an option with a value.
    if (option.get_type_name().empty())
        return option.get_name();
    return option.get_name() + " " + option.get_type_name();
}

// The command's name and arguments, then one "[--NAME VALUE]" for each
// option, or "[options]" for many.
std::vector<std::string> UsageWords(const CLI::App& command, bool shortened) {
    std::vector<std::string> words{command.get_name()};
    for (const CLI::Option* argument : Arguments(command))
        words.push_back(argument->get_name());
    const std::vector<const CLI::Option*> options = Options(command);
    // Three options are still listed one by one; a fourth replaces them all with "[options]".
    if (shortened && options.size() > kOptionsListedInFull) {
        words.emplace_back("[options]");
        return words;
    }
    for (const CLI::Option* option : options)
        words.push_back("[" + OptionWords(*option) + "]");
    return words;
}

// "FILE.zld", "SCRIPT and OUT.zld", "IN.zld, OUT.zld and SCRIPT".
std::string ArgumentList(const CLI::App& command) {
    const std::vector<const CLI::Option*> arguments = Arguments(command);
    std::string list;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        if (i > 0)
            list += i + 1 == arguments.size() ? " and " : ", ";
        list += arguments[i]->get_name();
    }
    return list;
}

// Each line of text indented, as the description under a name.
std::string Indented(std::string_view text) {
    std::string out;
    while (!text.empty()) {
        // A last line without "\n" runs to the end of the text and still gets one.
        const std::size_t end = std::min(text.find('\n'), text.size());
        out += std::string(kDescriptionIndent) + std::string(text.substr(0, end)) + "\n";
        // The limit keeps remove_prefix within the text when no "\n" is left, where end + 1 would
        // be one too far.
        text.remove_prefix(std::min(end + 1, text.size()));
    }
    return out;
}

std::string Section(std::string_view heading, const std::vector<const CLI::Option*>& items,
                    bool withValues) {
    // A command without such items gets no heading at all.
    if (items.empty())
        return {};
    std::string out = std::string(heading) + ":\n";
    for (const CLI::Option* item : items)
        out += std::string(kIndent) + (withValues ? OptionWords(*item) : item->get_name()) + "\n" +
               Indented(item->get_description());
    return out;
}

std::string CommandHelp(const CLI::App& command) {
    return std::string(kUsageStart) + CommandUsage(command) + "\n" + command.get_description() +
           Section("Arguments", Arguments(command), false) +
           Section("Options", Options(command), true) + command.get_footer();
}

std::string ProgramUsage(const CLI::App& program) {
    std::string out = std::string(kUsageStart) + "COMMAND ...\n";
    // The empty filter yields the declared subcommands, whereas the call without an argument, as
    // in RefuseCommandLine, yields those found on the command line.
    for (const CLI::App* command : program.get_subcommands({})) {
        out += "       zoltcli";
        for (const std::string& word : UsageWords(*command, true))
            out += " " + word;
        out += "\n";
    }
    return out + "An output file given as \"-\" is written to standard output.\n";
}

} // namespace

std::vector<std::string> LeftOver(const CLI::App& command) {
    std::vector<std::string> left = command.remaining();
    std::erase(left, "--");
    return left;
}

namespace {

// Why the words of the command line are no call of the command: an
// unknown option first, then arguments too many or too few, then what the
// parser found.
std::string Reason(const CLI::App& command, const CLI::ParseError& error) {
    const std::vector<std::string> left = LeftOver(command);
    // A lone "-" is not taken for an unknown option, as it is the name that stands for standard
    // output.
    for (const std::string& word : left)
        if (word.size() > 1 && word[0] == '-')
            return "unknown option " + word;
    if (!left.empty() || dynamic_cast<const CLI::RequiredError*>(&error) != nullptr)
        return "expected " + ArgumentList(command);
    const std::string what = error.what();
    // The parser's text starts with the option's name and a colon, so the part before the colon
    // gives "--edition needs a value".
    if (dynamic_cast<const CLI::ArgumentMismatch*>(&error) != nullptr)
        return what.substr(0, what.find(':')) + " needs a value";
    return what;
}

} // namespace

CLI::App& AddCommand(CLI::App& program, const std::string& name, const std::string& description,
                     const std::string& footer) {
    CLI::App& command = *program.add_subcommand(name, description);
    command.footer(footer);
    // Words that are no option or argument of the command are refused by
    // the caller, which says which.
    command.allow_extras();
    return command;
}

namespace {

// Reads a given value, or refuses it by its argument's or option's name.
std::function<void(const std::string&)> ReadingOrRefusing(const std::string& name,
                                                          ValueReader read) {
    // Name and reader are captured by copy because the parser calls this after the declaring
    // function has returned.
    return [name, read](const std::string& value) {
        if (!read(value))
            RefuseValue("bad value '" + value + "' for " + name);
    };
}

} // namespace

void AddArgument(CLI::App& command, const std::string& name, std::string& value,
                 const std::string& description) {
    // The parser keeps a reference to value and writes it while reading, so value must live until
    // then. A missing argument ends as RequiredError, which Reason words as "expected" and the
    // argument names.
    command.add_option(name, value, description)->required();
}

void AddOptionalArgument(CLI::App& command, const std::string& name, std::string& value,
                         const std::string& description) {
    command.add_option(name, value, description);
}

void AddFlag(CLI::App& command, const std::string& name, const std::string& shown, bool& given,
             const std::string& description) {
    // The type name is for display only; the flag takes no word after it.
    command.add_flag(name, given, description)->type_name(shown);
}

void AddArgument(CLI::App& command, const std::string& name, const std::string& description,
                 ValueReader read) {
    command.add_option_function<std::string>(name, ReadingOrRefusing(name, read), description)
        ->required();
}

void AddValueOption(CLI::App& command, const std::string& name, const std::string& valueName,
                    const std::string& description, ValueReader read) {
    // The reader runs as each value is met, and repeats are allowed: "--edition 20 --edition 15"
    // reads 20, then 15, and 15 stays.
    command.add_option_function<std::string>(name, ReadingOrRefusing(name, read), description)
        ->type_name(valueName)
        ->trigger_on_parse()
        ->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
}

void AddFlagOption(CLI::App& command, const std::string& name, bool& value,
                   const std::string& description) {
    command.add_flag(name, value, description)->type_name("");
}

void AddEditionOption(CLI::App& command, ProgramEdition& edition, const std::string& description) {
    // Usage shows "--edition 15", though ParseEdition takes 20 as well. The edition is held by
    // reference and must live until the command line is read.
    AddValueOption(command, "--edition", "15", description,
                   [&edition](const std::string& value) { return ParseEdition(value, edition); });
}

void RefuseValue(const std::string& reason) {
    // ValidationError is a kind of ParseError, so RefuseCommandLine can take it like the parser's
    // own errors.
    throw CLI::ValidationError(reason);
}

// The help of the program and of its commands, made from what they
// declare.
class HelpFormatter final : public CLI::Formatter {
public:
    std::string make_help(const CLI::App* app, std::string name,
                          CLI::AppFormatMode mode) const override;
};

std::string HelpFormatter::make_help(const CLI::App* app, std::string, CLI::AppFormatMode) const {
    // The program has no parent, which tells its usage list from a command's help.
    return app->get_parent() == nullptr ? ProgramUsage(*app) : CommandHelp(*app);
}

std::string CommandUsage(const CLI::App& command) {
    const std::vector<std::string> words = UsageWords(command, false);
    std::string usage;
    // The column starts at 15, the length of "usage: zoltcli ". For dump it reaches 19 after the
    // name, 28 after "FILE.zld" and 43 after "[--edition 15]", so nothing wraps.
    std::size_t column = kUsageStart.size();
    // Stays true from the first option on, so the name, the arguments and the first option share
    // the first line however long they are.
    bool optionOnLine = false;
    for (const std::string& word : words) {
        const bool option = word.front() == '[';
        // A line breaks only in front of an option, and a word that brings the column to exactly
        // 80 still fits.
        if (option && optionOnLine && column + 1 + word.size() > kUsageWidth) {
            usage += "\n" + std::string(kUsageContinued);
            column = kUsageContinued.size();
        } else if (!usage.empty()) {
            usage += " ";
            ++column;
        }
        usage += word;
        column += word.size();
        optionOnLine = optionOnLine || option;
    }
    return usage;
}

int UsageError(const CLI::App& command, std::string_view reason) {
    std::fprintf(stderr, "%.*s%s\n", int(kUsageStart.size()), kUsageStart.data(),
                 CommandUsage(command).c_str());
    if (!reason.empty())
        std::fprintf(stderr, "zoltcli: %.*s\n", int(reason.size()), reason.data());
    return kUsageError;
}

void PrintProgramUsage(const CLI::App& program, std::FILE* out) {
    std::fputs(ProgramUsage(program).c_str(), out);
}

int RefuseCommandLine(const CLI::App& program, const CLI::ParseError& error) {
    // With a command found, the error is told in that command's terms. With none, the first
    // left-over word is the unknown command, and the parser's own text serves when no word is
    // left.
    const std::vector<CLI::App*> chosen = program.get_subcommands();
    if (!chosen.empty())
        return UsageError(*chosen.back(), Reason(*chosen.back(), error));
    const std::vector<std::string> left = program.remaining();
    if (left.empty())
        std::fprintf(stderr, "zoltcli: %s\n", error.what());
    else
        std::fprintf(stderr, "zoltcli: unknown command '%s'\n", left.front().c_str());
    PrintProgramUsage(program, stderr);
    return kUsageError;
}

void UseProgramHelp(CLI::App& program) {
    // A subcommand takes its parent's formatter when it is created, so a command added earlier
    // would keep the parser's own help.
    program.formatter(std::make_shared<HelpFormatter>());
}

} // namespace zolt::cli
