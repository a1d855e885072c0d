#pragma once

#include <string>

namespace qavlin::cli {

// What --help prints: usage, options, line-break and code-page rules, exit
// statuses.
std::string HelpText();

// What --version prints: the program's and the loaded library's versions.
std::string VersionText();

}  // namespace qavlin::cli
