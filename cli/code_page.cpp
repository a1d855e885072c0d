#include "code_page.h"

#include <cerrno>
#include <iconv.h>
#include <stdexcept>
#include <string>

namespace {

// glibc names Microsoft's table CP932; "SHIFT_JIS" is the JIS table, which
// differs in the very characters that matter here (0x8160, 0x815C, ...).
constexpr const char* kCodePage = "CP932";
constexpr const char* kUtf32 = "UTF-32LE";

// One iconv conversion descriptor.
class Converter {
public:
    Converter(const char* to, const char* from) : m_cd(iconv_open(to, from))
    {
        if (m_cd == reinterpret_cast<iconv_t>(-1))
            throw std::runtime_error(std::string("iconv cannot convert from ") + from + " to " + to);
    }
    ~Converter() { iconv_close(m_cd); }
    Converter(const Converter&) = delete;
    Converter& operator=(const Converter&) = delete;

    // Converts all of in into out. Returns the offset of the first input
    // byte that is invalid or cut off, or nothing when all of it converted.
    std::optional<std::size_t> Run(std::string_view in, SecureBytes& out)
    {
        out.assign(in.size() * 2 + 16, '\0');
        char* src = const_cast<char*>(in.data());  // iconv's prototype lacks const
        std::size_t srcLeft = in.size();
        std::size_t written = 0;
        while (srcLeft > 0) {
            char* dst = out.data() + written;
            std::size_t dstLeft = out.size() - written;
            const std::size_t rc = iconv(m_cd, &src, &srcLeft, &dst, &dstLeft);
            written = out.size() - dstLeft;
            if (rc != static_cast<std::size_t>(-1)) break;
            if (errno != E2BIG) {
                out.resize(written);
                return static_cast<std::size_t>(src - in.data());
            }
            out.resize(out.size() * 2);
        }
        out.resize(written);
        return std::nullopt;
    }

private:
    iconv_t m_cd;
};

char32_t ReadCodePoint(const SecureBytes& utf32, std::size_t index)
{
    char32_t c = 0;
    for (int b = 3; b >= 0; --b) c = (c << 8) | static_cast<unsigned char>(utf32[4 * index + b]);
    return c;
}

void WriteCodePoint(SecureBytes& utf32, std::size_t index, char32_t c)
{
    for (int b = 0; b < 4; ++b) utf32[4 * index + b] = static_cast<char>((c >> (8 * b)) & 0xFF);
}

std::size_t Utf8Length(char32_t c) { return c < 0x80 ? 1 : c < 0x800 ? 2 : c < 0x10000 ? 3 : 4; }

// The character that code page 932 holds for a JIS-style code point, or the
// code point itself.
char32_t ToMicrosoftForm(char32_t c)
{
    switch (c) {
    case 0x301C: return 0xFF5E;  // WAVE DASH -> FULLWIDTH TILDE, 0x8160
    case 0x2016: return 0x2225;  // DOUBLE VERTICAL LINE -> PARALLEL TO, 0x8161
    case 0x2212: return 0xFF0D;  // MINUS SIGN -> FULLWIDTH HYPHEN-MINUS, 0x817C
    case 0x2014: return 0x2015;  // EM DASH -> HORIZONTAL BAR, 0x815C
    case 0x00A2: return 0xFFE0;  // CENT SIGN -> FULLWIDTH CENT SIGN, 0x8191
    case 0x00A3: return 0xFFE1;  // POUND SIGN -> FULLWIDTH POUND SIGN, 0x8192
    case 0x00AC: return 0xFFE2;  // NOT SIGN -> FULLWIDTH NOT SIGN, 0x81CA
    default: return c;
    }
}

}  // namespace

Conversion Utf8ToCp932(std::string_view utf8)
{
    // Decoding to UTF-32 first tells invalid UTF-8 apart from characters
    // that code page 932 lacks, and gives the code point to name.
    SecureBytes utf32;
    if (const auto bad = Converter(kUtf32, "UTF-8").Run(utf8, utf32))
        return {{}, ConversionError{ConversionError::Kind::InvalidUtf8, *bad, 0}};

    const std::size_t count = utf32.size() / 4;
    const std::size_t first = count > 0 && ReadCodePoint(utf32, 0) == 0xFEFF ? 1 : 0;
    SecureBytes mapped(utf32.begin() + 4 * first, utf32.end());
    for (std::size_t i = first; i < count; ++i)
        WriteCodePoint(mapped, i - first, ToMicrosoftForm(ReadCodePoint(utf32, i)));

    Conversion result;
    if (const auto bad = Converter(kCodePage, kUtf32).Run(View(mapped), result.bytes)) {
        const std::size_t failed = first + *bad / 4;
        std::size_t offset = 0;
        for (std::size_t i = 0; i < failed; ++i) offset += Utf8Length(ReadCodePoint(utf32, i));
        return {{}, ConversionError{ConversionError::Kind::Unencodable, offset, ReadCodePoint(utf32, failed)}};
    }
    return result;
}

Conversion Cp932ToUtf8(std::string_view cp932)
{
    Conversion result;
    if (const auto bad = Converter("UTF-8", kCodePage).Run(cp932, result.bytes))
        return {{}, ConversionError{ConversionError::Kind::InvalidCp932, *bad, 0}};
    return result;
}
