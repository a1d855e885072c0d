#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "secure_bytes.h"

namespace qavlin::cli {

// Reading inputs, never more than can matter. Failures throw CliError with
// ExitStatus::File and a message naming the file and the reason.

// The most qavlin reads of an input in which it looks for blocks, or of a
// text to split: far more than any mail or paste, little enough for any
// machine.
inline constexpr std::size_t kMaxInputBytes = 64u << 20;
inline constexpr const char* kMaxInputText = "64 MiB";

// The longest first line of a password file: longer than any password can
// be in any encoding (a key password has at most 681 bytes in code page 932).
inline constexpr std::size_t kMaxPasswordLineBytes = 4096;

// Whether a path names standard input or output: none, or "-".
bool IsStandardStream(const std::optional<std::string>& path);

struct Input {
    exchange::SecureBytes bytes;  // at most the limit asked for
    bool cutShort = false;        // more followed, left unread
};

// The content of the file at path, or of standard input, up to limit bytes.
// A terminal on standard input is told how to end the input.
Input ReadInput(const std::optional<std::string>& path, std::size_t limit);

// The first line of the file at path (standard input for "-"), without its
// line break (LF or CR LF), reading no further than that line. A line of
// more than kMaxPasswordLineBytes is an error (ExitStatus::Password).
exchange::SecureBytes ReadFirstLine(const std::string& path);

}  // namespace qavlin::cli
