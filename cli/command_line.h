#pragma once

#include <optional>
#include <string>
#include <vector>

// The parsed command line. Options may stand anywhere among the words.
struct CommandLine {
    std::vector<std::string> words;  // the command's words, then its operands
    std::optional<std::string> outputPath;
    std::optional<std::string> passwordFile;
    bool raw = false;
    bool help = false;
    bool version = false;
};

// Throws CliError with ExitStatus::Usage for an unknown option or a missing
// option argument.
CommandLine ParseCommandLine(int argc, char* argv[]);
