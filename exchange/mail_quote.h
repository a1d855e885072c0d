#pragma once

#include <optional>
#include <string_view>

#include "armoured_blocks.h"
#include "secure_bytes.h"

namespace exchange {

// A block quoted in a mail reply carries quote marks ('>' or '|') before
// every line, and those are characters the library reads as payload. When
// the block's header line starts with a quote prefix (">", "> ", ">>",
// "| ", ... with or without leading spaces), this gives the block's text
// with that prefix taken off every line of the block that carries it;
// otherwise nothing. A block that reads as given is never unquoted: this is
// the second try after a failure.
std::optional<SecureBytes> Unquoted(std::string_view text, const Block& block);

}  // namespace exchange
