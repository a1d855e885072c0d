#pragma once

#include "command_line.h"

namespace qavlin::cli {

// Finds the command that the leading words name (a command may have more
// than one word, like "key public") and runs it with the word after it as
// its file. Throws CliError with ExitStatus::Usage for an unknown command,
// too many arguments or an option the command does not take, and whatever
// the command throws.
void RunCommand(const CommandLine& line);

}  // namespace qavlin::cli
