/*
 * Checks that ToCrLf turns every line-break form into CR LF, and that CrLfToLf turns CR LF back
 * into LF. Each row gives an input, its exchanged form and the form shown again, and both
 * functions are run on the same row.
 */
#include "line_breaks.h"

#include <gtest/gtest.h>
#include <string>

namespace exchange = qavlin::exchange;

namespace {

std::string Bytes(const exchange::SecureBytes& bytes) { return {bytes.begin(), bytes.end()}; }

struct LineBreakCase {
    const char* name;
    std::string given;      // as a file or a terminal may hold it
    std::string exchanged;  // CR LF only
    std::string shown;      // as this platform writes it back
};

void PrintTo(const LineBreakCase& c, std::ostream* os) { *os << c.name; }

// A lone CR counts as a break, and so does a CR just before a CR LF. For CrBeforeCrLf, "a\r\r\nb"
// becomes two CR LF pairs, and LF then CR in LfCr is likewise two breaks, not one.
const LineBreakCase kCases[] = {
    {"NoBreak", "abc", "abc", "abc"},
    {"LineFeeds", "a\nb\n", "a\r\nb\r\n", "a\nb\n"},
    {"LeadingAndDoubled", "\n\nx", "\r\n\r\nx", "\n\nx"},
    {"ExistingCrLfNotDoubled", "a\r\nb\n", "a\r\nb\r\n", "a\nb\n"},
    {"LoneCarriageReturns", "a\rb\r", "a\r\nb\r\n", "a\nb\n"},
    {"CrBeforeCrLf", "a\r\r\nb", "a\r\n\r\nb", "a\n\nb"},
    {"LfCr", "a\n\rb", "a\r\n\r\nb", "a\n\nb"},
    {"Empty", "", "", ""},
};

class LineBreaksTest : public testing::TestWithParam<LineBreakCase> {};

TEST_P(LineBreaksTest, BecomeCrLfOnTheWayInAndLfOnTheWayOut)
{
    EXPECT_EQ(Bytes(exchange::ToCrLf(GetParam().given)), GetParam().exchanged);
    // Runs on the exchanged column rather than the given one, so it sees only CR LF breaks.
    EXPECT_EQ(Bytes(exchange::CrLfToLf(GetParam().exchanged)), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(Cases, LineBreaksTest, testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
