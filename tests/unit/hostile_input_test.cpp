// Hostile input across the C interface: every call gives its documented
// code and, on failure, leaves sentinel-filled buffers untouched.
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "qavlin32.h"
#include "sentinel_buffer.h"

namespace {

using qavlin_test::kSentinelInt;
using qavlin_test::SentinelBuffer;
// Inputs carrying this header fail with 501 in the cases below; inputs without it fail with 502.
const std::string kHeader = "/*TEXT-ENCRYPTION-SYSTEM-MERUNA-1.91*/";

// Cycles through bytes 1 to 255 and never produces zero, so c_str() passes the whole string: byte
// 256 is 1 again.
std::string AllBytes(std::size_t n)
{
    std::string s;
    while (s.size() < n) s += static_cast<char>(1 + s.size() % 255);
    return s;
}

// One hostile call: a label, the input text, the password and the code the call must return.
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
        SentinelBuffer out(QAVLIN_PLAINTEXT_SIZE);
        // The length starts at a sentinel, so any write on failure is detected.
        int length = kSentinelInt;
        // Empty input gives 502 even with an empty password, so the input is judged before the
        // password here.
        EXPECT_EQ(TextDecryptC(out.Data(), &length, c.input.c_str(), c.password.c_str(), 0), c.expected) << c.why;
        EXPECT_EQ(length, kSentinelInt) << c.why;
        EXPECT_TRUE(out.Untouched()) << c.why;
    }
}

TEST(HostileInput, TextEncryptRefusesOversizedInputWithoutWriting)
{
    // AllBytes(7128) is passed with size 7129 and refused with 503, while the next test shows that
    // 7127 bytes with size 7128 are accepted.
    const Case cases[] = {
        {"a megabyte of text", std::string(1 << 20, 'q'), "pw", 503},
        {"7128 bytes 0x01..0xFF", AllBytes(7128), AllBytes(255), 503},
    };
    for (const Case& c : cases) {
        // The output is sized for 7127 characters, the largest accepted text, so a refused input
        // always has a buffer large enough to tempt a write.
        SentinelBuffer out(QAVLIN_CIPHERTEXT_SIZE(7127));
        EXPECT_EQ(TextEncryptC(out.Data(), c.input.c_str(), static_cast<int>(c.input.size() + 1), c.password.c_str(), 0),
                  c.expected) << c.why;
        EXPECT_TRUE(out.Untouched()) << c.why;
    }
}

TEST(HostileInput, TextEncryptAcceptsEveryByteAndLongPasswords)
{
    const std::string text = AllBytes(7127);
    // A password of 100000 bytes is accepted for text encryption, whereas the key calls below
    // refuse 682 bytes.
    const std::string password = AllBytes(100000);
    SentinelBuffer out(QAVLIN_CIPHERTEXT_SIZE(7127), 64);
    ASSERT_EQ(TextEncryptC(out.Data(), text.c_str(), static_cast<int>(text.size() + 1), password.c_str(), 0), 0);
    // The result and its zero stay inside the documented size.
    EXPECT_TRUE(out.Fits());
}

}  // namespace

