/*
 * Tests the number format of key streams and of shared-key text against GMP. A number is four hex
 * digits of count followed by that many hex digits, least significant first. It is read from a
 * position that is advanced past it, or set to -1 on failure. ReadPublicKeyNumbers and
 * ReadEncryptKeyNumbers read three and four such numbers and refuse values that are too small or
 * too long. ToSharedKeyText writes a value in base 94, lowest digit first.
 */
#include "pubkey/stream_number.h"

#include <gtest/gtest.h>

#include <string>

#include "key_test_support.h"
#include "pubkey/shared_key_text.h"

using qavlin_test::FromMpz;
using qavlin_test::Pow2;
using qavlin_test::StreamNumber;
using qavlin_test::ToMpz;

namespace {

std::string Write(const CLargeInt& n)
{
    CByteString out;
    qavlin::WriteStreamNumber(out, n);
    return out.CStr();
}

// The value read and where the position ended; a negative position marks a refused read.
struct Read {
    mpz_class value;
    int pos;
};

// pos is passed by reference, so the returned position shows how far the reader advanced.
Read ReadAt(const std::string& text, int pos = 0)
{
    const CByteString s(text.c_str());
    const CLargeInt v = qavlin::ReadStreamNumber(s, pos);
    return {ToMpz(v), pos};
}

// Values whose digits straddle the chunks the writers split off.
std::vector<mpz_class> AwkwardValues()
{
    std::vector<mpz_class> values;
    // Powers of two, each with its neighbours, at the hex and chunk boundaries; 2^1028 has 258 hex
    // digits, one more than g and p may have.
    for (unsigned bits : {24u, 48u, 96u, 1024u, 1028u})
        for (int delta : {-1, 0, 1}) values.push_back(Pow2(bits) + delta);
    // 94^k - 1 and 94^k up to k = 12 are the points where the base-94 text gains a digit.
    mpz_class power94 = 1;
    for (int k = 1; k <= 12; ++k) {
        power94 *= 94;
        values.push_back(power94 - 1);
        values.push_back(power94);
    }
    gmp_randclass random(gmp_randinit_default);
    // A fixed seed makes the random values repeat from run to run; 2724 bits is 681 hex digits,
    // the longest number the reader accepts.
    random.seed(4660);
    for (unsigned bits : {7u, 65u, 300u, 1025u, 2724u}) values.push_back(random.get_z_bits(bits));
    return values;
}

TEST(StreamNumber, WritesCountThenDigitsLeastSignificantFirst)
{
    const struct { const char* value; const char* text; } cases[] = {
        {"0", "0000"},
        {"1", "00011"},
        {"255", "0002FF"},
        {"4660", "00044321"},
        {"18446744073709554719", "0011F1C00000000000001"},
    };
    // 18446744073709554719 is 2^64 + 0xC1F, seventeen hex digits, so the count is 0011 and the
    // digits run F, 1, C, thirteen zeros and the top 1.
    for (const auto& c : cases) EXPECT_EQ(Write(CLargeInt(c.value)), c.text) << c.value;
}

TEST(StreamNumber, WriterAndReaderAgreeWithGmp)
{
    for (const mpz_class& v : AwkwardValues()) {
        const std::string expected = StreamNumber(v);
        EXPECT_EQ(Write(FromMpz(v)), expected) << v;
        // A further number after the expected text checks that the reader stops exactly at the end
        // of the first one.
        const Read r = ReadAt(expected + "00015");
        EXPECT_EQ(r.value, v);
        EXPECT_EQ(r.pos, static_cast<int>(expected.size()));
    }
}

TEST(StreamNumber, ReadsFromTheGivenPositionAndAdvances)
{
    // Four numbers back to back: 2, 255, 0 and 4660; "0000" is zero with no digits, so the
    // position moves from 11 to 15.
    const std::string text = "00012" "0002FF" "0000" "00044321";
    int pos = 0;
    const CByteString s(text.c_str());
    EXPECT_EQ(qavlin::ReadStreamNumber(s, pos), 2);
    EXPECT_EQ(pos, 5);
    EXPECT_EQ(qavlin::ReadStreamNumber(s, pos), 255);
    EXPECT_EQ(qavlin::ReadStreamNumber(s, pos), 0);
    EXPECT_EQ(pos, 15);
    EXPECT_EQ(qavlin::ReadStreamNumber(s, pos), 4660);
    EXPECT_EQ(pos, static_cast<int>(text.size()));
}

TEST(StreamNumber, CountLimitAndTextEnd)
{
    // A count of 0x02A9 = 681 is the longest accepted; 0x02AA = 682 and larger counts are refused.
    const std::string digits681(681, 'F');
    const struct { std::string text; bool ok; } cases[] = {
        {"02A9" + digits681, true},            // 681 digits: the longest number
        {"02AA" + digits681 + "F", false},     // 682 digits
        {"1000" + std::string(4096, '1'), false},
        {"F000", false},
        {"", false},                            // text ends before the count
        {"000", false},                         // ... inside the count
        {"0003AB", false},                      // ... before the counted digits
        {"02A9" + digits681.substr(1), false},
        {"0000", true},
        {"0003ABC", true},
    };
    for (const auto& c : cases) {
        const Read r = ReadAt(c.text);
        // Success is judged by the returned position, and every refusal must also leave the value
        // at 0.
        EXPECT_EQ(r.pos >= 0, c.ok) << c.text.substr(0, 12);
        if (!c.ok) {
            EXPECT_EQ(r.value, 0) << c.text.substr(0, 12);
        }
    }
    EXPECT_EQ(ReadAt("02A9" + digits681).value, Pow2(2724) - 1);
    // A negative start is refused, and so is start 3, which leaves only "11", too short for a
    // count.
    EXPECT_EQ(ReadAt("00011", -1).pos, -1);
    EXPECT_EQ(ReadAt("00011", 3).pos, -1);
}

struct KeyCase {
    std::string content;
    bool ok;
};

TEST(StreamNumber, PublicKeyNumbers)
{
    // g and p may have at most 257 hex digits (2^1028 - 1), while y may be as long as any number
    // the reader accepts.
    const std::string max = StreamNumber(Pow2(1028) - 1);       // 257 hex digits
    const std::string over = StreamNumber(Pow2(1028));          // 258 hex digits
    const std::string huge = StreamNumber(Pow2(2724) - 1);      // 681 hex digits
    // Each of g, y and p is refused at 1, and g also at 0; input running out before p is complete
    // is refused as well.
    const KeyCase cases[] = {
        {"00012" "00013" "00015", true},
        {"00012" "00013" "00015" "0000" "F1E", true},  // what follows p is ignored
        {"0000" "00013" "00015", false},               // g = 0
        {"00011" "00013" "00015", false},              // g = 1
        {"00012" "00011" "00015", false},              // y = 1
        {"00012" "00013" "00011", false},              // p = 1
        {"00012" "00013" "0001", false},               // ends inside p
        {"00012" "00013", false},
        {"00012" "02AA" + std::string(682, '3') + "00015", false},
        {"00012" + huge + "00015", true},              // y may be as long as any number
        {max + "00013" + max, true},
        {over + "00013" + max, false},                 // g longer than the largest modulus
        {"00012" "00013" + over, false},               // p likewise
    };
    for (const auto& c : cases) {
        CLargeInt g, y, p;
        EXPECT_EQ(qavlin::ReadPublicKeyNumbers(CByteString(c.content.c_str()), g, y, p), c.ok)
            << c.content.substr(0, 40);
    }
    CLargeInt g, y, p;
    ASSERT_TRUE(qavlin::ReadPublicKeyNumbers(CByteString("00012" "00013" "00015"), g, y, p));
    EXPECT_EQ(g, 2);
    EXPECT_EQ(y, 3);
    EXPECT_EQ(p, 5);
}

TEST(StreamNumber, EncryptionKeyNumbersLeaveTheThirdUntested)
{
    const std::string over = StreamNumber(Pow2(1028));
    // The third number may be 0, 1 or longer than any modulus; c = 1, g = 0, p = 0, a missing p
    // and an oversized p are refused.
    const KeyCase cases[] = {
        {"00012" "00013" "0000" "00015", true},
        {"00012" "00013" "00011" "00015", true},
        {"00012" "00013" + over + "00015", true},
        {over + "00013" "0000" "00015", true},         // g is not copied anywhere
        {"00012" "00011" "0000" "00015", false},       // c = 1
        {"0000" "00013" "0000" "00015", false},
        {"00012" "00013" "0000" "0000", false},
        {"00012" "00013" "0000", false},               // p missing
        {"00012" "00013" "0000" + over, false},
    };
    for (const auto& c : cases) {
        CLargeInt g, cc, z, p;
        EXPECT_EQ(qavlin::ReadEncryptKeyNumbers(CByteString(c.content.c_str()), g, cc, z, p), c.ok)
            << c.content.substr(0, 40);
    }
}

TEST(SharedKeyText, Base94LeastSignificantFirst)
{
    // A digit d is written as the byte 32 + d, lowest first: 16961 = 41 + 86 * 94 + 94^2 gives
    // 'I', 'v', '!'. Zero and negative values give empty text.
    const struct { CLargeInt value; std::string text; } cases[] = {
        {CLargeInt(0), ""}, {CLargeInt(-5), ""}, {CLargeInt(1), "!"}, {CLargeInt(93), "}"},
        {CLargeInt(94), " !"}, {CLargeInt(16961), "Iv!"},
    };
    for (const auto& c : cases) EXPECT_EQ(qavlin::ToSharedKeyText(c.value).CStr(), c.text) << c.value.GetText();
    for (const mpz_class& v : AwkwardValues())
        EXPECT_EQ(qavlin::ToSharedKeyText(FromMpz(v)).CStr(), qavlin_test::SharedKeyText(v)) << v;
}

}  // namespace
