/*
 * Checks conversion between UTF-8 and code page 932 with three tables of cases. The first holds
 * encodings that must succeed with exact bytes, the second decodings that must succeed with exact
 * text, and the third inputs in either direction that must fail with a given error kind and byte
 * offset. Each table feeds one parameterized test, and each test instance is named after its case.
 */
#include "code_page.h"

#include <gtest/gtest.h>
#include <string>

namespace {

// Copies the converted bytes into a std::string so that EXPECT_EQ can compare them with the
// expected literal.
std::string Bytes(const SecureBytes& bytes) { return {bytes.begin(), bytes.end()}; }

struct Encoded {
    const char* name;
    std::string utf8;
    std::string cp932;
};

// Lets gtest print a failing case by its name instead of its raw bytes.
void PrintTo(const Encoded& c, std::ostream* os) { *os << c.name; }

// Microsoft's table where it differs from JIS (0x8160, NEC row 13, IBM
// extensions), and the JIS-style code points that Windows writes as the
// same bytes.
const Encoded kEncoded[] = {
    {"Ascii", "Hello, world!\n", "Hello, world!\n"},
    {"Hiragana", "こんにちは", "\x82\xB1\x82\xF1\x82\xC9\x82\xBF\x82\xCD"},
    {"HalfwidthKatakana", "ｱｲ", "\xB1\xB2"},
    {"FullwidthTilde", "～", "\x81\x60"},
    {"NecCircledOne", "①", "\x87\x40"},
    {"IbmTaka", "髙", "\xFB\xFC"},
    {"WaveDash", "〜", "\x81\x60"},
    {"DoubleVerticalLine", "‖", "\x81\x61"},
    {"MinusSign", "−", "\x81\x7C"},
    {"EmDash", "—", "\x81\x5C"},
    {"CentSign", "¢", "\x81\x91"},
    {"PoundSign", "£", "\x81\x92"},
    {"NotSign", "¬", "\x81\xCA"},
    {"ByteOrderMarkDropped", "\xEF\xBB\xBF" "a", "a"},
    {"Empty", "", ""},
};

class Utf8ToCp932Test : public testing::TestWithParam<Encoded> {};

// An error stops the case here, before a byte comparison that would tell nothing.
TEST_P(Utf8ToCp932Test, EncodesWithMicrosoftTable)
{
    const Conversion conversion = Utf8ToCp932(GetParam().utf8);
    ASSERT_FALSE(conversion.error);
    EXPECT_EQ(Bytes(conversion.bytes), GetParam().cp932);
}

INSTANTIATE_TEST_SUITE_P(Cases, Utf8ToCp932Test, testing::ValuesIn(kEncoded),
                         [](const auto& info) { return std::string(info.param.name); });

struct Decoded {
    const char* name;
    std::string cp932;
    std::string utf8;
};

void PrintTo(const Decoded& c, std::ostream* os) { *os << c.name; }

// Decoding does not undo encoding. kEncoded sends both the wave dash and the fullwidth tilde to
// 0x81 0x60, and this table reads 0x81 0x60 back as the fullwidth tilde. Likewise the em dash
// encodes to 0x81 0x5C, which decodes to the horizontal bar.
const Decoded kDecoded[] = {
    {"FullwidthTilde", "\x81\x60", "～"},
    {"HorizontalBar", "\x81\x5C", "―"},
    {"NecCircledOne", "\x87\x40", "①"},
    {"IbmTaka", "\xFB\xFC", "髙"},
    {"MixedWithCrLf", "a\x82\xA0\r\n", "aあ\r\n"},
};

class Cp932ToUtf8Test : public testing::TestWithParam<Decoded> {};

TEST_P(Cp932ToUtf8Test, DecodesWithMicrosoftTable)
{
    const Conversion conversion = Cp932ToUtf8(GetParam().cp932);
    ASSERT_FALSE(conversion.error);
    EXPECT_EQ(Bytes(conversion.bytes), GetParam().utf8);
}

INSTANTIATE_TEST_SUITE_P(Cases, Cp932ToUtf8Test, testing::ValuesIn(kDecoded),
                         [](const auto& info) { return std::string(info.param.name); });

struct Failure {
    const char* name;
    bool fromUtf8;
    std::string input;
    ConversionError::Kind kind;
    std::size_t byteOffset;
    char32_t codePoint;  // checked for Unencodable only
};

void PrintTo(const Failure& c, std::ostream* os) { *os << c.name; }

// Each offset points at the first byte of the offending character or sequence. After "ab\n" the
// emoji starts at 3, and a cut-off sequence is reported at its lead byte, 0. The dropped byte
// order mark still counts its three bytes, so the euro sign after "x" is at 4.
const Failure kFailures[] = {
    {"Emoji", true, "ab\n😀", ConversionError::Kind::Unencodable, 3, 0x1F600},
    // Offsets count the user's bytes: ¢ is two bytes even though it is
    // converted through a three-byte substitute.
    {"AfterSubstitutedCharacter", true, "¢é", ConversionError::Kind::Unencodable, 2, 0xE9},
    {"AfterByteOrderMark", true, "\xEF\xBB\xBF" "x€", ConversionError::Kind::Unencodable, 4, 0x20AC},
    {"StrayContinuationByte", true, "ok\x80", ConversionError::Kind::InvalidUtf8, 2, 0},
    {"Latin1Byte", true, "caf\xE9", ConversionError::Kind::InvalidUtf8, 3, 0},
    {"OverlongSlash", true, "\xC0\xAF", ConversionError::Kind::InvalidUtf8, 0, 0},
    {"Surrogate", true, "a\xED\xA0\x80", ConversionError::Kind::InvalidUtf8, 1, 0},
    {"CutOffSequence", true, "\xE3\x81", ConversionError::Kind::InvalidUtf8, 0, 0},
    {"UnassignedSingleByte", false, "ab\xFF", ConversionError::Kind::InvalidCp932, 2, 0},
    {"BadTrailByte", false, "\x82\x20", ConversionError::Kind::InvalidCp932, 0, 0},
    {"CutOffLeadByte", false, "a\x82", ConversionError::Kind::InvalidCp932, 1, 0},
};

class ConversionFailureTest : public testing::TestWithParam<Failure> {};

TEST_P(ConversionFailureTest, ReportsKindAndPlace)
{
    const Failure& c = GetParam();
    // fromUtf8 picks the direction, so one table covers both converters.
    const Conversion conversion = c.fromUtf8 ? Utf8ToCp932(c.input) : Cp932ToUtf8(c.input);
    ASSERT_TRUE(conversion.error);
    EXPECT_EQ(conversion.error->kind, c.kind);
    EXPECT_EQ(conversion.error->byteOffset, c.byteOffset);
    // The code point is compared only for Unencodable cases; the other kinds carry 0 in the table.
    if (c.kind == ConversionError::Kind::Unencodable) {
        EXPECT_EQ(conversion.error->codePoint, c.codePoint);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, ConversionFailureTest, testing::ValuesIn(kFailures),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
