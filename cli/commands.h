#pragma once

#include "command_line.h"

// Finds the command that the leading words name (a command may have more
// than one word, like "key public") and runs it with the words after it as
// operands. Throws CliError with ExitStatus::Usage for an unknown command or
// too many operands, and whatever the command throws.
void RunCommand(const CommandLine& line);
