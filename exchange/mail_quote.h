#pragma once

#include <optional>
#include <string_view>

#include "armoured_blocks.h"
#include "qavlin32.h"
#include "secure_bytes.h"

namespace qavlin::exchange {

// A block quoted in a mail reply carries quote marks ('>' or '|') before
// every line, and those are characters the library reads as payload. When
// the block's header line starts with a quote prefix (">", "> ", ">>",
// "| ", ... with or without leading spaces), this gives the block's text
// with that prefix taken off every line of the block that carries it;
// otherwise nothing. A block that reads as given is never unquoted: this is
// the second try after a failure.
std::optional<SecureBytes> Unquoted(std::string_view text, const Block& block);

// The rule every front end follows for a block of text: decrypt (which
// takes a block's text and returns the library's result code) reads it as
// given and, when that fails as a wrong password or as damage, once more
// without its quote marks; the second result then stands.
template <class Decrypt>
int DecryptAllowingQuote(std::string_view text, const Block& block, Decrypt&& decrypt)
{
    const int code = decrypt(BlockText(text, block));
    if (code != QAVLIN_ERR_WRONG_PASSWORD && code != QAVLIN_ERR_DAMAGED) return code;
    const std::optional<SecureBytes> unquoted = Unquoted(text, block);
    return unquoted ? decrypt(View(*unquoted)) : code;
}

}  // namespace qavlin::exchange
