#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

#include "secure_bytes.h"
#include "text_position.h"

namespace qavlin::exchange {

// Conversion between UTF-8 and Windows code page 932 (Microsoft's
// Shift-JIS), the encoding of the texts that ciphertexts carry, from one
// committed table. Nothing is ever dropped or replaced: what cannot be
// converted is reported with its place.

struct ConversionError {
    enum class Kind {
        InvalidUtf8,   // the input is not valid UTF-8
        Unencodable,   // a character that code page 932 cannot represent
        InvalidCp932,  // the input is not valid code page 932
        ZeroByte,      // a zero byte, which a text for the library cannot hold
    };
    Kind kind;
    std::size_t byteOffset;  // where the offending bytes start in the input
    TextPosition position;   // the same place in characters
    char32_t codePoint;      // the character for Unencodable, 0 otherwise
};

struct Conversion {
    SecureBytes bytes;                     // the converted text when there is no error
    std::optional<ConversionError> error;  // the first failure
};

// A leading byte-order mark is dropped: it marks the encoding, it is not
// text. Characters that code page 932 holds in another form are written as
// Windows writes them: the JIS-style U+301C 〜, U+2016 ‖, U+2212 −,
// U+2014 —, U+00A2 ¢, U+00A3 £ and U+00AC ¬ as 0x8160, 0x8161, 0x817C,
// 0x815C, 0x8191, 0x8192 and 0x81CA, U+00A5 ¥ as 0x5C and U+203E ‾ as 0x7E.
Conversion Utf8ToCp932(std::string_view utf8);

// 0x8160 becomes U+FF5E, 0x815C U+2015, 0x5C U+005C and so on.
Conversion Cp932ToUtf8(std::string_view cp932);

// Whether bytes are valid code page 932, as a Japanese Windows file is
// (while it is usually not valid UTF-8).
bool IsValidCp932(std::string_view bytes);

// The code-page-932 code of one character (a single byte, or lead byte * 256
// + trail byte), or nothing when the code page lacks it.
std::optional<unsigned> EncodeCharacter(char32_t c);

}  // namespace qavlin::exchange
