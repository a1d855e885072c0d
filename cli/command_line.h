#pragma once

#include <optional>
#include <string>
#include <vector>

// The parsed command line. Options may stand anywhere among the words.
struct CommandLine {
    std::vector<std::string> words;  // the command's words, then its operand
    std::optional<std::string> outputPath;
    std::optional<std::string> passwordFile;
    std::optional<std::string> sharedKeyOut;
    std::optional<int> bits;
    bool raw = false;
    bool help = false;
    bool version = false;
};

// Throws CliError with ExitStatus::Usage for an unknown option, a missing
// option argument or a --bits value that is not a number.
CommandLine ParseCommandLine(int argc, char* argv[]);
