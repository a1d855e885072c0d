/*
 * Dispatches a parsed command line to one of the commands in kCommands by matching its leading
 * words against each command's name, split into words. Once a command matches, the number of
 * remaining operands, the options it accepts and its use of standard input are checked. Only then
 * is its run function called with the optional file. When nothing matches, UnknownCommand lists
 * the second words of the multi-word commands that share the first word.
 */
#include "commands.h"

#include <algorithm>
#include <array>
#include <sstream>
#include <string_view>

#include "errors.h"
#include "key_commands.h"
#include "text_commands.h"

namespace qavlin::cli {

namespace {

// Options that only some commands take; -o, --password-file, --raw and -q
// apply to all.
enum OptionSet : unsigned {
    // Bit flags that Command::options combines with | and CheckOptions tests with &, so each must
    // be a distinct power of two.
    kNoMoreOptions = 0,
    kBitsOption = 1,
    kSharedKeyOutOption = 2,
    kSplitOption = 4,
    kAllOption = 8,
};

struct Command {
    std::string_view name;  // its words, separated by single spaces
    bool takesFile;
    unsigned options;
    void (*run)(const CommandLine&, const std::optional<std::string>&);
};

// No name here is a word prefix of another, so the words of a command line match at most one
// entry.
constexpr std::array kCommands{
    Command{"encrypt", true, kSplitOption, RunEncrypt},
    Command{"decrypt", true, kAllOption, RunDecrypt},
    Command{"key public", false, kBitsOption, RunKeyPublic},
    Command{"key exchange", true, kSharedKeyOutOption, RunKeyExchange},
    Command{"key recover", true, kNoMoreOptions, RunKeyRecover},
};

std::vector<std::string> Words(std::string_view name)
{
    std::vector<std::string> words;
    std::istringstream in{std::string(name)};
    for (std::string word; in >> word;) words.push_back(word);
    return words;
}

void CheckOptions(const Command& command, const CommandLine& line)
{
    const auto refuse = [&](const char* option) {
        throw CliError(ExitStatus::Usage,
                       std::string("option '") + option + "' does not apply to '" + std::string(command.name) + "'");
    };
    if (line.bits && !(command.options & kBitsOption)) refuse("--bits");
    if (line.sharedKeyOut && !(command.options & kSharedKeyOutOption)) refuse("--shared-key-out");
    if (line.split && !(command.options & kSplitOption)) refuse("--split");
    if (line.all && !(command.options & kAllOption)) refuse("--all");
}

// "key" alone, or with an unknown second word: name the choices.
[[noreturn]] void UnknownCommand(const std::string& first)
{
    std::string choices;
    for (const Command& command : kCommands) {
        const std::vector<std::string> words = Words(command.name);
        // For "key", choices becomes "public, exchange, recover", in table order.
        if (words.size() > 1 && words.front() == first) choices += (choices.empty() ? "" : ", ") + words[1];
    }
    if (!choices.empty()) throw CliError(ExitStatus::Usage, "'" + first + "' needs one of: " + choices);
    throw CliError(ExitStatus::Usage, "unknown command '" + first + "'");
}

}  // namespace

void RunCommand(const CommandLine& line)
{
    if (line.words.empty()) throw CliError(ExitStatus::Usage, "no command given");
    for (const Command& command : kCommands) {
        const std::vector<std::string> words = Words(command.name);
        // The command's words must be a prefix of the line's words. "key public extra" therefore
        // matches "key public" and then fails the operand count.
        if (line.words.size() < words.size() || !std::equal(words.begin(), words.end(), line.words.begin()))
            continue;
        const std::size_t operands = line.words.size() - words.size();
        if (operands > (command.takesFile ? 1u : 0u))
            throw CliError(ExitStatus::Usage, "too many arguments for '" + std::string(command.name) + "'");
        CheckOptions(command, line);
        const std::optional<std::string> file = operands == 1 ? std::optional(line.words.back()) : std::nullopt;
        // Standard input can carry the text or the password, not both.
        if (line.passwordFile == "-" && command.takesFile && (!file || *file == "-"))
            throw CliError(ExitStatus::Usage,
                           "--password-file - reads the password from standard input, which already carries the "
                           "input; name the input FILE");
        // Any CliError the command throws passes through unchanged to the caller.
        command.run(line, file);
        return;
    }
    UnknownCommand(line.words.front());
}

}  // namespace qavlin::cli
