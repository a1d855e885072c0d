#include "text_file_reading.h"

#include <gtest/gtest.h>
#include <string>

namespace exchange = qavlin::exchange;

namespace {

std::string Bytes(const exchange::SecureBytes& bytes) { return {bytes.begin(), bytes.end()}; }

struct FileCase {
    const char* name;
    std::string file;  // the bytes on disk
    std::string box;   // the text an edit box shows (UTF-8, LF)
};

void PrintTo(const FileCase& c, std::ostream* os) { *os << c.name; }

const FileCase kFiles[] = {
    {"Empty", "", ""},
    {"AsciiGetsAFinalLineBreak", "a\r\nb", "a\nb\n"},
    {"EveryLineBreakKind", "a\nb\r\nc\rd\n", "a\nb\nc\nd\n"},
    {"ControlZEndsTheFile", "abc\x1A" "def", "abc\n"},
    // 「日本」 in code page 932, which is not valid UTF-8.
    {"ShiftJis", "\x93\xFA\x96\x7B\r\n", "日本\n"},
    // Microsoft's table: 0x8160 is U+FF5E, 0xFBFC is 髙 (an IBM extension).
    {"MicrosoftsTable", "\x81\x60\xFB\xFC", "～髙\n"},
    {"Utf8WithKanji", "日本語", "日本語\n"},
    {"Utf8ByteOrderMarkDropped", "\xEF\xBB\xBF" "é", "é\n"},
    // ﾃｨ in code page 932 is C3 A8, also UTF-8 for è: without a byte-order
    // mark or a longer character it is read as code page 932.
    {"BothButOnlyTwoByteUtf8", "\xC3\xA8", "ﾃｨ\n"},
    {"Utf16LittleEndian", std::string("\xFF\xFE\xE5\x65\x2C\x67\n\x00", 8), "日本\n"},
    {"Utf16BigEndianSurrogatePair", std::string("\xFE\xFF\xD8\x3D\xDE\x00", 6), "😀\n"},
    {"Utf16OddByteShown", std::string("\xFF\xFE\x41\x00\x42", 5), "A\xEF\xBF\xBD\n"},
    // Neither valid code page 932 nor UTF-8: each bad byte shows as U+FFFD
    // and the rest of the line survives.
    {"DamagedShiftJis", "\x93\xFA\xFF\x96\x7B", "日\xEF\xBF\xBD本\n"},
    {"NulShown", std::string("a\0b", 3), "a\xEF\xBF\xBD" "b\n"},
};

class DecodeTextFileTest : public testing::TestWithParam<FileCase> {};

TEST_P(DecodeTextFileTest, ReadsAsAWindowsTextFileInItsLikelyEncoding)
{
    EXPECT_EQ(Bytes(exchange::DecodeTextFile(GetParam().file)), GetParam().box);
}

INSTANTIATE_TEST_SUITE_P(Files, DecodeTextFileTest, testing::ValuesIn(kFiles),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ShowCp932Text, ShowsADecryptedTextWithLfAndMarksBadBytes)
{
    EXPECT_EQ(Bytes(exchange::ShowCp932Text("\x93\xFA\r\n\x96\x7B")), "日\n本");
    EXPECT_EQ(Bytes(exchange::ShowCp932Text("a\x80" "b\r\n")), "a\xEF\xBF\xBD" "b\n");
    EXPECT_EQ(Bytes(exchange::ShowCp932Text("")), "");
}

}  // namespace
