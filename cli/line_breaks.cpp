/*
 * Converts between LF and CR LF line breaks, copying byte by byte into secure buffers.
 */
#include "line_breaks.h"

SecureBytes LfToCrLf(std::string_view text)
{
    SecureBytes out;
    out.reserve(text.size() + text.size() / 8 + 1);
    for (std::size_t i = 0; i < text.size(); ++i) {
        // E.g. "a\nb" gives "a\r\nb", while "a\r\nb" stays unchanged.
        if (text[i] == '\n' && (i == 0 || text[i - 1] != '\r')) out.push_back('\r');
        out.push_back(text[i]);
    }
    return out;
}

SecureBytes CrLfToLf(std::string_view text)
{
    SecureBytes out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Only a CR directly before an LF is dropped, so a lone or final CR stays.
        if (text[i] == '\r' && i + 1 < text.size() && text[i + 1] == '\n') continue;
        out.push_back(text[i]);
    }
    return out;
}
