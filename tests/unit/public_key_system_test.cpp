/*
 * Tests the password-based key agreement of CPublicKeySystem against GMP. A recipient builds a
 * public key from a password and a generator drawn from the clock. A sender turns that key into an
 * encryption-key stream plus a shared key, and the recipient recovers the same shared key from the
 * stream and the password. Exchange and Recover run that order of calls on fresh objects.
 * ScriptedClock fixes the seconds the generator is drawn from, so CandidatePasses and Seconds can
 * pick seconds whose candidate GMP accepts or rejects and so steer FindGenerator through each
 * outcome.
 */
#include "pubkey/public_key_system.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "key_test_support.h"
#include "largeint/random_decimal.h"
#include "pubkey/moduli_table.h"

using qavlin_test::EngineExponent;
using qavlin_test::FromMpz;
using qavlin_test::PasswordNumber;
using qavlin_test::ScriptedClock;
using qavlin_test::SharedKeyText;
using qavlin_test::StreamNumbers;
using qavlin_test::ToMpz;

namespace {

// Key sizes checked against ModulusDecimal in the round-trip test; sizes of 1025 bits and more
// have no modulus and are covered by the last test.
const int kSizes[] = {64, 96, 128, 192, 256, 384, 512, 768, 1024};

struct Password {
    const char* name;
    std::string bytes;
};

// Each password is chosen for the sign of its final byte once bytes are read as signed: plain
// ASCII, 0x80, 0xFF, and double-byte texts ending below and above 0x80.
const Password kPasswords[] = {
    {"one byte", "k"},
    {"sixteen bytes", "correct horse 16"},
    {"last byte 0x80", "secret\x80"},
    {"last byte 0xFF", "\xff"},
    {"Shift-JIS, last byte 0x68", "\x83\x70\x83\x58\x83\x8f\x81\x5b\x83\x68"},  // パスワード
    {"Shift-JIS, last byte 0xA0", "\x88\xc3\x8d\x86\x82\xa0"},                 // 暗号あ
};

struct KeyExchange {
    std::string publicKey, encryptionKey, senderKey;
};

// The sender is given no key size, only the recipient's stream, so it must work everything out
// from the numbers the stream carries.
KeyExchange Exchange(int keyBits, const std::string& password)
{
    KeyExchange k;
    CPublicKeySystem recipient;
    recipient.SetKeyBits(keyBits);
    EXPECT_EQ(recipient.MakePublicKey(password.c_str()), 0);
    k.publicKey = recipient.Result().CStr();
    CPublicKeySystem sender;
    EXPECT_EQ(sender.MakeEncryptKey(k.publicKey.c_str()), 0);
    k.encryptionKey = sender.Result().CStr();
    k.senderKey = sender.SharedKey().CStr();
    return k;
}

// Uses a new object holding only the encryption-key stream and the password; the round-trip test
// also calls it with a wrong password, still expecting 0 but a different key.
std::string Recover(const std::string& encryptionKey, const std::string& password)
{
    CPublicKeySystem recipient;
    EXPECT_EQ(recipient.GetDecryptKey(encryptionKey.c_str(), password.c_str()), 0);
    return recipient.SharedKey().CStr();
}

// Whether the candidate drawn in a given clock second passes the
// generator test for p, decided by GMP.
bool CandidatePasses(std::int64_t second, int keyBits, mpz_class* candidate = nullptr)
{
    // The clock is held on the given second so RandomDecimal draws the candidate FindGenerator is
    // expected to draw then; 64 bits gives 64 * 5 / 17 = 18 digits.
    ScriptedClock clock({second});
    const mpz_class g = ToMpz(qavlin::RandomDecimal(keyBits * 5 / 17));
    const mpz_class p(qavlin::ModulusDecimal(keyBits));
    // With p = 2q + 1, a candidate passes when neither g^2 nor g^q is 1 mod p, so its order is
    // none of 1, 2 or q.
    const mpz_class q = (p - 1) / 2;
    mpz_class r1, r2;
    mpz_powm_ui(r1.get_mpz_t(), g.get_mpz_t(), 2, p.get_mpz_t());
    mpz_powm(r2.get_mpz_t(), g.get_mpz_t(), q.get_mpz_t(), p.get_mpz_t());
    // The candidate is reported even when it fails, so a test can predict the value FindGenerator
    // falls back on.
    if (candidate) *candidate = g;
    return r1 != 1 && r2 != 1;
}

// Scans seconds upward from first and keeps the first count whose outcome equals passing; the loop
// has no upper bound.
std::vector<std::int64_t> Seconds(std::int64_t first, bool passing, int keyBits, int count)
{
    std::vector<std::int64_t> found;
    for (std::int64_t s = first; static_cast<int>(found.size()) < count; ++s)
        if (CandidatePasses(s, keyBits) == passing) found.push_back(s);
    return found;
}

TEST(PublicKeySystem, PasswordNumberReadsBytesAsSignedLowByteFirst)
{
    // Each byte counts as a signed value weighted by 256 per position, first byte lowest:
    // "\x82\xa0" gives -126 + (-96) * 256 = -24702, and "AB" gives 65 + 66 * 256 = 16961.
    const struct { std::string password; int number; } cases[] = {
        {"A", 65}, {"AB", 16961}, {"\xe0", -32}, {"\x82\xa0", -24702}, {"\x7f\x80", -32641},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CPublicKeySystem::PasswordToNumber(c.password.c_str()), c.number) << c.number;
    // The longest passwords reach the capacity of CLargeInt from both sides.
    for (char fill : {'\x7f', '\x80', '\x01'}) {
        // A maximum-length password of one repeated byte, compared with the GMP version of the
        // same rule from the test support.
        const std::string longest(QAVLIN_MAX_KEY_PASSWORD_LENGTH, fill);
        EXPECT_EQ(ToMpz(CPublicKeySystem::PasswordToNumber(longest.c_str())), PasswordNumber(longest));
    }
}

TEST(PublicKeySystem, NegativeNumbersUseTheEnginesExponent)
{
    // The worked examples: x = -32 acts as 4294967028, x = -24702 as 4294691998.
    EXPECT_EQ(EngineExponent(-32), mpz_class("4294967028"));
    EXPECT_EQ(EngineExponent(-24702), mpz_class("4294691998"));
}

TEST(PublicKeySystem, RoundTripAtEverySizeForEveryKindOfPassword)
{
    // The clock stays on one second for the whole loop, so the generator draw is the same for
    // every password at a given size.
    ScriptedClock clock({1700000000});
    for (int size : kSizes) {
        for (const Password& pw : kPasswords) {
            SCOPED_TRACE(std::to_string(size) + " bits, " + pw.name);
            const KeyExchange k = Exchange(size, pw.bytes);
            ASSERT_FALSE(k.senderKey.empty());

            // The public value and the recovered key, computed by GMP.
            const auto pub = StreamNumbers(k.publicKey, 3);
            const mpz_class& g = pub[0];
            const mpz_class& p = pub[2];
            EXPECT_EQ(p, mpz_class(qavlin::ModulusDecimal(size)));
            const mpz_class e = EngineExponent(PasswordNumber(pw.bytes));
            mpz_class y;
            mpz_powm(y.get_mpz_t(), g.get_mpz_t(), e.get_mpz_t(), p.get_mpz_t());
            EXPECT_EQ(pub[1], y);

            // The encryption stream carries g, the sender's value c, a zero and p; the shared key
            // must be c^e mod p written as shared-key text.
            const auto enc = StreamNumbers(k.encryptionKey, 4);
            EXPECT_EQ(enc[0], g);
            EXPECT_EQ(enc[2], 0);
            EXPECT_EQ(enc[3], p);
            mpz_class s;
            mpz_powm(s.get_mpz_t(), enc[1].get_mpz_t(), e.get_mpz_t(), p.get_mpz_t());
            EXPECT_EQ(k.senderKey, SharedKeyText(s));

            EXPECT_EQ(Recover(k.encryptionKey, pw.bytes), k.senderKey);
            // Appending one byte changes the password number, so the recovered key must differ
            // even though the call still returns 0.
            const std::string other = Recover(k.encryptionKey, pw.bytes + "x");
            EXPECT_NE(other, k.senderKey);
        }
    }
}

TEST(PublicKeySystem, TheLongestPasswordMakesAKey)
{
    ScriptedClock clock({1700000000});
    // Every byte 0xFE counts as -2, giving a negative password number of the greatest length a
    // password allows.
    const std::string password(QAVLIN_MAX_KEY_PASSWORD_LENGTH, '\xfe');
    const KeyExchange k = Exchange(64, password);
    EXPECT_EQ(Recover(k.encryptionKey, password), k.senderKey);
    const auto pub = StreamNumbers(k.publicKey, 3);
    mpz_class y;
    const mpz_class e = EngineExponent(PasswordNumber(password));
    mpz_powm(y.get_mpz_t(), pub[0].get_mpz_t(), e.get_mpz_t(), pub[2].get_mpz_t());
    EXPECT_EQ(pub[1], y);
}

TEST(PublicKeySystem, OneClockSecondGivesOnePublicKeyButFreshSenderSecrets)
{
    // The public key follows from the password and the clock-drawn
    // generator; the sender's secret comes from the operating system, so two
    // senders in the same second get different keys.
    ScriptedClock clock({1700000123});
    const KeyExchange first = Exchange(128, "same second");
    const KeyExchange second = Exchange(128, "same second");
    // Same password and same second give the same public stream, but c and the shared key both
    // depend on each sender's own secret.
    EXPECT_EQ(first.publicKey, second.publicKey);
    EXPECT_NE(first.encryptionKey, second.encryptionKey);
    EXPECT_NE(first.senderKey, second.senderKey);
}

// Searches over at most 50 clock readings, one per candidate. The first passing candidate is the
// result, a pass on only the fiftieth draw gives 0, and no pass at all gives the last failing
// candidate.
TEST(PublicKeySystem, GeneratorSearchOutcomes)
{
    const int bits = 64;
    const CLargeInt p(qavlin::ModulusDecimal(bits));
    const std::vector<std::int64_t> passing = Seconds(1700000000, true, bits, 1);
    // Two distinct failing seconds are needed so the draws can alternate between them; lastFailing
    // is the candidate of the second one.
    const std::vector<std::int64_t> failing = Seconds(1700000000, false, bits, 2);
    mpz_class passCandidate, lastFailing;
    CandidatePasses(passing[0], bits, &passCandidate);
    CandidatePasses(failing[1], bits, &lastFailing);

    auto draws = [&](int failures, bool thenPass) {
        std::vector<std::int64_t> seconds;
        // With 50 failures the fiftieth draw uses failing[49 % 2] = failing[1], whose candidate is
        // lastFailing.
        for (int i = 0; i < failures; ++i) seconds.push_back(failing[i % 2]);
        if (thenPass) seconds.push_back(passing[0]);
        return seconds;
    };
    const struct {
        const char* name;
        std::vector<std::int64_t> seconds;
        mpz_class result;
    } cases[] = {
        {"first draw passes", draws(0, true), passCandidate},
        {"forty-ninth draw passes", draws(48, true), passCandidate},
        {"fiftieth draw is the first to pass", draws(49, true), 0},
        {"no draw passes", draws(50, false), lastFailing},
    };
    for (const auto& c : cases) {
        ScriptedClock clock(c.seconds);
        EXPECT_EQ(ToMpz(CPublicKeySystem::FindGenerator(p, bits)), c.result) << c.name;
        // One clock reading per draw, capped at 50, shows the search stops right after a passing
        // draw and never reads past fifty.
        EXPECT_EQ(ScriptedClock::Readings(), std::min<std::size_t>(c.seconds.size(), 50)) << c.name;
    }

    // MakePublicKey turns the zero into 701 and keeps a failing candidate.
    {
        ScriptedClock clock(draws(49, true));
        CPublicKeySystem keys;
        keys.SetKeyBits(bits);
        EXPECT_EQ(keys.MakePublicKey("pw"), 701);
    }
    {
        ScriptedClock clock(draws(50, false));
        CPublicKeySystem keys;
        keys.SetKeyBits(bits);
        ASSERT_EQ(keys.MakePublicKey("pw"), 0);
        // The first number of the public stream is g, here the fallback candidate from the
        // fiftieth failing draw.
        EXPECT_EQ(StreamNumbers(keys.Result().CStr(), 1)[0], lastFailing);
    }
}

TEST(PublicKeySystem, SizesWithoutAModulusGive701)
{
    // SetKeyBits stores these sizes unchanged, but with no modulus GetModulus gives 0 and
    // MakePublicKey fails with 701, leaving Result empty.
    for (int bits : {1025, 4096, INT32_MAX}) {
        CPublicKeySystem keys;
        keys.SetKeyBits(bits);
        EXPECT_EQ(keys.KeyBits(), bits);
        EXPECT_EQ(keys.GetModulus(), 0);
        EXPECT_EQ(keys.MakePublicKey("pw"), 701) << bits;
        EXPECT_EQ(keys.Result().Length(), 0u);
    }
}

}  // namespace
