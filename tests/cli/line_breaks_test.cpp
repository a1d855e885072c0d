/*
 * Checks that LfToCrLf and CrLfToLf turn each table case into the other form, and that LfToCrLf
 * leaves an existing CRLF as it is.
 */
#include "line_breaks.h"

#include <gtest/gtest.h>
#include <string>

namespace {

struct LineBreakCase {
    const char* name;
    std::string lf;    // as on this platform
    std::string crlf;  // as exchanged
};

void PrintTo(const LineBreakCase& c, std::ostream* os) { *os << c.name; }

// Each case must round-trip both ways, so a lone CR stays unchanged in both forms.
const LineBreakCase kCases[] = {
    {"NoBreak", "abc", "abc"},
    {"Breaks", "a\nb\n", "a\r\nb\r\n"},
    {"LeadingAndDoubled", "\n\nx", "\r\n\r\nx"},
    {"LoneCarriageReturnKept", "a\rb", "a\rb"},
    {"Empty", "", ""},
};

class LineBreaksTest : public testing::TestWithParam<LineBreakCase> {};

TEST_P(LineBreaksTest, ConvertsBothWays)
{
    const SecureBytes crlf = LfToCrLf(GetParam().lf);
    EXPECT_EQ(std::string(crlf.begin(), crlf.end()), GetParam().crlf);
    const SecureBytes lf = CrLfToLf(GetParam().crlf);
    EXPECT_EQ(std::string(lf.begin(), lf.end()), GetParam().lf);
}

INSTANTIATE_TEST_SUITE_P(Cases, LineBreaksTest, testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(LineBreaksTest, ExistingCrLfIsNotDoubled)
{
    // Only the bare LF gains a CR. This input cannot go in the table, because CrLfToLf would not
    // give it back.
    const SecureBytes crlf = LfToCrLf("a\r\nb\n");
    EXPECT_EQ(std::string(crlf.begin(), crlf.end()), "a\r\nb\r\n");
}

}  // namespace
