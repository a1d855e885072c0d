#include "command_line.h"

#include <charconv>
#include <getopt.h>
#include <string_view>

#include "errors.h"

namespace {

enum LongOnly { kPasswordFile = 256, kRaw, kVersion, kBits, kSharedKeyOut };

constexpr option kOptions[] = {
    {"help", no_argument, nullptr, 'h'},
    {"output", required_argument, nullptr, 'o'},
    {"password-file", required_argument, nullptr, kPasswordFile},
    {"raw", no_argument, nullptr, kRaw},
    {"version", no_argument, nullptr, kVersion},
    {"bits", required_argument, nullptr, kBits},
    {"shared-key-out", required_argument, nullptr, kSharedKeyOut},
    {nullptr, 0, nullptr, 0},
};

// The option getopt_long stopped at: the long option it just passed, or
// the short one in optopt (which may stand inside a group like -ro).
std::string Offending(char* argv[])
{
    const std::string word = argv[optind - 1];
    if (word.starts_with("--")) return word.substr(0, word.find('='));
    return std::string("-") + static_cast<char>(optopt);
}

int Number(const std::string& option, const char* text)
{
    const std::string_view digits(text);
    int value = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (digits.empty() || error != std::errc() || end != digits.data() + digits.size())
        throw CliError(ExitStatus::Usage, option + " takes a number, not '" + text + "'");
    return value;
}

}  // namespace

CommandLine ParseCommandLine(int argc, char* argv[])
{
    CommandLine line;
    opterr = 0;  // the messages are ours, one line each
    optind = 0;  // start afresh, also on a second call
    for (;;) {
        const int c = getopt_long(argc, argv, ":ho:", kOptions, nullptr);
        if (c == -1) break;
        switch (c) {
        case 'h': line.help = true; break;
        case 'o': line.outputPath = optarg; break;
        case kPasswordFile: line.passwordFile = optarg; break;
        case kRaw: line.raw = true; break;
        case kVersion: line.version = true; break;
        case kBits: line.bits = Number("--bits", optarg); break;
        case kSharedKeyOut: line.sharedKeyOut = optarg; break;
        case ':': throw CliError(ExitStatus::Usage, "option '" + Offending(argv) + "' needs an argument");
        default: throw CliError(ExitStatus::Usage, "unknown option '" + Offending(argv) + "'");
        }
    }
    line.words.assign(argv + optind, argv + argc);
    return line;
}
