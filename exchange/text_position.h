#pragma once

#include <cstddef>
#include <string_view>

namespace qavlin::exchange {

// A place in a text as a person counts it: line and column from 1, in
// characters. LF, CR LF and a lone CR each end a line.
struct TextPosition {
    std::size_t line = 1;
    std::size_t column = 1;
};

// How a text's bytes form characters.
enum class Encoding { Utf8, Cp932 };

// The position of the character that starts at byte offset of text (or of
// the byte there, when the text is not valid before it).
TextPosition PositionOf(std::string_view text, std::size_t offset, Encoding encoding);

}  // namespace qavlin::exchange