namespace {

// Each key call requires its own stream's header; the two differ only in the second line.
const std::string kPublicHeader = "/KAVO-PUBLICKEY-SYSTEM-2000-VERSION1.90/\r\n=PUBLIC-KEY-STREAM=\r\n";
const std::string kEncryptionHeader = "/KAVO-PUBLICKEY-SYSTEM-2000-VERSION1.90/\r\n=ENCRYPTION-KEY-STREAM=\r\n";


// Builds a four-hex-digit count followed by that many '7' digits: "02AA" is 682 and "0001" is 1.
std::string Number(const std::string& count, std::size_t digits) { return count + std::string(digits, '7'); }

// On success the results must fit their documented sizes; on failure every buffer must keep its
// sentinels.
void ExpectOutcome(int result, int expected, bool fits, bool untouched, const char* why)
{
    EXPECT_EQ(result, expected) << why;
    if (expected == 0) EXPECT_TRUE(fits) << why;
    else EXPECT_TRUE(untouched) << why;
}

TEST(HostileInput, MakeEncryptKeyGivesItsCodeAndWritesNothingOnFailure)
{
    // Input without the header gives 702; input with the header but numbers that are cut off,
    // mis-counted or malformed gives 704.
    const Case cases[] = {
        {"empty input", "", "", 702},
        {"a megabyte of text", std::string(1 << 20, 'A'), "", 702},
        {"header alone", kPublicHeader, "", 704},
        {"header then a count cut off", kPublicHeader + "00", "", 704},
        {"number cut off before its digits", kPublicHeader + "0003AB", "", 704},
        {"count 682", kPublicHeader + Number("02AA", 682) + Number("0001", 1) + Number("0001", 1), "", 704},
        {"681-digit numbers, too wide for any modulus",
         kPublicHeader + Number("02A9", 681) + Number("02A9", 681) + Number("02A9", 681), "", 704},
        {"bytes 0x01..0xFF after the header", kPublicHeader + AllBytes(5000), "", 704},
        {"a megabyte of digits after the header", kPublicHeader + std::string(1 << 20, '0'), "", 704},
    };
    for (const Case& c : cases) {
        SentinelBuffer stream(QAVLIN_ENCRYPTION_KEY_STREAM_SIZE, 64), shared(QAVLIN_SHARED_KEY_SIZE, 64);
        const int r = MakeEncryptKeyC(stream.Data(), shared.Data(), 0, c.input.c_str(), 0);
        ExpectOutcome(r, c.expected, stream.Fits() && shared.Fits(), stream.Untouched() && shared.Untouched(), c.why);
    }
}

TEST(HostileInput, GetDecryptKeyGivesItsCodeAndWritesNothingOnFailure)
{
    // A valid stream: g = 2, c = 3, z = 0, p = 5 with the counts of the format.
    const std::string valid = kEncryptionHeader + "0001200013000000015";
    const Case cases[] = {
        {"empty input and password", "", "", 705},
        {"empty password on a valid stream", valid, "", 705},
        {"682-byte password", valid, std::string(682, 'p'), 705},
        {"681-byte password", valid, std::string(681, '\xff'), 0},
        {"password of bytes 0x01..0xFF", valid, AllBytes(255), 0},
        {"a megabyte of text", std::string(1 << 20, 'A'), "pw", 703},
        {"header alone", kEncryptionHeader, "pw", 704},
        {"stream ends inside the third number", kEncryptionHeader + "000120001300", "pw", 704},
        {"count 682 for p", kEncryptionHeader + "00012000130000" + Number("02AA", 682), "pw", 704},
        {"bytes 0x01..0xFF after the header", kEncryptionHeader + AllBytes(5000), "pw", 704},
    };
    for (const Case& c : cases) {
        SentinelBuffer shared(QAVLIN_SHARED_KEY_SIZE, 64);
        const int r = GetDecryptKeyC(shared.Data(), c.input.c_str(), c.password.c_str(), 0, 0);
        ExpectOutcome(r, c.expected, shared.Fits(), shared.Untouched(), c.why);
    }
}

TEST(HostileInput, MakePublicKeyTakesAnyKeySizeAndPassword)
{
    const struct { const char* why; int keyBits; std::string password; int expected; } cases[] = {
        {"most negative keyBits", std::numeric_limits<int>::min(), "pw", 0},
        {"most positive keyBits", std::numeric_limits<int>::max(), "pw", 701},
        {"1025 bits", 1025, "pw", 701},
        {"empty password", 64, "", 705},
        {"682-byte password", 64, std::string(682, 'p'), 705},
        {"681-byte password of high bytes", 1024, std::string(681, '\xff'), 0},
        {"password of bytes 0x01..0xFF", 512, AllBytes(255), 0},
    };
    for (const auto& c : cases) {
        SentinelBuffer stream(QAVLIN_PUBLIC_KEY_STREAM_SIZE, 64);
        const int r = MakePublicKeyC(stream.Data(), c.keyBits, c.password.c_str(), 0);
        ExpectOutcome(r, c.expected, stream.Fits(), stream.Untouched(), c.why);
    }
}

}  // namespace
