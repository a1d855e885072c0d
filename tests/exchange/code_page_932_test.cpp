/*
 * Checks the UTF-8 and code page 932 conversions against three parameterised tables: texts that
 * must encode, byte strings that must decode, and inputs that must fail. Encoding and decoding are
 * not inverses, because several characters encode to the bytes of another. For example, WaveDash
 * and FullwidthTilde both encode to 0x81 0x60, and decoding gives back only the fullwidth form.
 * Each failure row runs in one direction and checks the error's kind, byte offset, line, character
 * column and code point, and that no bytes came back.
 */
#include "code_page_932.h"

#include <gtest/gtest.h>
#include <string>

namespace exchange = qavlin::exchange;

namespace {

using exchange::Conversion;
using exchange::ConversionError;

// Copies the converted bytes into a std::string so gtest can compare them and print a mismatch.
std::string Bytes(const exchange::SecureBytes& bytes) { return {bytes.begin(), bytes.end()}; }

// One encoding row: the UTF-8 input and the exact code page 932 bytes it must become.
struct Encoded {
    const char* name;
    std::string utf8;
    std::string cp932;
};

// Lets gtest print a row by its name rather than dumping the struct's bytes.
void PrintTo(const Encoded& c, std::ostream* os) { *os << c.name; }

// Microsoft's table where it differs from JIS (0x8160, NEC row 13, IBM
// extensions), and the characters that Windows writes as another one.
const Encoded kEncoded[] = {
    {"Ascii", "Hello, world!\n", "Hello, world!\n"},
    {"Hiragana", "こんにちは", "\x82\xB1\x82\xF1\x82\xC9\x82\xBF\x82\xCD"},
    {"HalfwidthKatakana", "ｱｲ", "\xB1\xB2"},
    {"FullwidthTilde", "～", "\x81\x60"},
    {"NecCircledOne", "①", "\x87\x40"},
    {"IbmTaka", "髙", "\xFB\xFC"},
    {"IbmRomanNumeralPreferredOverNec", "ⅰ", "\xFA\x40"},
    {"WaveDash", "〜", "\x81\x60"},
    {"DoubleVerticalLine", "‖", "\x81\x61"},
    {"MinusSign", "−", "\x81\x7C"},
    {"EmDash", "—", "\x81\x5C"},
    {"CentSign", "¢", "\x81\x91"},
    {"PoundSign", "£", "\x81\x92"},
    {"NotSign", "¬", "\x81\xCA"},
    {"YenSign", "¥", "\x5C"},
    {"Overline", "‾", "\x7E"},
    {"ByteOrderMarkDropped", "\xEF\xBB\xBF" "a", "a"},
    {"Empty", "", ""},
};

class Utf8ToCp932Test : public testing::TestWithParam<Encoded> {};

TEST_P(Utf8ToCp932Test, EncodesWithMicrosoftTable)
{
    const Conversion conversion = exchange::Utf8ToCp932(GetParam().utf8);
    // Stops the case on an error, so the byte comparison below never runs on a failed conversion.
    ASSERT_FALSE(conversion.error);
    EXPECT_EQ(Bytes(conversion.bytes), GetParam().cp932);
}

// The lambda turns each row's name into the test's suffix, so names must be unique and valid
// identifiers.
INSTANTIATE_TEST_SUITE_P(Cases, Utf8ToCp932Test, testing::ValuesIn(kEncoded),
                         [](const auto& info) { return std::string(info.param.name); });

// One decoding row, the reverse direction. It needs its own table because many bytes in kEncoded
// decode to a different character than the one that produced them.
struct Decoded {
    const char* name;
    std::string cp932;
    std::string utf8;
};

void PrintTo(const Decoded& c, std::ostream* os) { *os << c.name; }

// What comes back: the characters code page 932 holds, never the JIS-style
// forms or ¥ and ‾ that were written as them.
const Decoded kDecoded[] = {
    {"FullwidthTilde", "\x81\x60", "～"},
    {"ParallelTo", "\x81\x61", "∥"},
    {"FullwidthHyphenMinus", "\x81\x7C", "－"},
    {"HorizontalBar", "\x81\x5C", "―"},
    {"FullwidthCentPoundNot", "\x81\x91\x81\x92\x81\xCA", "￠￡￢"},
    {"BackslashAndTilde", "\x5C\x7E", "\\~"},
    {"NecCircledOne", "\x87\x40", "①"},
    {"NecSelectedIbmDuplicate", "\xED\x40", "纊"},
    {"IbmTaka", "\xFB\xFC", "髙"},
    {"UserDefinedArea", "\xF0\x40", "\xEE\x80\x80"},
    {"MixedWithCrLf", "a\x82\xA0\r\n", "aあ\r\n"},
};

class Cp932ToUtf8Test : public testing::TestWithParam<Decoded> {};

TEST_P(Cp932ToUtf8Test, DecodesWithMicrosoftTable)
{
    const Conversion conversion = exchange::Cp932ToUtf8(GetParam().cp932);
    ASSERT_FALSE(conversion.error);
    EXPECT_EQ(Bytes(conversion.bytes), GetParam().utf8);
}

INSTANTIATE_TEST_SUITE_P(Cases, Cp932ToUtf8Test, testing::ValuesIn(kDecoded),
                         [](const auto& info) { return std::string(info.param.name); });

// One refused input. byteOffset is where the offending character starts. Line and column count
// from 1, and a lone CR, LF or CR LF each ends a line. codePoint is 0 for the invalid-byte kinds.
struct Failure {
    const char* name;
    bool fromUtf8;
    std::string input;
    ConversionError::Kind kind;
    std::size_t byteOffset;
    std::size_t line;
    std::size_t column;  // in characters
    char32_t codePoint;
};

void PrintTo(const Failure& c, std::ostream* os) { *os << c.name; }

const Failure kFailures[] = {
    {"Emoji", true, "ab\n😀", ConversionError::Kind::Unencodable, 3, 2, 1, 0x1F600},
    // Columns count characters, not bytes: あい is six bytes, two columns.
    {"AfterWideCharacters", true, "x\nあいé", ConversionError::Kind::Unencodable, 8, 2, 3, 0xE9},
    {"AfterCrLfAndLoneCr", true, "a\r\nb\rcd€", ConversionError::Kind::Unencodable, 7, 3, 3, 0x20AC},
    {"CombiningAccent", true, "e\xCC\x81", ConversionError::Kind::Unencodable, 1, 1, 2, 0x0301},
    {"ZeroWidthSpace", true, "a\xE2\x80\x8B", ConversionError::Kind::Unencodable, 1, 1, 2, 0x200B},
    {"AfterByteOrderMark", true, "\xEF\xBB\xBF" "x€", ConversionError::Kind::Unencodable, 4, 1, 2, 0x20AC},
    {"StrayContinuationByte", true, "ok\x80", ConversionError::Kind::InvalidUtf8, 2, 1, 3, 0},
    {"Latin1Byte", true, "caf\xE9", ConversionError::Kind::InvalidUtf8, 3, 1, 4, 0},
    {"OverlongSlash", true, "\xC0\xAF", ConversionError::Kind::InvalidUtf8, 0, 1, 1, 0},
    {"Surrogate", true, "a\xED\xA0\x80", ConversionError::Kind::InvalidUtf8, 1, 1, 2, 0},
    {"AboveUnicode", true, "\xF4\x90\x80\x80", ConversionError::Kind::InvalidUtf8, 0, 1, 1, 0},
    {"CutOffSequence", true, "\xE3\x81", ConversionError::Kind::InvalidUtf8, 0, 1, 1, 0},
    {"UnassignedSingleByte", false, "ab\xFF", ConversionError::Kind::InvalidCp932, 2, 1, 3, 0},
    {"BadTrailByte", false, "\x82\xA0\r\n\x82\x20", ConversionError::Kind::InvalidCp932, 4, 2, 1, 0},
    {"CutOffLeadByte", false, "\x82\xA0\x82", ConversionError::Kind::InvalidCp932, 2, 1, 2, 0},
};

class ConversionFailureTest : public testing::TestWithParam<Failure> {};

TEST_P(ConversionFailureTest, ReportsKindPlaceAndCharacter)
{
    const Failure& c = GetParam();
    // fromUtf8 picks the direction, so one table covers encoding and decoding failures.
    const Conversion conversion = c.fromUtf8 ? exchange::Utf8ToCp932(c.input) : exchange::Cp932ToUtf8(c.input);
    ASSERT_TRUE(conversion.error);
    // A failed conversion must hand back no partial output.
    EXPECT_TRUE(conversion.bytes.empty());
    EXPECT_EQ(conversion.error->kind, c.kind);
    EXPECT_EQ(conversion.error->byteOffset, c.byteOffset);
    EXPECT_EQ(conversion.error->position.line, c.line);
    EXPECT_EQ(conversion.error->position.column, c.column);
    EXPECT_EQ(conversion.error->codePoint, c.codePoint);
}

INSTANTIATE_TEST_SUITE_P(Cases, ConversionFailureTest, testing::ValuesIn(kFailures),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
