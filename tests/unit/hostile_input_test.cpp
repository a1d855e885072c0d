// Hostile input across the C interface: every call gives its documented
// code and, on failure, leaves sentinel-filled buffers untouched.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "qavlin32.h"

namespace {

constexpr char kSentinel = '\x5a';
constexpr int kSentinelInt = 0x5a5a5a5a;
const std::string kHeader = "/*TEXT-ENCRYPTION-SYSTEM-MERUNA-1.91*/";

std::string AllBytes(std::size_t n)
{
    std::string s;
    while (s.size() < n) s += static_cast<char>(1 + s.size() % 255);
    return s;
}

struct Case {
    const char* why;
    std::string input;
    std::string password;
    int expected;
};

TEST(HostileInput, TextDecryptGivesItsCodeAndWritesNothingOnFailure)
{
    const Case cases[] = {
        {"empty input", "", "", 502},
        {"header alone", kHeader, "pw", 501},
        {"header and a line break", kHeader + "\r\n", "", 501},
        {"header then 14336 characters", kHeader + std::string(14336, '#'), "pw", 501},
        {"a megabyte of text", std::string(1 << 20, 'q'), "pw", 502},
        {"a megabyte after the header", kHeader + std::string(1 << 20, 'q'), "pw", 501},
        {"bytes 0x01..0xFF", AllBytes(5000), "pw", 502},
        {"bytes 0x01..0xFF after the header", kHeader + AllBytes(5000), AllBytes(255), 501},
        {"header split by every kind of byte", "/*TEXT\x01-\x80\xff" "ENCRYPTION-SYSTEM-MERUNA-1.91*/", "", 501},
    };
    for (const Case& c : cases) {
        std::vector<char> out(QAVLIN_PLAINTEXT_SIZE, kSentinel);
        int length = kSentinelInt;
        EXPECT_EQ(TextDecryptC(out.data(), &length, c.input.c_str(), c.password.c_str(), 0), c.expected) << c.why;
        EXPECT_EQ(length, kSentinelInt) << c.why;
        EXPECT_TRUE(std::all_of(out.begin(), out.end(), [](char b) { return b == kSentinel; })) << c.why;
    }
}

TEST(HostileInput, TextEncryptRefusesOversizedInputWithoutWriting)
{
    const Case cases[] = {
        {"a megabyte of text", std::string(1 << 20, 'q'), "pw", 503},
        {"7128 bytes 0x01..0xFF", AllBytes(7128), AllBytes(255), 503},
    };
    for (const Case& c : cases) {
        std::vector<char> out(QAVLIN_CIPHERTEXT_SIZE(7127), kSentinel);
        EXPECT_EQ(TextEncryptC(out.data(), c.input.c_str(), static_cast<int>(c.input.size() + 1), c.password.c_str(), 0),
                  c.expected) << c.why;
        EXPECT_TRUE(std::all_of(out.begin(), out.end(), [](char b) { return b == kSentinel; })) << c.why;
    }
}

TEST(HostileInput, TextEncryptAcceptsEveryByteAndLongPasswords)
{
    const std::string text = AllBytes(7127);
    const std::string password = AllBytes(100000);
    std::vector<char> out(QAVLIN_CIPHERTEXT_SIZE(7127) + 64, kSentinel);
    ASSERT_EQ(TextEncryptC(out.data(), text.c_str(), static_cast<int>(text.size() + 1), password.c_str(), 0), 0);
    // The result and its zero stay inside the documented size.
    const auto end = std::find(out.begin(), out.end(), '\0');
    EXPECT_LT(end - out.begin(), QAVLIN_CIPHERTEXT_SIZE(7127));
    EXPECT_TRUE(std::all_of(out.begin() + QAVLIN_CIPHERTEXT_SIZE(7127), out.end(), [](char b) { return b == kSentinel; }));
}

}  // namespace
