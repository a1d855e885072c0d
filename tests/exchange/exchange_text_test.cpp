#include "exchange_text.h"

#include <gtest/gtest.h>
#include <string>

namespace exchange = qavlin::exchange;

namespace {

using exchange::ConversionError;

std::string Bytes(const exchange::SecureBytes& bytes) { return {bytes.begin(), bytes.end()}; }

// A text reaches the library converted and with CR LF line breaks, and
// comes back with LF; a password keeps its bytes, line breaks included.
TEST(ExchangeTextTest, TextsAndPasswordsTakeTheirExchangedForm)
{
    const exchange::Conversion in = exchange::ToExchangeText("〜あ\rb\n");
    ASSERT_FALSE(in.error);
    EXPECT_EQ(Bytes(in.bytes), "\x81\x60\x82\xA0\r\nb\r\n");

    const exchange::Conversion out = exchange::FromExchangeText(Bytes(in.bytes));
    ASSERT_FALSE(out.error);
    EXPECT_EQ(Bytes(out.bytes), "～あ\nb\n");

    const exchange::Conversion password = exchange::ToExchangePassword("あ\n");
    ASSERT_FALSE(password.error);
    EXPECT_EQ(Bytes(password.bytes), "\x82\xA0\n");
}

struct ZeroCase {
    const char* name;
    bool password;
    std::string input;
    std::size_t line;
    std::size_t column;
};

void PrintTo(const ZeroCase& c, std::ostream* os) { *os << c.name; }

// The library reads up to the first zero byte: a text or password holding
// one would be cut short without a word.
const ZeroCase kZeroCases[] = {
    {"TextSecondLine", false, std::string("ab\nあ\0c", 9), 2, 2},
    {"PasswordStart", true, std::string("\0pw", 3), 1, 1},
};

class ZeroByteTest : public testing::TestWithParam<ZeroCase> {};

TEST_P(ZeroByteTest, IsRefusedWithItsPlace)
{
    const ZeroCase& c = GetParam();
    const exchange::Conversion conversion =
        c.password ? exchange::ToExchangePassword(c.input) : exchange::ToExchangeText(c.input);
    ASSERT_TRUE(conversion.error);
    EXPECT_EQ(conversion.error->kind, ConversionError::Kind::ZeroByte);
    EXPECT_EQ(conversion.error->position.line, c.line);
    EXPECT_EQ(conversion.error->position.column, c.column);
}

INSTANTIATE_TEST_SUITE_P(Cases, ZeroByteTest, testing::ValuesIn(kZeroCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
