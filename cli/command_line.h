#pragma once

#include <optional>
#include <string>
#include <vector>

namespace qavlin::cli {

// The parsed command line. Options may stand anywhere among the words; "--"
// ends them. Long options are taken only when spelled in full, so that a
// mistyped one is an error and never another option.
struct CommandLine {
    std::vector<std::string> words;  // the command's words, then its operand
    std::optional<std::string> outputPath;
    std::optional<std::string> passwordFile;
    std::optional<std::string> sharedKeyOut;
    std::optional<int> bits;
    bool raw = false;
    bool all = false;    // decrypt: every block, joined
    bool split = false;  // encrypt: a long text as several blocks
    bool quiet = false;  // no warnings
    bool help = false;
    bool version = false;
};

// Throws CliError with ExitStatus::Usage for an unknown option, a missing
// option argument, a value given to an option that takes none, or a --bits
// value that is not a number. The messages never repeat an option's value:
// a password typed in the wrong place must not end up on the screen.
CommandLine ParseCommandLine(int argc, char* argv[]);

}  // namespace qavlin::cli
