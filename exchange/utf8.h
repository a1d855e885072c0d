#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

#include "secure_bytes.h"

namespace qavlin::exchange {

struct Utf8Character {
    char32_t codePoint;
    std::size_t length;  // its bytes
};

// The character at the front of bytes, or nothing when they do not start
// with a valid UTF-8 sequence (cut off, overlong, a surrogate, above
// U+10FFFF).
std::optional<Utf8Character> DecodeUtf8(std::string_view bytes);

void AppendUtf8(SecureBytes& out, char32_t c);

}  // namespace qavlin::exchange
