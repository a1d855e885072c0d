/*
 * DecodeUtf8 takes the length and payload bits from the lead byte, folds in six bits per
 * continuation byte, then rejects overlong, surrogate and out-of-range values; AppendUtf8 writes
 * the reverse, choosing the length by the code point's range.
 */
#include "utf8.h"

namespace qavlin::exchange {

std::optional<Utf8Character> DecodeUtf8(std::string_view bytes)
{
    if (bytes.empty()) return std::nullopt;
    const unsigned char first = static_cast<unsigned char>(bytes[0]);
    if (first < 0x80) return Utf8Character{first, 1};
    std::size_t length = 0;
    char32_t c = 0;
    char32_t smallest = 0;  // below it the sequence would be overlong
    if ((first & 0xE0) == 0xC0) {
        length = 2, c = first & 0x1F, smallest = 0x80;
    } else if ((first & 0xF0) == 0xE0) {
        length = 3, c = first & 0x0F, smallest = 0x800;
    } else if ((first & 0xF8) == 0xF0) {
        length = 4, c = first & 0x07, smallest = 0x10000;
    } else {
        // A continuation byte (10xxxxxx) or a byte of 0xF8 and above cannot start a sequence.
        return std::nullopt;
    }
    // A sequence cut off by the end of the view fails instead of reading past it.
    if (bytes.size() < length) return std::nullopt;
    for (std::size_t i = 1; i < length; ++i) {
        const unsigned char next = static_cast<unsigned char>(bytes[i]);
        if ((next & 0xC0) != 0x80) return std::nullopt;
        c = (c << 6) | (next & 0x3F);
    }
    // C0 80 folds to 0, below smallest 0x80, and is rejected as an overlong NUL; F4 90 80 80 folds
    // to 0x110000 and is rejected as above U+10FFFF.
    if (c < smallest || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return std::nullopt;
    return Utf8Character{c, length};
}

void AppendUtf8(SecureBytes& out, char32_t c)
{
    if (c < 0x80) {
        out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (c >> 6)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (c >> 12)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (c >> 18)));
        out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
}

}  // namespace qavlin::exchange
