#include "text_file_reading.h"

#include <optional>

#include "code_page_932.h"
#include "cp932_table.h"
#include "line_breaks.h"
#include "utf8.h"

namespace qavlin::exchange {

namespace {

constexpr char32_t kReplacement = 0xFFFD;

// Code page 932 to UTF-8, one line at a time so that a damaged line costs
// only its own characters: it is converted character by character, and
// each byte that starts no valid character becomes U+FFFD.
void AppendCp932(SecureBytes& out, std::string_view cp932)
{
    std::size_t lineStart = 0;
    while (lineStart < cp932.size()) {
        const std::size_t lf = cp932.find('\n', lineStart);
        const std::size_t lineEnd = lf == std::string_view::npos ? cp932.size() : lf + 1;
        const std::string_view line = cp932.substr(lineStart, lineEnd - lineStart);
        if (const Conversion whole = Cp932ToUtf8(line); !whole.error) {
            out.insert(out.end(), whole.bytes.begin(), whole.bytes.end());
        } else {
            for (std::size_t i = 0; i < line.size();) {
                const std::size_t length = cp932::IsLeadByte(static_cast<unsigned char>(line[i])) ? 2 : 1;
                const Conversion one = Cp932ToUtf8(line.substr(i, length));
                if (one.error) {
                    AppendUtf8(out, kReplacement);
                    ++i;
                } else {
                    out.insert(out.end(), one.bytes.begin(), one.bytes.end());
                    i += length;
                }
            }
        }
        lineStart = lineEnd;
    }
}

void AppendUtf8Lossy(SecureBytes& out, std::string_view utf8)
{
    for (std::size_t i = 0; i < utf8.size();) {
        const std::optional<Utf8Character> c = DecodeUtf8(utf8.substr(i));
        AppendUtf8(out, c ? c->codePoint : kReplacement);
        i += c ? c->length : 1;
    }
}

void AppendUtf16(SecureBytes& out, std::string_view bytes, bool bigEndian)
{
    const auto unit = [&](std::size_t i) -> char32_t {
        const auto a = static_cast<unsigned char>(bytes[i]), b = static_cast<unsigned char>(bytes[i + 1]);
        return bigEndian ? (a << 8) | b : (b << 8) | a;
    };
    std::size_t i = 0;
    for (; i + 1 < bytes.size(); i += 2) {
        const char32_t u = unit(i);
        if (u >= 0xD800 && u <= 0xDBFF && i + 3 < bytes.size()) {
            const char32_t low = unit(i + 2);
            if (low >= 0xDC00 && low <= 0xDFFF) {
                AppendUtf8(out, 0x10000 + ((u - 0xD800) << 10) + (low - 0xDC00));
                i += 2;
                continue;
            }
        }
        AppendUtf8(out, u >= 0xD800 && u <= 0xDFFF ? kReplacement : u);
    }
    if (i < bytes.size()) AppendUtf8(out, kReplacement);  // an odd byte at the end
}

struct Utf8Kind {
    bool valid = true;
    bool nonAscii = false;
    bool longSequence = false;  // a character of three or more bytes
};

Utf8Kind ClassifyUtf8(std::string_view bytes)
{
    Utf8Kind kind;
    for (std::size_t i = 0; i < bytes.size() && kind.valid;) {
        const std::optional<Utf8Character> c = DecodeUtf8(bytes.substr(i));
        if (!c) {
            kind.valid = false;
            break;
        }
        kind.nonAscii = kind.nonAscii || c->length > 1;
        kind.longSequence = kind.longSequence || c->length > 2;
        i += c->length;
    }
    return kind;
}

// The decoded text in box form: every line break LF, a final one added,
// a U+001A ending the text (in UTF-16 files it is a character, not a byte),
// NUL shown as U+FFFD.
SecureBytes AsBoxLines(std::string_view utf8)
{
    utf8 = utf8.substr(0, utf8.find('\x1A'));
    const SecureBytes lines = CrLfToLf(View(ToCrLf(utf8)));
    SecureBytes out;
    out.reserve(lines.size() + 1);
    for (const char c : lines) {
        if (c == '\0')
            AppendUtf8(out, kReplacement);
        else
            out.push_back(c);
    }
    if (!out.empty() && out.back() != '\n') out.push_back('\n');
    return out;
}

}  // namespace

SecureBytes DecodeTextFile(std::string_view raw)
{
    SecureBytes utf8;
    if (raw.starts_with("\xFF\xFE") || raw.starts_with("\xFE\xFF")) {
        AppendUtf16(utf8, raw.substr(2), raw[0] == '\xFE');
        return AsBoxLines(View(utf8));
    }
    raw = raw.substr(0, raw.find('\x1A'));
    if (raw.starts_with("\xEF\xBB\xBF")) {
        AppendUtf8Lossy(utf8, raw.substr(3));
    } else if (const Utf8Kind kind = ClassifyUtf8(raw);
               kind.valid && kind.nonAscii && (kind.longSequence || !IsValidCp932(raw))) {
        utf8 = ToSecureBytes(raw);
    } else {
        AppendCp932(utf8, raw);
    }
    return AsBoxLines(View(utf8));
}

SecureBytes ShowCp932Text(std::string_view cp932)
{
    SecureBytes utf8;
    AppendCp932(utf8, cp932);
    return CrLfToLf(View(utf8));
}

}  // namespace qavlin::exchange
