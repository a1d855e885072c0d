// The committed code-page-932 table against glibc's iconv CP932, the
// mapping it was generated from: every code point one way, every single
// byte and every two-byte sequence the other.
#include <gtest/gtest.h>

#include <cerrno>
#include <iconv.h>
#include <optional>
#include <string>

#include "code_page_932.h"

namespace exchange = qavlin::exchange;

namespace {

class Iconv {
public:
    Iconv(const char* to, const char* from) : m_cd(iconv_open(to, from)) {}
    ~Iconv()
    {
        if (Valid()) iconv_close(m_cd);
    }
    Iconv(const Iconv&) = delete;
    Iconv& operator=(const Iconv&) = delete;
    bool Valid() const { return m_cd != reinterpret_cast<iconv_t>(-1); }

    // All of in converted, or nothing when any of it does not convert.
    std::optional<std::string> Convert(std::string in)
    {
        iconv(m_cd, nullptr, nullptr, nullptr, nullptr);
        char out[32];
        char* src = in.data();
        std::size_t srcLeft = in.size();
        char* dst = out;
        std::size_t dstLeft = sizeof out;
        if (iconv(m_cd, &src, &srcLeft, &dst, &dstLeft) == static_cast<std::size_t>(-1) || srcLeft != 0)
            return std::nullopt;
        if (iconv(m_cd, nullptr, nullptr, &dst, &dstLeft) == static_cast<std::size_t>(-1)) return std::nullopt;
        return std::string(out, dst);
    }

private:
    iconv_t m_cd;
};

std::string Utf32(char32_t c)
{
    std::string bytes(4, '\0');
    for (int i = 0; i < 4; ++i) bytes[i] = static_cast<char>((c >> (8 * i)) & 0xFF);
    return bytes;
}

std::optional<std::string> ByTable(char32_t c)
{
    const std::optional<unsigned> code = exchange::EncodeCharacter(c);
    if (!code) return std::nullopt;
    std::string bytes;
    if (*code > 0xFF) bytes += static_cast<char>(*code >> 8);
    bytes += static_cast<char>(*code & 0xFF);
    return bytes;
}

TEST(Cp932TableTest, EncodesEveryCodePointAsGlibcDoes)
{
    Iconv glibc("CP932", "UTF-32LE");
    ASSERT_TRUE(glibc.Valid());
    std::size_t encodable = 0;
    for (char32_t c = 0; c <= 0x10FFFF; ++c) {
        if (c >= 0xD800 && c <= 0xDFFF) continue;
        std::optional<std::string> expected = glibc.Convert(Utf32(c));
        // glibc skips the tag characters without a trace; the table refuses
        // them, as it refuses every character the code page lacks.
        if (expected && expected->empty()) expected.reset();
        ASSERT_EQ(ByTable(c), expected) << "U+" << std::hex << static_cast<unsigned>(c);
        encodable += expected.has_value();
    }
    // ASCII, half-width katakana, JIS X 0208 with the NEC and IBM rows.
    EXPECT_GT(encodable, 7000u);
}

void ExpectSameDecoding(Iconv& glibc, const std::string& bytes, std::optional<std::string>& expected)
{
    expected = glibc.Convert(bytes);
    const exchange::Conversion actual = exchange::Cp932ToUtf8(bytes);
    ASSERT_EQ(actual.error.has_value(), !expected.has_value()) << testing::PrintToString(bytes);
    if (expected) {
        ASSERT_EQ(std::string(actual.bytes.begin(), actual.bytes.end()), *expected) << testing::PrintToString(bytes);
    }
}

TEST(Cp932TableTest, DecodesEverySingleByteAndEveryBytePairAsGlibcDoes)
{
    Iconv glibc("UTF-8", "CP932");
    ASSERT_TRUE(glibc.Valid());
    bool single[256];
    std::optional<std::string> expected;
    for (unsigned first = 0; first < 256; ++first) {
        ASSERT_NO_FATAL_FAILURE(ExpectSameDecoding(glibc, std::string(1, static_cast<char>(first)), expected));
        single[first] = expected.has_value();
    }
    std::size_t doubleByteCodes = 0;
    for (unsigned first = 0; first < 256; ++first) {
        for (unsigned second = 0; second < 256; ++second) {
            const std::string pair{static_cast<char>(first), static_cast<char>(second)};
            ASSERT_NO_FATAL_FAILURE(ExpectSameDecoding(glibc, pair, expected));
            doubleByteCodes += expected && !single[first];
        }
    }
    // JIS X 0208 with the NEC and IBM rows, and the user-defined area.
    EXPECT_GT(doubleByteCodes, 7000u);
}

}  // namespace
