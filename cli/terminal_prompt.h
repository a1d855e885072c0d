#pragma once

#include "secure_bytes.h"

namespace qavlin::cli {

// Asks on the controlling terminal (not standard input, which may carry the
// text) and reads one line with echo switched off, without its line break.
// Throws CliError with ExitStatus::Password when the process has no
// terminal or the user ends the input with Ctrl-D.
exchange::SecureBytes ReadHiddenLine(const char* prompt);

}  // namespace qavlin::cli
