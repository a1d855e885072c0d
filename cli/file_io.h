#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "secure_bytes.h"

// Reading and writing whole texts. Failures throw CliError with
// ExitStatus::File and a message naming the file and the reason.

// The whole content of the file at path, or of standard input when there is
// no path or it is "-". A terminal on standard input is told how to end the
// input.
exchange::SecureBytes ReadInput(const std::optional<std::string>& path);

// The first line of the file at path, without its line break (LF or CR LF).
// Reading stops at the first line break.
exchange::SecureBytes ReadFirstLine(const std::string& path);

// Who may read a file that WriteOutput creates.
enum class FileAccess {
    Shared,   // as the umask allows, like any other file
    Private,  // the owner only: secret keys
};

// Writes bytes to the file at path, created or replaced, or to standard
// output when there is no path or it is "-".
void WriteOutput(const std::optional<std::string>& path, std::string_view bytes, FileAccess access);
