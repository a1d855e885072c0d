#pragma once

#include <optional>
#include <string>

#include "command_line.h"

namespace qavlin::cli {

// qavlin encrypt [FILE] and qavlin decrypt [FILE]. Failures throw CliError;
// nothing is written to the output unless the whole command succeeded.
void RunEncrypt(const CommandLine& line, const std::optional<std::string>& file);
void RunDecrypt(const CommandLine& line, const std::optional<std::string>& file);

}  // namespace qavlin::cli
