/*
 * Rewrites line breaks in one byte-by-byte pass, copying all other bytes unchanged.
 */
#include "line_breaks.h"

namespace qavlin::exchange {

SecureBytes ToCrLf(std::string_view text)
{
    SecureBytes out;
    // Each LF or lone CR adds one byte; an eighth is only a starting size, and more breaks just
    // grow the vector.
    out.reserve(text.size() + text.size() / 8 + 1);
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r') {
            if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
            out.push_back('\r');
            out.push_back('\n');
        } else if (text[i] == '\n') {
            out.push_back('\r');
            out.push_back('\n');
        } else {
            out.push_back(text[i]);
        }
    }
    return out;
}

SecureBytes CrLfToLf(std::string_view text)
{
    SecureBytes out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        // A lone CR is kept: "a\rb" stays as it is, while "a\r\nb" becomes "a\nb".
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
        out.push_back(text[i]);
    }
    return out;
}

}  // namespace qavlin::exchange
