#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "secure_bytes.h"

// Reading input in which the library is to find an armoured block (a
// ciphertext or a key stream), and writing the blocks the library makes.

// The whole input (FILE, or standard input), zero-terminated for the
// library. Zero bytes are dropped first: the library would stop reading at
// the first one (as in a UTF-16 file), and its reader skips every byte
// outside printable ASCII anyway.
exchange::SecureBytes ReadArmouredInput(const std::optional<std::string>& path);

// Writes a block as the library made it with --raw (CR LF line breaks), and
// with LF line breaks otherwise, like any other text file here; readers
// ignore line breaks either way.
void WriteArmour(const std::optional<std::string>& path, std::string_view armour, bool raw);
