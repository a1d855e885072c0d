#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "armoured_blocks.h"
#include "secure_bytes.h"

namespace qavlin::cli {

// Reading input in which the library is to find armoured blocks (a
// ciphertext or a key stream), and the form in which blocks are written.

// The whole input (FILE, or standard input), up to kMaxInputBytes; a larger
// input is refused (ExitStatus::File).
exchange::SecureBytes ReadArmouredInput(const std::optional<std::string>& path);

// Every block of the kind in the input; none is the library's "not found"
// failure for that kind. When more blocks than the first follow and only
// the first is used, a warning says so, unless quiet.
std::vector<exchange::Block> FindNeededBlocks(std::string_view input, exchange::BlockKind kind, bool firstOnly,
                                              bool quiet);

// The text of one block, zero-terminated for the library. Zero bytes are
// dropped: the library would stop reading at the first one (as in a UTF-16
// file), and its reader skips every byte outside printable ASCII anyway.
exchange::SecureBytes LibraryInput(std::string_view text);

// A block as written: as the library made it with --raw (CR LF line
// breaks), and with LF line breaks otherwise, like any other text file
// here; readers ignore line breaks either way.
std::string ArmourAsWritten(std::string_view armour, bool raw);

}  // namespace qavlin::cli
