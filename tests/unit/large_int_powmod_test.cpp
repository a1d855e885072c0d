// PowMod: edge cases, the negative exponents the key
// system uses, the range reporting, and a differential test against GMP's
// mpz_powm for moduli of 64 to 1025 bits.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "large_int_test_support.h"
#include "largeint/large_int.h"
#include "largeint/pow_mod.h"
#include "pubkey/moduli_table.h"
#include "engine_exponent.h"

namespace {

using largeint_test::Dec;
using largeint_test::FromMpz;
using largeint_test::OperandSource;
using largeint_test::PowerOf;
using largeint_test::ToMpz;
using qavlin_test::EngineExponent;

// The 1024 entry of the key system's moduli table, 1025 bits.
const char* const kModulus1024 = qavlin::ModulusDecimal(1024);

mpz_class GmpPowMod(const mpz_class& a, const mpz_class& e, const mpz_class& m)
{
    if (e == 0) return 1;  // exponent 0 gives 1 for every modulus
    mpz_class r;
    mpz_powm(r.get_mpz_t(), a.get_mpz_t(), e.get_mpz_t(), m.get_mpz_t());
    return r;
}

struct Case {
    const char* a;
    const char* b;
    const char* c;
    const char* expected;
};

TEST(PowMod, EdgeCases)
{
    const std::vector<Case> cases = {
        {"4", "13", "497", "445"},
        {"10", "1", "7", "3"},
        {"123456789", "1", "1000", "789"},  // x^1 mod c = x mod c
        {"123456789", "0", "1000", "1"},    // x^0 mod c = 1
        {"5", "0", "1", "1"},
        {"0", "0", "13", "1"},
        {"0", "3", "13", "0"},
        {"2", "10", "1025", "1024"},
    };
    for (const Case& c : cases) {
        const CLargeInt a(c.a);
        const CLargeInt b(c.b);
        const CLargeInt m(c.c);
        EXPECT_STREQ(qavlin::PowMod(a, b, m).GetText(), c.expected) << c.a << '^' << c.b << " mod " << c.c;
        // Arguments by value: the caller's values are unchanged.
        EXPECT_STREQ(a.GetText(), c.a);
        EXPECT_STREQ(m.GetText(), c.c);
        CLargeInt r;
        EXPECT_TRUE(qavlin::TryPowMod(a, b, m, r));
        EXPECT_STREQ(r.GetText(), c.expected);
    }
}

TEST(PowMod, NegativeExponentsActAsTheEngineReadsTheirText)
{
    const CLargeInt p(kModulus1024);
    const CLargeInt g("12345678901234567890123456789");
    // The key system's examples: -32 acts as 4294967028, -24702 as 4294691998.
    EXPECT_TRUE(qavlin::PowMod(g, -32, p) == qavlin::PowMod(g, CLargeInt("4294967028"), p));
    EXPECT_TRUE(qavlin::PowMod(g, -24702, p) == qavlin::PowMod(g, CLargeInt("4294691998"), p));
    EXPECT_EQ(EngineExponent(-32), Dec("4294967028"));
    EXPECT_EQ(EngineExponent(-24702), Dec("4294691998"));

    OperandSource src(0x5eed0010);
    const mpz_class pm = Dec(kModulus1024);
    for (int i = 0; i < 12; ++i) {
        // Password numbers of up to 681 bytes reach about 1640 digits.
        const mpz_class x = -Dec(src.Digits(src.Uniform(1, 1640)));
        const mpz_class base = Dec(src.Digits(301));
        ASSERT_EQ(ToMpz(qavlin::PowMod(FromMpz(base), FromMpz(x), p)), GmpPowMod(base, EngineExponent(x), pm)) << x;
    }
}

TEST(PowMod, OutOfRangeIsReported)
{
    const mpz_class limit = PowerOf(2, 4088);
    struct Range {
        const char* name;
        CLargeInt a;
        CLargeInt c;
    };
    const std::vector<Range> cases = {
        {"zero modulus", CLargeInt(3), CLargeInt(0)},
        {"negative modulus", CLargeInt(3), CLargeInt(-7)},
        {"negative base", CLargeInt(-3), CLargeInt(7)},
        {"modulus of 4089 bits", CLargeInt(3), FromMpz(limit + 1)},
        {"base of 4089 bits", FromMpz(limit), CLargeInt(7)},
    };
    for (const Range& c : cases) {
        CLargeInt r(99);
        EXPECT_FALSE(qavlin::TryPowMod(c.a, CLargeInt(5), c.c, r)) << c.name;
        EXPECT_TRUE(r == 0) << c.name;
        EXPECT_TRUE(qavlin::PowMod(c.a, CLargeInt(5), c.c) == 0) << c.name;
    }
    // The largest modulus in range.
    CLargeInt r;
    EXPECT_TRUE(qavlin::TryPowMod(FromMpz(limit - 3), CLargeInt(3), FromMpz(limit - 1), r));
    EXPECT_EQ(ToMpz(r), GmpPowMod(limit - 3, 3, limit - 1));

    // Marked operands give a marked result.
    const CLargeInt marked = CLargeInt(std::string(1640, '9').c_str()) + 1;
    ASSERT_EQ(marked.GetLength(), kSumOverflowMarker);
    EXPECT_FALSE(qavlin::TryPowMod(CLargeInt(2), marked, CLargeInt(7), r));
    EXPECT_EQ(r.GetLength(), kSumOverflowMarker);
    EXPECT_EQ(qavlin::PowMod(marked, 2, 7).GetLength(), kSumOverflowMarker);
    EXPECT_EQ(qavlin::PowMod(2, 2, CLargeInt(std::string(1640, '9').c_str()) * 10).GetLength(), kProductOverflowMarker);
}

TEST(PowMod, AgainstGmpForModuliOf64To1025Bits)
{
    OperandSource src(0x5eed0011);
    gmp_randclass random(gmp_randinit_default);
    random.seed(0x5eed0011);
    int cases = 0;
    for (unsigned bits = 64; bits <= 1025; bits += 8) {
        for (int k = 0; k < 2; ++k) {
            mpz_class m = random.get_z_bits(bits);
            mpz_setbit(m.get_mpz_t(), bits - 1);  // exactly `bits` bits
            if (k == 1) mpz_setbit(m.get_mpz_t(), 0);
            // Base below the modulus, or unreduced up to 1.5 times its size.
            const mpz_class a = src.Uniform(0, 3) == 0 ? random.get_z_bits(bits + bits / 2) : mpz_class(random.get_z_bits(bits) % m);
            const unsigned ebits = src.Uniform(0, 3) == 0 ? static_cast<unsigned>(src.Uniform(1, 140)) : bits;
            const mpz_class e = random.get_z_bits(ebits);
            ASSERT_EQ(ToMpz(qavlin::PowMod(FromMpz(a), FromMpz(e), FromMpz(m))), GmpPowMod(a, e, m))
                << bits << " bits: " << a << "^" << e << " mod " << m;
            ++cases;
        }
    }
    // The table's largest modulus with the exponent (p - 1) / 2.
    const mpz_class p = Dec(kModulus1024);
    const mpz_class q = (p - 1) / 2;
    for (int i = 0; i < 3; ++i) {
        const mpz_class g = Dec(src.Digits(301));
        ASSERT_EQ(ToMpz(qavlin::PowMod(FromMpz(g), FromMpz(q), FromMpz(p))), GmpPowMod(g, q, p));
        ASSERT_EQ(ToMpz(qavlin::PowMod(FromMpz(g), 2, FromMpz(p))), GmpPowMod(g, 2, p));
    }
    EXPECT_GE(cases, 240);
}

// Every modulus of the key table, most of them 2^k + c, whose powers are
// computed on values kept below 2^k + 2^60 and brought below p at the end:
// bases near p, 2^k and their negatives, and random ones, with short and
// full-length exponents. For the 64-bit modulus a fair share of the random
// powers end between p and 2^k + 2^60 before that last step.
TEST(PowMod, AgainstGmpForEveryTableModulusAndBasesNearItsShape)
{
    OperandSource src(0x5eed0012);
    gmp_randclass random(gmp_randinit_default);
    random.seed(0x5eed0012);
    for (int keyBits : qavlin::kKeySizes) {
        const mpz_class p = Dec(qavlin::ModulusDecimal(keyBits));
        const mpz_class top = mpz_class(1) << static_cast<unsigned>(mpz_sizeinbase(p.get_mpz_t(), 2) - 1);
        std::vector<mpz_class> bases = {p - 1, p - 2, top, top - 1, top + 1, p - top, 2, 3};
        const int randomBases = keyBits <= 128 ? 400 : 20;
        for (int i = 0; i < randomBases; ++i) bases.push_back(mpz_class(random.get_z_bits(keyBits + 1) % p));
        for (const mpz_class& a : bases) {
            for (const mpz_class& e : {mpz_class(1), mpz_class(2), mpz_class(random.get_z_bits(static_cast<unsigned long>(src.Uniform(3, 140)))), mpz_class(p - 2)}) {
                ASSERT_EQ(ToMpz(qavlin::PowMod(FromMpz(a), FromMpz(e), FromMpz(p))), GmpPowMod(a, e, p))
                    << keyBits << ": " << a << "^" << e << " mod " << p;
            }
        }
    }
}

}  // namespace

