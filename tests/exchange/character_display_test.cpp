#include "character_display.h"

#include <gtest/gtest.h>
#include <string>

namespace exchange = qavlin::exchange;

namespace {

struct DisplayCase {
    const char* name;
    char32_t c;
    std::string shown;
};

void PrintTo(const DisplayCase& c, std::ostream* os) { *os << c.name; }

// A message shows a character beside its code only where a reader can see
// it and it cannot merge with the text around it or act on the terminal.
const DisplayCase kCases[] = {
    {"Emoji", 0x1F600, "U+1F600 (😀)"},
    {"LatinLetter", 0xE9, "U+00E9 (é)"},
    {"Euro", 0x20AC, "U+20AC (€)"},
    {"CombiningAcute", 0x0301, "U+0301"},
    {"ZeroWidthSpace", 0x200B, "U+200B"},
    {"RightToLeftOverride", 0x202E, "U+202E"},
    {"Escape", 0x1B, "U+001B"},
    {"C1Control", 0x9B, "U+009B"},
    {"NoBreakSpace", 0xA0, "U+00A0"},
    {"VariationSelector", 0xFE0F, "U+FE0F"},
    {"PrivateUse", 0xE000, "U+E000"},
    {"TagCharacter", 0xE0041, "U+E0041"},
};

class CharacterDisplayTest : public testing::TestWithParam<DisplayCase> {};

TEST_P(CharacterDisplayTest, ShowsOnlyVisibleCharacters)
{
    EXPECT_EQ(exchange::DescribeCharacter(GetParam().c), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(Cases, CharacterDisplayTest, testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
