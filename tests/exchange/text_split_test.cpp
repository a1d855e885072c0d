/*
 * Checks that SplitText cuts code page 932 text into views no longer than the limit. A cut goes at
 * the last CR LF that fits, and otherwise at the limit. It never falls inside a two-byte character
 * or between CR and LF.
 */
#include "text_split.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace exchange = qavlin::exchange;

namespace {

struct SplitCase {
    const char* name;
    std::string text;
    std::size_t limit;
    std::vector<std::string> pieces;
};

void PrintTo(const SplitCase& c, std::ostream* os) { *os << c.name; }

// kA is a two-byte character, used to test cuts near double-byte boundaries.
const std::string kA = "\x82\xA0";  // あ in code page 932

// For NeverInsideDoubleByte, limit 4 would end the first piece in the middle of the second
// character, so it stops at 3 bytes. For TrailByteLooksLikeLead, limit 3 gives 2-byte pieces. The
// lead and trail bytes of the middle character can only be told apart by reading from the start.
const SplitCase kCases[] = {
    {"FitsWhole", "ab\r\ncd", 6, {"ab\r\ncd"}},
    {"Empty", "", 5, {""}},
    {"AtLastLineBreakThatFits", "ab\r\ncd\r\nefgh", 9, {"ab\r\ncd\r\n", "efgh"}},
    {"LongLineCutAtLimit", "abcdefg", 3, {"abc", "def", "g"}},
    {"NeverInsideDoubleByte", "a" + kA + kA, 4, {"a" + kA, kA}},
    {"TrailByteLooksLikeLead", kA + "\x82\x82" + "\x82\xA0", 3, {kA, "\x82\x82", kA}},
    {"NeverBetweenCrAndLf", "abc\r\nd", 4, {"abc", "\r\nd"}},
    {"LineBreakFirst", "\r\nabcdef", 4, {"\r\n", "abcd", "ef"}},
};

class TextSplitTest : public testing::TestWithParam<SplitCase> {};

TEST_P(TextSplitTest, CutsAtLineBreaksAndWholeCharacters)
{
    const SplitCase& c = GetParam();
    // The pieces are string_views into c.text, which outlives them here.
    const std::vector<std::string_view> pieces = exchange::SplitText(c.text, c.limit);
    EXPECT_EQ(std::vector<std::string>(pieces.begin(), pieces.end()), c.pieces);
}

INSTANTIATE_TEST_SUITE_P(Cases, TextSplitTest, testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// A long Japanese text with lines of every length: every piece within the
// limit, and the pieces joined give the text back byte for byte.
TEST(TextSplitTest, PiecesJoinToTheText)
{
    std::string text;
    // Line lengths cycle through 0 to 96 characters until the text reaches 50000 bytes, so cuts
    // land in every kind of spot.
    for (int line = 0; text.size() < 50000; ++line) {
        // Every third position is 'x' and the rest are the two-byte kA, so lines mix one- and
        // two-byte characters.
        for (int i = 0; i < line % 97; ++i) text += i % 3 ? kA : "x";
        text += "\r\n";
    }
    const std::vector<std::string_view> pieces = exchange::SplitText(text, 7127);
    std::string joined;
    for (std::string_view piece : pieces) {
        EXPECT_LE(piece.size(), 7127u);
        EXPECT_TRUE(piece.ends_with("\r\n") || &piece == &pieces.back());
        joined += piece;
    }
    EXPECT_EQ(joined, text);
    EXPECT_GE(pieces.size(), 8u);
}

}  // namespace
