// The decimal text of CLargeInt: edge cases and the texts whose handling is
// chosen here (characters other than digits, texts beyond the capacity).
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "largeint/large_int.h"

namespace {

struct TextCase {
    std::string text;
    int sign;
    std::vector<int> digits;
    std::string formatted;
};

std::vector<int> DigitsOf(const CLargeInt& x)
{
    std::vector<int> d;
    for (int i = 0; i < x.GetLength(); ++i) d.push_back(x.GetDigit(i));
    return d;
}

TEST(LargeIntText, EdgeCasesAndChosenCases)
{
    const std::vector<TextCase> cases = {
        // Plain digit texts
        {"0", 0, {}, "0"},
        {"", 0, {}, "0"},
        {"0000", 0, {}, "0"},
        {"10000", 1, {0, 1}, "10000"},
        {"000123", 1, {123}, "123"},
        {"-1234567", -1, {4567, 123}, "-1234567"},
        {"100000000", 1, {0, 0, 1}, "100000000"},
        {"100010001", 1, {1, 1, 1}, "100010001"},
        {"99990000", 1, {0, 9999}, "99990000"},
        // Chosen here: an optional leading '-', then digits up to the first
        // other character.
        {"-0", 0, {}, "0"},
        {"-", 0, {}, "0"},
        {"-000", 0, {}, "0"},
        {"-00012", -1, {12}, "-12"},
        {"12abc", 1, {12}, "12"},
        {"123 456", 1, {123}, "123"},
        {"+5", 0, {}, "0"},
        {" 5", 0, {}, "0"},
        {"abc", 0, {}, "0"},
        {"--5", 0, {}, "0"},
        {"5-", 1, {5}, "5"},
        {"12\n", 1, {12}, "12"},
        {"\xff" "9", 0, {}, "0"},
    };
    for (const TextCase& c : cases) {
        const CLargeInt x(c.text.c_str());
        EXPECT_EQ(x.GetSign(), c.sign) << c.text;
        EXPECT_EQ(DigitsOf(x), c.digits) << c.text;
        EXPECT_STREQ(x.GetText(), c.formatted.c_str()) << c.text;
        char buffer[kLargeIntFormatSize];
        x.Format(buffer);
        EXPECT_STREQ(buffer, c.formatted.c_str()) << c.text;
        for (int i = x.GetLength(); i < kLargeIntMaxDigits; ++i) ASSERT_EQ(x.GetDigit(i), 0);
    }
    const CLargeInt fromNull(static_cast<const char*>(nullptr));
    EXPECT_EQ(fromNull.GetSign(), 0);
    EXPECT_EQ(fromNull.GetLength(), 0);
}

TEST(LargeIntText, InnerZeroDigitsAreWrittenAsFourZeros)
{
    EXPECT_STREQ(CLargeInt("1000000000001").GetText(), "1000000000001");
    EXPECT_STREQ(CLargeInt("-90000000").GetText(), "-90000000");
    EXPECT_STREQ(CLargeInt(10000).GetText(), "10000");
}

TEST(LargeIntText, CapacityBoundary)
{
    const std::string max(1640, '9');
    const CLargeInt x(max.c_str());
    EXPECT_EQ(x.GetLength(), 410);
    EXPECT_EQ(std::string(x.GetText()), max);
    const CLargeInt negative(("-" + max).c_str());
    EXPECT_EQ(std::string(negative.GetText()), "-" + max);
    EXPECT_EQ(std::string(negative.GetText()).size(), 1641u);  // the longest text

    // Leading zeros never count against the capacity.
    const CLargeInt padded((std::string(5000, '0') + max).c_str());
    EXPECT_TRUE(padded == x);

    // 1641 significant digits: marker -3 with the text's sign.
    const CLargeInt over(("1" + std::string(1640, '0')).c_str());
    EXPECT_EQ(over.GetLength(), kProductOverflowMarker);
    EXPECT_EQ(over.GetSign(), 1);
    const CLargeInt overNegative(("-" + std::string(3000, '7')).c_str());
    EXPECT_EQ(overNegative.GetLength(), kProductOverflowMarker);
    EXPECT_EQ(overNegative.GetSign(), -1);
    for (int i = 0; i < kLargeIntMaxDigits; ++i) ASSERT_EQ(overNegative.GetDigit(i), 0);
}

// A text that starts at the first byte of its buffer, in a block of exactly
// its size, for digit counts with every remainder modulo 4: the short top
// group must be read from the buffer's first bytes, and nothing before or
// after the buffer (AddressSanitizer watches the block's edges).
TEST(LargeIntText, TextAtTheStartOfItsBufferIsGroupedWithinIt)
{
    for (int n : {1, 2, 3, 4, 5, 6, 7, 8, 9, 1637, 1638, 1639, 1640}) {
        std::string digits;
        for (int i = 0; i < n; ++i) digits += static_cast<char>('1' + i % 9);
        const auto buffer = std::make_unique<char[]>(static_cast<std::size_t>(n) + 1);
        digits.copy(buffer.get(), digits.size());
        buffer[static_cast<std::size_t>(n)] = 0;
        const CLargeInt x(buffer.get());
        std::vector<int> expected;
        for (int end = n; end > 0; end -= 4) {
            const int start = end >= 4 ? end - 4 : 0;
            expected.push_back(std::stoi(digits.substr(static_cast<std::size_t>(start), static_cast<std::size_t>(end - start))));
        }
        EXPECT_EQ(DigitsOf(x), expected) << n;
        EXPECT_EQ(std::string(x.GetText()), digits) << n;
    }
}

TEST(LargeIntText, GetTextRoundTripsEveryIntPattern)
{
    for (int e = 0; e < 10; ++e) {
        long long p = 1;
        for (int i = 0; i < e; ++i) p *= 10;
        for (long long v : {p - 1, p, p + 1, -p, -(p - 1)}) {
            if (v > 2147483647LL || v < -2147483648LL) continue;
            const CLargeInt x(static_cast<int>(v));
            EXPECT_EQ(std::string(x.GetText()), std::to_string(v));
            EXPECT_TRUE(CLargeInt(x.GetText()) == x);
        }
    }
}

}  // namespace
