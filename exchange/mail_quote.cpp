#include "mail_quote.h"

namespace qavlin::exchange {

namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }
bool IsQuoteMark(char c) { return c == '>' || c == '|'; }

struct QuotePrefix {
    char mark = 0;
    std::size_t depth = 0;  // how many marks: ">>" quotes twice
};

// The quote prefix of the line that ends at offset (the header's start):
// blanks and marks of one kind only, at least one mark. Read backwards, so
// that a long line before a header costs nothing.
std::optional<QuotePrefix> PrefixBefore(std::string_view text, std::size_t offset)
{
    QuotePrefix prefix;
    std::size_t start = offset;
    for (; start > 0 && (IsBlank(text[start - 1]) || IsQuoteMark(text[start - 1])); --start) {
        const char c = text[start - 1];
        if (IsBlank(c)) continue;
        if (prefix.mark != 0 && c != prefix.mark) return std::nullopt;
        prefix.mark = c;
        ++prefix.depth;
    }
    const bool lineStart = start == 0 || text[start - 1] == '\n' || text[start - 1] == '\r';
    if (!lineStart || prefix.depth == 0) return std::nullopt;
    return prefix;
}

// The length of the quote prefix at the start of a line: blanks, then up to
// depth marks, each with the blanks after it. A mail program may have
// dropped the blank after the marks of an empty line, or re-quoted lines
// with "> >" for ">>".
std::size_t PrefixLength(std::string_view line, const QuotePrefix& prefix)
{
    std::size_t i = 0;
    std::size_t marks = 0;
    while (i < line.size() && IsBlank(line[i])) ++i;
    while (marks < prefix.depth && i < line.size() && line[i] == prefix.mark) {
        ++marks;
        ++i;
        while (i < line.size() && IsBlank(line[i])) ++i;
    }
    return marks == 0 ? 0 : i;
}

}  // namespace

std::optional<SecureBytes> Unquoted(std::string_view text, const Block& block)
{
    const std::optional<QuotePrefix> prefix = PrefixBefore(text, block.begin);
    if (!prefix) return std::nullopt;

    SecureBytes out;
    out.reserve(block.end - block.begin);
    std::size_t lineStart = block.begin;  // the header line keeps what follows its prefix
    bool headerLine = true;
    while (lineStart < block.end) {
        std::size_t lineEnd = lineStart;
        while (lineEnd < block.end && text[lineEnd] != '\n' && text[lineEnd] != '\r') ++lineEnd;
        while (lineEnd < block.end && (text[lineEnd] == '\n' || text[lineEnd] == '\r')) ++lineEnd;
        const std::string_view line = text.substr(lineStart, lineEnd - lineStart);
        const std::size_t cut = headerLine ? 0 : PrefixLength(line, *prefix);
        out.insert(out.end(), line.begin() + static_cast<std::ptrdiff_t>(cut), line.end());
        headerLine = false;
        lineStart = lineEnd;
    }
    return out;
}

}  // namespace qavlin::exchange
