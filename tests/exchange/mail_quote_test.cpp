#include "mail_quote.h"

#include <gtest/gtest.h>
#include <string>

#include "library_blocks.h"

namespace exchange = qavlin::exchange;

namespace {

// Puts prefix before every line of text, as a mail program quotes a reply;
// empty lines get the prefix without its trailing blanks, as many do.
std::string Quoted(const std::string& text, const std::string& prefix)
{
    std::string bare = prefix;
    while (!bare.empty() && bare.back() == ' ') bare.pop_back();
    std::string out;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        end = end == std::string::npos ? text.size() : end + 1;
        const std::string line = text.substr(start, end - start);
        out += (line == "\r\n" || line == "\n" ? bare : prefix) + line;
        start = end;
    }
    return out;
}

struct QuoteCase {
    const char* name;
    std::string prefix;
};

void PrintTo(const QuoteCase& c, std::ostream* os) { *os << c.name; }

const QuoteCase kQuotes[] = {
    {"Mark", ">"},
    {"MarkSpace", "> "},
    {"Twice", ">>"},
    {"TwiceSpaced", "> > "},
    {"Bar", "| "},
    {"Indented", "  > "},
};

class MailQuoteTest : public testing::TestWithParam<QuoteCase> {};

// The quoted block fails with the right password; unquoted, it decrypts.
TEST_P(MailQuoteTest, QuotedBlockDecryptsOnceUnquoted)
{
    const std::string armour = Encrypted("Meet at noon.\r\n正午に。", "right password");
    const std::string mail = "On Monday you wrote:\n" + Quoted(armour, GetParam().prefix) + "\nThanks!\n";
    ASSERT_NE(Decrypted(mail, "right password").result, QAVLIN_OK);

    const auto blocks = exchange::FindBlocks(mail, exchange::BlockKind::Ciphertext);
    ASSERT_EQ(blocks.size(), 1u);
    const std::optional<exchange::SecureBytes> unquoted = exchange::Unquoted(mail, blocks[0]);
    ASSERT_TRUE(unquoted);
    const Decryption decryption = Decrypted(std::string(unquoted->begin(), unquoted->end()), "right password");
    EXPECT_EQ(decryption.result, QAVLIN_OK);
    EXPECT_EQ(decryption.text, "Meet at noon.\r\n正午に。");
}

INSTANTIATE_TEST_SUITE_P(Cases, MailQuoteTest, testing::ValuesIn(kQuotes),
                         [](const auto& info) { return std::string(info.param.name); });

// Only a header line that starts with quote marks and blanks counts as
// quoted; anything else before the header is ordinary text.
TEST(MailQuoteTest, HeaderLineWithoutQuotePrefixIsNotUnquoted)
{
    const std::string armour = Encrypted("x", "pw");
    for (const std::string before : {"", "   ", "Re: ", "> text >", ">|"}) {
        const std::string mail = "mail\n" + before + armour;
        const auto blocks = exchange::FindBlocks(mail, exchange::BlockKind::Ciphertext);
        ASSERT_EQ(blocks.size(), 1u);
        EXPECT_FALSE(exchange::Unquoted(mail, blocks[0])) << before;
    }
}

}  // namespace
