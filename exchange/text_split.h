#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

namespace qavlin::exchange {

// Cuts a code-page-932 text into consecutive pieces of at most limit bytes
// (limit at least 2), for a text longer than one block can carry. Each piece
// ends after the last line break that fits, where there is one; otherwise
// it is cut before the character that would not fit, so that no piece ends
// inside a double-byte character or between the CR and LF of a line break.
// The pieces, joined in order, are the text byte for byte; the empty text
// is one empty piece. Each piece is an ordinary text for one block, so
// joining the decrypted blocks of a split text gives it back.
std::vector<std::string_view> SplitText(std::string_view cp932, std::size_t limit);

}  // namespace qavlin::exchange
