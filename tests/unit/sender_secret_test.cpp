// The sender's secret of the key agreement: drawn from the operating
// system's random source over the whole exponent range, never from the clock.
#include "pubkey/sender_secret.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "key_test_support.h"
#include "largeint/random_decimal.h"
#include "pubkey/public_key_system.h"
#include "qavlin32.h"
#include "sentinel_buffer.h"

using qavlin_test::FromMpz;
using qavlin_test::Pow2;
using qavlin_test::ScriptedClock;
using qavlin_test::ScriptedRandom;
using qavlin_test::StreamNumbers;
using qavlin_test::ToMpz;

namespace {

using Bytes = ScriptedRandom::Bytes;

const mpz_class kP64("18446744073709554719");  // 2^64 + 3103, 65 bits

TEST(SenderSecret, RandomBitsBecomeTheSecretOrAreDrawnAgain)
{
    const Bytes ones(9, 0xFF), zeros(9, 0x00);
    Bytes two64(9, 0x00);
    two64[0] = 0x01;
    const struct {
        const char* name;
        mpz_class p;
        std::vector<Bytes> answers;
        mpz_class k;
        std::size_t requests;
    } cases[] = {
        // p = 5: k - 2 has one bit; the other bits of the byte are dropped.
        {"p 5, lowest", 5, {{0x00}}, 2, 1},
        {"p 5, highest", 5, {{0xFF}}, 3, 1},
        // p = 8: k - 2 lies in [0, 4], three bits; 5 is drawn again.
        {"p 8, above the range", 8, {{0x05}, {0x04}}, 6, 2},
        {"p 8, top bits dropped", 8, {{0xF9}}, 3, 1},
        // A 65-bit range takes nine bytes, the first masked to one bit.
        {"p 2^64 + 3103, all ones refused", kP64, {ones, zeros}, 2, 2},
        {"p 2^64 + 3103, 2^64", kP64, {two64}, Pow2(64) + 2, 1},
    };
    for (const auto& c : cases) {
        ScriptedRandom random(c.answers);
        CLargeInt k;
        ASSERT_TRUE(qavlin::DrawSenderSecret(k, FromMpz(c.p))) << c.name;
        EXPECT_EQ(ToMpz(k), c.k) << c.name;
        EXPECT_EQ(ScriptedRandom::Requests(), c.requests) << c.name;
    }
}

TEST(SenderSecret, ABrokenSourceIsAFailure)
{
    {
        const auto random = ScriptedRandom::Failing();
        CLargeInt k = 77;
        EXPECT_FALSE(qavlin::DrawSenderSecret(k, FromMpz(kP64)));
        EXPECT_EQ(k, 0);
    }
    {
        // A source stuck on numbers above the range.
        ScriptedRandom random(std::vector<Bytes>{Bytes{0xFF}});
        CLargeInt k;
        EXPECT_FALSE(qavlin::DrawSenderSecret(k, 8));
        EXPECT_EQ(ScriptedRandom::Requests(), 128u);
    }
}

TEST(SenderSecret, TheOperatingSystemsDrawsCoverTheRangeAndNothingElse)
{
    // p = 9: the secret lies in [2, 7]; six values, three random bits.
    std::map<int, int> seen;
    for (int i = 0; i < 3000; ++i) {
        CLargeInt k;
        ASSERT_TRUE(qavlin::DrawSenderSecret(k, 9));
        ++seen[k.ToInt()];
    }
    ASSERT_EQ(seen.size(), 6u);
    EXPECT_EQ(seen.begin()->first, 2);
    EXPECT_EQ(seen.rbegin()->first, 7);
    // Each value's count is near 500; a draw that folded the two values
    // above the range onto others by a remainder would give two of them
    // about 750.
    for (const auto& [value, count] : seen) EXPECT_LT(count, 650) << value;
}

// The recipient's public key for a password, with the clock held.
std::string PublicKeyAt(int keyBits, const char* password)
{
    CPublicKeySystem recipient;
    recipient.SetKeyBits(keyBits);
    EXPECT_EQ(recipient.MakePublicKey(password), 0);
    return recipient.Result().CStr();
}

TEST(SenderSecret, EightSendersInOneSecondGetEightKeysTheRecipientRecovers)
{
    ScriptedClock clock({1700005000});
    const std::string publicKey = PublicKeyAt(128, "eight senders");
    std::set<std::string> streams, keys;
    for (int i = 0; i < 8; ++i) {
        CPublicKeySystem sender;
        ASSERT_EQ(sender.MakeEncryptKey(publicKey.c_str()), 0);
        streams.insert(sender.Result().CStr());
        keys.insert(sender.SharedKey().CStr());
        CPublicKeySystem recipient;
        ASSERT_EQ(recipient.GetDecryptKey(sender.Result().CStr(), "eight senders"), 0);
        EXPECT_STREQ(recipient.SharedKey().CStr(), sender.SharedKey().CStr());
    }
    EXPECT_EQ(streams.size(), 8u);
    EXPECT_EQ(keys.size(), 8u);
}

TEST(SenderSecret, AnEavesdropperCannotRebuildItFromTheClock)
{
    // The earlier rule drew k as 42 clock-seeded decimal digits modulo p.
    // Someone holding the public key and the encryption key tries every
    // second around the exchange with that rule and compares g^k with c.
    const std::int64_t now = 1700006000;
    std::string encryptionKey;
    {
        ScriptedClock clock({now});
        const std::string publicKey = PublicKeyAt(128, "eavesdropped");
        CPublicKeySystem sender;
        ASSERT_EQ(sender.MakeEncryptKey(publicKey.c_str()), 0);
        encryptionKey = sender.Result().CStr();
    }
    const auto numbers = StreamNumbers(encryptionKey, 4);
    const mpz_class &g = numbers[0], &c = numbers[1], &p = numbers[3];
    int matches = 0;
    for (std::int64_t second = now - 300; second <= now + 300; ++second) {
        ScriptedClock clock({second});
        const mpz_class k = ToMpz(qavlin::RandomDecimal(42)) % p;
        mpz_class guess;
        mpz_powm(guess.get_mpz_t(), g.get_mpz_t(), k.get_mpz_t(), p.get_mpz_t());
        if (guess == c) ++matches;
    }
    EXPECT_EQ(matches, 0);
}

TEST(SenderSecret, NoRandomnessGives706AndWritesNothing)
{
    ScriptedClock clock({1700007000});
    const std::string publicKey = PublicKeyAt(64, "no randomness");
    const auto random = ScriptedRandom::Failing();
    qavlin_test::SentinelBuffer stream(QAVLIN_ENCRYPTION_KEY_STREAM_SIZE), key(QAVLIN_SHARED_KEY_SIZE);
    EXPECT_EQ(MakeEncryptKeyC(stream.Data(), key.Data(), 0, publicKey.c_str(), 0), QAVLIN_ERR_NO_RANDOMNESS);
    EXPECT_EQ(MakeEncryptKeyB(stream.Data(), key.Data(), 0, publicKey.c_str(), 0), QAVLIN_ERR_NO_RANDOMNESS);
    EXPECT_TRUE(stream.Untouched());
    EXPECT_TRUE(key.Untouched());
}

}  // namespace
