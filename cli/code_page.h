#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

#include "secure_bytes.h"

// Conversion between UTF-8, the encoding of terminals and files on this
// platform, and Windows code page 932 (Microsoft's Shift-JIS), the encoding
// of the texts that ciphertexts carry. Nothing is ever dropped or replaced:
// what cannot be converted is reported.

struct ConversionError {
    enum class Kind {
        InvalidUtf8,   // the input is not valid UTF-8
        Unencodable,   // a character that code page 932 cannot represent
        InvalidCp932,  // the input is not valid code page 932
    };
    Kind kind;
    std::size_t byteOffset;  // where the offending bytes start in the input
    char32_t codePoint;      // the character, for Unencodable
};

struct Conversion {
    SecureBytes bytes;                     // the converted text when there is no error
    std::optional<ConversionError> error;  // the first failure
};

// A leading byte-order mark is dropped: it marks the encoding, it is not text.
// The JIS-style code points that Japanese input methods produce for
// characters code page 932 holds in another form (U+301C, U+2016, U+2212,
// U+2014, U+00A2, U+00A3, U+00AC) are written as those characters, as
// Windows does.
Conversion Utf8ToCp932(std::string_view utf8);

// 0x8160 becomes U+FF5E, 0x815C U+2015 and so on: Microsoft's table.
Conversion Cp932ToUtf8(std::string_view cp932);
