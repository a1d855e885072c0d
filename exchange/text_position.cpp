#include "text_position.h"

#include "cp932_table.h"

namespace qavlin::exchange {

namespace {

// Bytes of the character that starts with byte b: continuation bytes of
// UTF-8 and trail bytes of code page 932 belong to the one before.
std::size_t CharacterLength(std::string_view text, std::size_t i, Encoding encoding)
{
    const unsigned char b = static_cast<unsigned char>(text[i]);
    if (encoding == Encoding::Cp932) return cp932::IsLeadByte(b) && i + 1 < text.size() ? 2 : 1;
    std::size_t length = 1;
    while (i + length < text.size() && (static_cast<unsigned char>(text[i + length]) & 0xC0) == 0x80 && length < 4)
        ++length;
    return length;
}

}  // namespace

TextPosition PositionOf(std::string_view text, std::size_t offset, Encoding encoding)
{
    TextPosition position;
    for (std::size_t i = 0; i < offset && i < text.size();) {
        if (text[i] == '\n' || (text[i] == '\r' && (i + 1 >= text.size() || text[i + 1] != '\n'))) {
            ++position.line;
            position.column = 1;
            ++i;
            continue;
        }
        if (text[i] != '\r') ++position.column;  // the CR of a CR LF is part of the line break
        i += CharacterLength(text, i, encoding);
    }
    return position;
}

}  // namespace qavlin::exchange
