/*
 * Parses argv into a CommandLine by means of a table of options. Each entry gives the long name,
 * an optional letter, whether the option takes a value, and a setter that stores the value in the
 * line. ParseCommandLine walks the words once, sending long options through LongOption and groups
 * of short options through ShortOption. Any name not in the table ends in Unknown, which throws a
 * usage error. Words that are not options are kept in order for RunCommand to match.
 */
#include "command_line.h"

#include <charconv>
#include <string_view>

#include "errors.h"

namespace qavlin::cli {

namespace {

struct Option {
    std::string_view name;  // without its dashes
    char letter;            // the short form, or 0
    bool takesValue;
    // Stateless lambdas convert to this plain function pointer, which lets kOptions be a constexpr
    // array.
    void (*set)(CommandLine&, const std::string& value);
};

constexpr Option kOptions[] = {
    {"help", 'h', false, [](CommandLine& line, const std::string&) { line.help = true; }},
    {"version", 0, false, [](CommandLine& line, const std::string&) { line.version = true; }},
    {"output", 'o', true, [](CommandLine& line, const std::string& value) { line.outputPath = value; }},
    {"password-file", 0, true, [](CommandLine& line, const std::string& value) { line.passwordFile = value; }},
    {"raw", 0, false, [](CommandLine& line, const std::string&) { line.raw = true; }},
    {"all", 0, false, [](CommandLine& line, const std::string&) { line.all = true; }},
    {"split", 0, false, [](CommandLine& line, const std::string&) { line.split = true; }},
    {"quiet", 'q', false, [](CommandLine& line, const std::string&) { line.quiet = true; }},
    {"bits", 0, true,
     [](CommandLine& line, const std::string& value) {
         // The value must be a number to its last character, with an optional leading minus. In
         // "12x", from_chars stops at 'x', so end falls short and the value is refused. A number
         // beyond int's range makes from_chars report result_out_of_range.
         int bits = 0;
         const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), bits);
         if (value.empty() || error != std::errc() || end != value.data() + value.size())
             throw CliError(ExitStatus::Usage, "--bits takes a number, not '" + value + "'");
         line.bits = bits;
     }},
    {"shared-key-out", 0, true, [](CommandLine& line, const std::string& value) { line.sharedKeyOut = value; }},
};

[[noreturn]] void Unknown(const std::string& option)
{
    // A password given as an option is already in the shell's history and
    // the process list; say so instead of taking it.
    if (option.starts_with("--pass") || option == "-p")
        throw CliError(ExitStatus::Usage, "unknown option '" + option +
                                              "': passwords never go on the command line; use --password-file "
                                              "FILE, or leave it out to be asked on the terminal");
    throw CliError(ExitStatus::Usage, "unknown option '" + option + "'");
}

const Option& LongOption(const std::string& name)
{
    for (const Option& option : kOptions)
        if (option.name == name) return option;
    // Unknown never returns, so no path leaves this function without returning an option.
    Unknown("--" + name);
}

const Option& ShortOption(char letter)
{
    for (const Option& option : kOptions)
        if (option.letter == letter) return option;
    Unknown(std::string("-") + letter);
}

}  // namespace

CommandLine ParseCommandLine(int argc, char* argv[])
{
    CommandLine line;
    bool optionsEnded = false;
    for (int i = 1; i < argc; ++i) {
        const std::string word = argv[i];
        // The value of an option: after '=' or in the next word.
        const auto valueOf = [&](const std::string& spelled) -> std::string {
            if (i + 1 >= argc) throw CliError(ExitStatus::Usage, "option '" + spelled + "' needs an argument");
            // Advancing i consumes the next word, so the outer loop skips it. That word is taken
            // even if it starts with a dash: "-o -x" sets the output to "-x".
            return argv[++i];
        };
        // A lone "-" is kept as a word, so it can stand as the operand.
        if (optionsEnded || word == "-" || !word.starts_with("-")) {
            line.words.push_back(word);
        } else if (word == "--") {
            optionsEnded = true;
        } else if (word.starts_with("--")) {
            const std::size_t equals = word.find('=');
            // For "--output=x.txt", equals is 8, and the name is the 6 characters from index 2,
            // "output".
            const std::string name = word.substr(2, equals == std::string::npos ? std::string::npos : equals - 2);
            const Option& option = LongOption(name);
            if (equals == std::string::npos) {
                option.set(line, option.takesValue ? valueOf("--" + name) : "");
            } else if (!option.takesValue) {
                throw CliError(ExitStatus::Usage, "--" + name + " takes no value");
            } else {
                option.set(line, word.substr(equals + 1));
            }
        } else {
            // A group of short options, like -qo FILE or -oFILE.
            for (std::size_t k = 1; k < word.size(); ++k) {
                const Option& option = ShortOption(word[k]);
                if (!option.takesValue) {
                    option.set(line, "");
                    continue;
                }
                // The rest of the group is the value, so "-qoFILE" sets quiet and an output of
                // FILE; in "-qo" the value is the next word. Either way the break ends the group,
                // since its remaining letters were the value.
                option.set(line, k + 1 < word.size() ? word.substr(k + 1) : valueOf(std::string("-") + word[k]));
                break;
            }
        }
    }
    return line;
}

}  // namespace qavlin::cli
