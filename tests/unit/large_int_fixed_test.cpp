// The fixed-width engine: edge cases as tables,
// FixedFromDecimal's leading '-', and the range reporting of every function.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "common/byte_string.h"
#include "large_int_test_support.h"
#include "largeint/fixed_width.h"
#include "largeint/large_int_divide.h"
#include "largeint/pow_mod.h"
#include "largeint/large_int.h"
#include "engine_exponent.h"

namespace {

using largeint_test::Dec;
using largeint_test::FixedToMpz;
using largeint_test::MpzToFixed;
using largeint_test::PowerOf;

// Holds one fixed-width number and converts it to and from GMP, so that each check is an mpz
// comparison. It can be built empty, from an mpz_class, or from a digit list. The digits are base
// 65536 with the least significant first, so {65535, 65535} is 2^32 - 1 and {0, 0, 1} is 2^32.
struct Fixed {
    qavlin::FixedNum v;
    Fixed() { qavlin::FixedClear(v); }
    explicit Fixed(const mpz_class& z) { MpzToFixed(v, z); }
    // Clears the array first so that digits the list does not name are zero. The list then fills
    // indexes 0, 1, 2 and so on, so a short list gives a small number.
    explicit Fixed(std::initializer_list<std::uint32_t> digits)
    {
        qavlin::FixedClear(v);
        int i = 0;
        for (std::uint32_t d : digits) v[i++] = d;
    }
    // Converts back through FixedToMpz, so that results are compared as GMP numbers rather than
    // digit by digit.
    mpz_class Z() const { return FixedToMpz(v); }
};

// Uses the char-buffer overload of FixedToDecimal. DecimalTextLimits shows that kFixedDecimalSize
// is exactly the length of the decimal text of 2^8192 - 1 plus its terminator, so this buffer fits
// any value.
std::string DecimalOf(const qavlin::FixedNum& a)
{
    char text[qavlin::kFixedDecimalSize];
    qavlin::FixedToDecimal(text, a);
    return text;
}

// ---------------------------------------------------------------------------
// Edge cases

struct PowModCase {
    const char* a;
    const char* b;
    const char* c;
    const char* expected;
};

// PowModDecimal reads three decimal texts and writes a^b mod c as decimal into a CByteString. For
// example, 4^13 = 67108864 = 497 * 135027 + 445. The two modulus-1 rows differ: exponent 0 gives
// 1, while exponent 1 reduces 5 to 0.
TEST(FixedEngine, PowModDecimalEdgeCases)
{
    const std::vector<PowModCase> cases = {
        {"4", "13", "497", "445"},
        {"2", "1", "7", "2"},   // exponent 1 skips the loop
        {"2", "0", "7", "1"},
        {"10", "1", "7", "3"},  // the final step reduces an unreduced base
        {"5", "0", "1", "1"},   // exponent 0 gives 1 even for modulus 1
        {"5", "1", "1", "0"},
        {"0", "5", "7", "0"},
        {"0", "0", "7", "1"},
        {"3", "4", "100", "81"},
        {"123456789", "987654321", "1000000007", "652541198"},
    };
    for (const PowModCase& c : cases) {
        CByteString s;
        EXPECT_TRUE(qavlin::PowModDecimal(s, c.a, c.b, c.c)) << c.a << '^' << c.b << " mod " << c.c;
        EXPECT_STREQ(s.CStr(), c.expected) << c.a << '^' << c.b << " mod " << c.c;
    }
}

TEST(FixedEngine, ToDecimalWritesZeroGroupsAsFourZeros)
{
    // Each value has a base-10000 group that is zero or needs leading zeros. For example, 10001 is
    // the groups 1 and 0001, and 100000000 is 1, 0000, 0000; a dropped group would print as "11"
    // or "1". 65536 sits on a 16-bit digit boundary.
    const std::vector<std::pair<mpz_class, std::string>> cases = {
        {10000, "10000"}, {10001, "10001"}, {0, "0"}, {9999, "9999"}, {100000000, "100000000"},
        {Dec("1000000000000"), "1000000000000"}, {65536, "65536"},
    };
    // Both overloads of FixedToDecimal, the char buffer and the CByteString, must give the same
    // text.
    for (const auto& c : cases) {
        Fixed a(c.first);
        EXPECT_EQ(DecimalOf(a.v), c.second);
        CByteString s;
        qavlin::FixedToDecimal(s, a.v);
        EXPECT_EQ(std::string(s.CStr()), c.second);
    }
}

struct DivModCase {
    const char* name;
    mpz_class a;
    mpz_class d;
    mpz_class q;
    mpz_class r;
};

TEST(FixedEngine, DivModFindsEveryKindOfQuotientDigit)
{
    const mpz_class B = 65536;
    const std::vector<DivModCase> cases = {
        {"smaller dividend", 5, 7, 0, 5},
        {"smaller dividend, several digits", B * B - 1, B * B, 0, B * B - 1},
        // Both quotient digits come from the two leading digits of the remainder.
        {"65536^2 / 65535", B * B, 65535, 65537, 1},
        // The remainder's leading digit reaches the divisor's: both quotient digits are 1.
        {"(65536^2 - 1) / 65535", B * B - 1, 65535, 65537, 0},
        // A quotient digit of 65535 one place below the top, whose first estimate
        // is too large and is corrected downward.
        {"(65536^3 + 5) / 65537", B * B * B + 5, 65537, Dec("4294901761"), 4},
        {"equal", B * B + 17, B * B + 17, 1, 0},
        {"one digit", 1000, 1, 1000, 0},
    };
    // Besides the quotient and remainder, each case checks that the dividend and divisor still
    // hold their values after the call.
    for (const DivModCase& c : cases) {
        Fixed a(c.a);
        Fixed d(c.d);
        Fixed q;
        Fixed r;
        EXPECT_TRUE(qavlin::FixedDivMod(a.v, d.v, q.v, r.v)) << c.name;
        EXPECT_EQ(q.Z(), c.q) << c.name;
        EXPECT_EQ(r.Z(), c.r) << c.name;
        EXPECT_EQ(d.Z(), c.d) << c.name << ": the divisor is restored";
        EXPECT_EQ(a.Z(), c.a) << c.name;
    }
    // The quotient digits of those examples.
    Fixed a(B * B);
    Fixed d(65535);
    Fixed q;
    Fixed r;
    // 65536^2 / 65535 = 65537 = 65536 + 1, so the quotient is the digits {1, 1}. FixedTopIndex
    // gives the index of the highest nonzero digit, here 1.
    qavlin::FixedDivMod(a.v, d.v, q.v, r.v);
    EXPECT_EQ(q.v[0], 1u);
    EXPECT_EQ(q.v[1], 1u);
    EXPECT_EQ(qavlin::FixedTopIndex(q.v), 1);
}

TEST(FixedEngine, AddRipplesTheCarry)
{
    // 2^32 - 1 plus 1: the carry runs through both 65535 digits into a third digit, giving {0, 0,
    // 1} = 2^32 with top index 2.
    Fixed a({65535, 65535});
    Fixed one({1});
    EXPECT_TRUE(qavlin::FixedAdd(a.v, one.v));
    EXPECT_EQ(a.v[0], 0u);
    EXPECT_EQ(a.v[1], 0u);
    EXPECT_EQ(a.v[2], 1u);
    EXPECT_EQ(qavlin::FixedTopIndex(a.v), 2);
}

TEST(FixedEngine, SmallTableFunctions)
{
    Fixed a({65535, 65535});  // 2^32 - 1
    Fixed b({1});
    EXPECT_TRUE(qavlin::FixedSub(a.v, b.v));
    EXPECT_EQ(a.Z(), Dec("4294967294"));
    // 2^32 - 1 borrows through the two zero digits, giving {65535, 65535}.
    Fixed borrow({0, 0, 1});
    EXPECT_TRUE(qavlin::FixedSub(borrow.v, b.v));
    EXPECT_EQ(borrow.Z(), Dec("4294967295"));

    Fixed m(Dec("4294967295"));
    // The multiplier of FixedMulSmall can be a full 16-bit value. Multiplying by 0 gives zero and
    // still reports success.
    EXPECT_TRUE(qavlin::FixedMulSmall(m.v, 65535));
    EXPECT_EQ(m.Z(), Dec("4294967295") * 65535);
    EXPECT_TRUE(qavlin::FixedMulSmall(m.v, 0));
    EXPECT_EQ(m.Z(), 0);

    // FixedDivSmall returns the remainder and leaves the quotient in the array. Dividing by 1
    // returns 0 and leaves the value as it was.
    Fixed n(Dec("123456789012345678901234567890"));
    EXPECT_EQ(qavlin::FixedDivSmall(n.v, 65536), static_cast<std::uint32_t>(mpz_class(Dec("123456789012345678901234567890") % 65536).get_ui()));
    EXPECT_EQ(n.Z(), Dec("123456789012345678901234567890") / 65536);
    EXPECT_EQ(qavlin::FixedDivSmall(n.v, 1), 0u);
    EXPECT_EQ(n.Z(), Dec("123456789012345678901234567890") / 65536);

    Fixed x(Dec("987654321987654321"));
    Fixed y(Dec("123456789"));
    EXPECT_TRUE(qavlin::FixedMul(x.v, y.v));
    EXPECT_EQ(x.Z(), Dec("987654321987654321") * Dec("123456789"));

    // Shifts of 0 to 15 bits round-trip 2^128 - 1 exactly. ArithmeticReportsLeavingTheRange shows
    // that counts of 16 or -1 are refused.
    for (int s = 0; s <= 15; ++s) {
        Fixed v(Dec("340282366920938463463374607431768211455"));  // 2^128 - 1
        EXPECT_TRUE(qavlin::FixedShiftLeft(v.v, s));
        EXPECT_EQ(v.Z(), Dec("340282366920938463463374607431768211455") << s) << s;
        EXPECT_TRUE(qavlin::FixedShiftRight(v.v, s));
        EXPECT_EQ(v.Z(), Dec("340282366920938463463374607431768211455")) << s;
    }

    // FixedCompare returns 1, -1 or 0. The highest differing digit decides, so {1, 2} beats {2,
    // 1}, and a number with a higher top digit beats a longer run of 65535s below it.
    EXPECT_EQ(qavlin::FixedCompare(Fixed({1, 2}).v, Fixed({2, 1}).v), 1);
    EXPECT_EQ(qavlin::FixedCompare(Fixed({2, 1}).v, Fixed({1, 2}).v), -1);
    EXPECT_EQ(qavlin::FixedCompare(Fixed({0, 0, 1}).v, Fixed({65535, 65535}).v), 1);
    EXPECT_EQ(qavlin::FixedCompare(Fixed({7}).v, Fixed({7}).v), 0);
    // The top index of zero is 0, the same as for any one-digit number.
    EXPECT_EQ(qavlin::FixedTopIndex(Fixed().v), 0);
}

TEST(FixedEngine, DivideViaFixedEdgeCase)
{
    // 100 = 7 * 14 + 2. A divisor this short does not reach the engine, as the comment below
    // implies.
    EXPECT_TRUE(qavlin::DivideViaFixed(CLargeInt(100), CLargeInt(7)) == 14);
    EXPECT_TRUE(qavlin::RemainderViaFixed(CLargeInt(100), CLargeInt(7)) == 2);
    // A divisor of more than two base-10000 digits goes through the engine.
    const CLargeInt x("123456789012345678901234567890123456789");
    const CLargeInt y("98765432109876543210");
    EXPECT_STREQ(qavlin::DivideViaFixed(x, y).GetText(), "1249999988609375000");
    EXPECT_STREQ(qavlin::RemainderViaFixed(x, y).GetText(), "15297067891529706789");
}

// CLargeInt division runs its long division on 32-bit limbs; the first two
// pairs make a quotient estimate one too large (the divisor is added back
// and the quotient limb lowered), as in PowModReductionCorners.
TEST(FixedEngine, DivideViaFixedQuotientCorrection)
{
    const std::vector<std::pair<std::vector<std::uint32_t>, std::vector<std::uint32_t>>> cases = {
        {{0, 0, 0x80000000u, 0x7fffffffu}, {1, 0, 0x80000000u}},
        {{0, 0xfffffffeu, 0, 0x80000000u}, {0xffffffffu, 0, 0x80000000u}},
        {{3, 0, 0x80000000u}, {1, 0x20000000u}},
        {{0xffffffffu, 0xffffffffu, 0xffffffffu, 0xffffffffu}, {0xffffffffu, 0xffffffffu}},
        {{5, 0, 0, 0, 0, 0x40000000u}, {7, 0, 0x00010000u}},
    };
    // Limbs are least significant first. The fold starts at the most significant limb and shifts
    // 32 bits per step, so {3, 0, 0x80000000} becomes 2^95 + 3.
    auto toMpz = [](const std::vector<std::uint32_t>& limbs) {
        mpz_class z = 0;
        for (auto it = limbs.rbegin(); it != limbs.rend(); ++it) z = (z << 32) + *it;
        return z;
    };
    for (const auto& c : cases) {
        const mpz_class x = toMpz(c.first);
        const mpz_class y = toMpz(c.second);
        // Operands reach CLargeInt as GMP's decimal text, and results are compared as decimal
        // strings.
        const CLargeInt lx(x.get_str().c_str());
        const CLargeInt ly(y.get_str().c_str());
        EXPECT_EQ(std::string(qavlin::DivideViaFixed(lx, ly).GetText()), mpz_class(x / y).get_str()) << x << " / " << y;
        EXPECT_EQ(std::string(qavlin::RemainderViaFixed(lx, ly).GetText()), mpz_class(x % y).get_str()) << x << " % " << y;
    }
}

// ---------------------------------------------------------------------------
// FixedFromDecimal and its leading '-'

struct FromDecimalCase {
    const char* text;
    bool ok;
    const char* value;
};

// After a single leading '-', the digits' value is added to a term T(L) that depends only on the
// digit count L, as the row comments show. For example, "-32" gives 32 + 4294966996 = 4294967028.
TEST(FixedEngine, FromDecimalReadsTheLeadingMinusAsFactorMinusThree)
{
    const std::vector<FromDecimalCase> cases = {
        {"-32", true, "4294967028"},     // T(2) = 4294966996
        {"-24702", true, "4294691998"},  // T(5) = 4294667296
        {"-", true, "4294967293"},       // T(0) = 2^32 - 3
        {"-0", true, "4294967266"},      // 0 + T(1)
        {"", true, "0"},
        {"0", true, "0"},
        {"007", true, "7"},
        {"65536", true, "65536"},
        {"12a", false, "0"},
        {"1-2", false, "0"},
        {"--1", false, "0"},
        {"+1", false, "0"},
        {" 1", false, "0"},
    };
    for (const FromDecimalCase& c : cases) {
        // The number starts as {1, 2, 3}, so digits the parser leaves behind would show up in the
        // comparison.
        Fixed a({1, 2, 3});
        EXPECT_EQ(qavlin::FixedFromDecimal(a.v, c.text), c.ok) << c.text;
        EXPECT_EQ(a.Z(), Dec(c.value)) << c.text;
    }
    Fixed a({9});
    // A null text reads like the empty text: it succeeds and gives zero.
    EXPECT_TRUE(qavlin::FixedFromDecimal(a.v, nullptr));
    EXPECT_EQ(a.Z(), 0);
}

TEST(FixedEngine, FromDecimalOfLongNegativeTextsMatchesTheTwosComplementPass)
{
    // T(L) for L spanning several base-65536 digits, against the rule
    // computed with GMP.
    for (int L : {1, 4, 5, 9, 10, 20, 50, 100, 309, 1000, 1640}) {
        // NegativeTextTerm computes T(L) with GMP. The digits are "1" followed by L - 1 sevens, so
        // L = 1 reads the text "-1".
        const mpz_class T = qavlin_test::NegativeTextTerm(static_cast<unsigned long>(L));
        const std::string digits = "1" + std::string(static_cast<std::size_t>(L - 1), '7');
        Fixed a;
        ASSERT_TRUE(qavlin::FixedFromDecimal(a.v, ("-" + digits).c_str())) << L;
        EXPECT_EQ(a.Z(), Dec(digits) + T) << L;
        // PowMod reads a negative CLargeInt exponent the same way.
        const mpz_class m = (mpz_class(1) << 1100) + 1155;
        mpz_class expected;
        mpz_powm(expected.get_mpz_t(), mpz_class(3).get_mpz_t(), a.Z().get_mpz_t(), m.get_mpz_t());
        EXPECT_EQ(Dec(qavlin::PowMod(CLargeInt(3), CLargeInt(("-" + digits).c_str()), CLargeInt(m.get_str().c_str())).GetText()),
                  expected)
            << L;
    }
}

// ---------------------------------------------------------------------------
// Range reporting

TEST(FixedEngineRange, ArithmeticReportsLeavingTheRange)
{
    // The range is 2^8192, which is 512 16-bit digits. Out-of-range results wrap modulo 2^8192 and
    // the function returns false, so 2^8192 - 1 plus 1 gives 0.
    const mpz_class top = PowerOf(2, 8192);
    Fixed a(top - 1);
    Fixed one({1});
    EXPECT_FALSE(qavlin::FixedAdd(a.v, one.v));
    EXPECT_EQ(a.Z(), 0);  // modulo 2^8192

    Fixed z;
    // 0 - 1 wraps to 2^8192 - 1 and reports false. The next case, 2^8192 - 1 minus 2, stays in
    // range and reports true.
    EXPECT_FALSE(qavlin::FixedSub(z.v, one.v));
    EXPECT_EQ(z.Z(), top - 1);

    Fixed big(top - 1);
    Fixed two({2});
    EXPECT_TRUE(qavlin::FixedSub(big.v, two.v));
    EXPECT_EQ(big.Z(), top - 3);

    Fixed h(PowerOf(2, 8191));
    EXPECT_FALSE(qavlin::FixedMulSmall(h.v, 2));
    EXPECT_EQ(h.Z(), 0);
    // 2^8000 * (2^32 - 1) stays below 2^8192, so a 32-bit multiplier is accepted when the product
    // fits.
    Fixed k(PowerOf(2, 8000));
    EXPECT_TRUE(qavlin::FixedMulSmall(k.v, 0xFFFFFFFFu));
    EXPECT_EQ(k.Z(), PowerOf(2, 8000) * mpz_class(0xFFFFFFFFu));

    Fixed x(PowerOf(2, 4096));
    Fixed y(PowerOf(2, 4096));
    // 2^4096 squared is exactly 2^8192 and wraps to 0. (2^4095 + 3)(2^4096 - 1) is below 2^8192
    // and succeeds. (2^8192 - 1)^2 keeps only its low 8192 bits, which are 1.
    EXPECT_FALSE(qavlin::FixedMul(x.v, y.v));
    EXPECT_EQ(x.Z(), 0);
    Fixed x2(PowerOf(2, 4095) + 3);
    Fixed y2(PowerOf(2, 4096) - 1);
    EXPECT_TRUE(qavlin::FixedMul(x2.v, y2.v));
    EXPECT_EQ(x2.Z(), (PowerOf(2, 4095) + 3) * (PowerOf(2, 4096) - 1));
    Fixed x3(top - 1);
    Fixed y3(top - 1);
    EXPECT_FALSE(qavlin::FixedMul(x3.v, y3.v));
    EXPECT_EQ(x3.Z(), ((top - 1) * (top - 1)) % top);

    Fixed s(PowerOf(2, 8191));
    // 2^8191 shifted left by one leaves the range and becomes 0. The refused counts 16 and -1
    // leave 12345 unchanged.
    EXPECT_FALSE(qavlin::FixedShiftLeft(s.v, 1));
    EXPECT_EQ(s.Z(), 0);
    Fixed u(12345);
    EXPECT_FALSE(qavlin::FixedShiftLeft(u.v, 16));
    EXPECT_FALSE(qavlin::FixedShiftLeft(u.v, -1));
    EXPECT_FALSE(qavlin::FixedShiftRight(u.v, 16));
    EXPECT_EQ(u.Z(), 12345);
}

TEST(FixedEngineRange, DivisionByZero)
{
    Fixed a(Dec("1234567890123"));
    Fixed zero;
    Fixed q({5});
    Fixed r;
    // q starts at 5, so the check shows that division by zero clears the quotient and leaves the
    // dividend as the remainder. FixedDivSmall by 0 returns 0 and also zeroes its operand.
    EXPECT_FALSE(qavlin::FixedDivMod(a.v, zero.v, q.v, r.v));
    EXPECT_EQ(q.Z(), 0);
    EXPECT_EQ(r.Z(), Dec("1234567890123"));
    EXPECT_EQ(qavlin::FixedDivSmall(a.v, 0), 0u);
    EXPECT_EQ(a.Z(), 0);
}

TEST(FixedEngineRange, DivModIsExactUpToTheLastWord)
{
    // A dividend near 2^8192 and divisors whose normalisation shifts it into
    // a 513th word.
    const mpz_class top = PowerOf(2, 8192);
    const std::vector<mpz_class> divisors = {mpz_class(1), mpz_class(3), mpz_class(65535), mpz_class(0x1234),
                                             Dec("12345678901234567890"), mpz_class(top / 3), mpz_class(top - 1)};
    for (const mpz_class& dv : divisors) {
        Fixed a(top - 1);
        Fixed d(dv);
        Fixed q;
        Fixed r;
        // The last divisor gives quotient 1 and remainder 0, and divisor 1 gives the dividend
        // back.
        EXPECT_TRUE(qavlin::FixedDivMod(a.v, d.v, q.v, r.v));
        EXPECT_EQ(q.Z(), (top - 1) / dv);
        EXPECT_EQ(r.Z(), (top - 1) % dv);
    }
}

TEST(FixedEngineRange, DivModAllowsAliasing)
{
    Fixed a(Dec("1000000000000000000000"));
    Fixed d(Dec("999999937"));
    // The quotient is written over the dividend and the remainder over the divisor, and both still
    // match GMP.
    qavlin::FixedDivMod(a.v, d.v, a.v, d.v);  // q into a, r into d
    EXPECT_EQ(a.Z(), Dec("1000000000000000000000") / Dec("999999937"));
    EXPECT_EQ(d.Z(), Dec("1000000000000000000000") % Dec("999999937"));
}

TEST(FixedEngineRange, PowModChecksItsRange)
{
    // Base and modulus must be below 2^kPowModMaxBits, and modulus 0 is refused. On failure the
    // result, preloaded with 9, is set to 0. Modulus 1 is accepted and gives 0.
    const mpz_class limit = PowerOf(2, qavlin::kPowModMaxBits);
    struct Case {
        const char* name;
        mpz_class base;
        mpz_class modulus;
        bool ok;
    };
    const std::vector<Case> cases = {
        {"largest modulus", limit - 5, limit - 1, true},
        {"modulus 2^4088", 3, limit, false},
        {"base 2^4088", limit, 7, false},
        {"modulus 0", 3, 0, false},
        {"modulus 1", 3, 1, true},
    };
    for (const Case& c : cases) {
        Fixed base(c.base);
        Fixed exponent(65537);
        Fixed modulus(c.modulus);
        Fixed result({9});
        EXPECT_EQ(qavlin::FixedPowMod(result.v, base.v, exponent.v, modulus.v), c.ok) << c.name;
        if (c.ok) {
            mpz_class expected;
            mpz_powm(expected.get_mpz_t(), c.base.get_mpz_t(), mpz_class(65537).get_mpz_t(), c.modulus.get_mpz_t());
            EXPECT_EQ(result.Z(), expected) << c.name;
        } else {
            EXPECT_EQ(result.Z(), 0) << c.name;
        }
    }
    CByteString s;
    // PowModDecimal failures, a zero modulus or a non-digit exponent, still write the text "0".
    EXPECT_FALSE(qavlin::PowModDecimal(s, "2", "3", "0"));
    EXPECT_STREQ(s.CStr(), "0");
    EXPECT_FALSE(qavlin::PowModDecimal(s, "2", "x", "7"));
    EXPECT_STREQ(s.CStr(), "0");
}

// FixedPowMod reduces on 32-bit limbs. With exponent 1 the result is
// base mod modulus, one long division of the base; these operands (the
// limb analogues of the classic long-division test vectors, least
// significant limb first, modulus already normalised) make the quotient
// estimate one too large after its refinement, so the multiply-subtract
// goes negative and the divisor is added back (the first two), or stress
// the estimate's refinement (the others).
TEST(FixedEngine, PowModReductionCorners)
{
    struct Case {
        std::vector<std::uint32_t> base;
        std::vector<std::uint32_t> modulus;
    };
    const std::vector<Case> cases = {
        {{0, 0, 0x80000000u, 0x7fffffffu}, {1, 0, 0x80000000u}},
        {{0, 0xfffffffeu, 0, 0x80000000u}, {0xffffffffu, 0, 0x80000000u}},
        {{3, 0, 0x80000000u}, {1, 0x20000000u}},
        {{0, 0, 0x80000000u}, {1, 0x80000000u}},
        {{0xffffffffu, 0xffffffffu, 0xffffffffu, 0xffffffffu}, {0xffffffffu, 0xffffffffu}},
        {{0, 0, 0, 0, 1}, {0xffffffffu, 0xffffffffu, 0x80000000u}},
    };
    // This fold is the same as in DivideViaFixedQuotientCorrection, least significant limb first.
    auto toMpz = [](const std::vector<std::uint32_t>& limbs) {
        mpz_class z = 0;
        for (auto it = limbs.rbegin(); it != limbs.rend(); ++it) z = (z << 32) + *it;
        return z;
    };
    for (const Case& c : cases) {
        const mpz_class base = toMpz(c.base);
        const mpz_class modulus = toMpz(c.modulus);
        // Exponent 1 makes one reduction of the base. Exponents 2, 3 and 65537 repeat the
        // reduction on products of reduced values.
        for (unsigned long e : {1ul, 2ul, 3ul, 65537ul}) {
            Fixed b(base);
            Fixed x(e);
            Fixed m(modulus);
            Fixed r;
            ASSERT_TRUE(qavlin::FixedPowMod(r.v, b.v, x.v, m.v));
            mpz_class expected;
            mpz_powm_ui(expected.get_mpz_t(), base.get_mpz_t(), e, modulus.get_mpz_t());
            EXPECT_EQ(r.Z(), expected) << base << "^" << e << " mod " << modulus;
        }
    }
}

TEST(FixedEngineRange, PowModResultMayAliasAnOperand)
{
    Fixed a(4);
    Fixed b(13);
    Fixed c(497);
    // 4^13 mod 497 = 445, as in the decimal table, although result and base are the same array.
    EXPECT_TRUE(qavlin::FixedPowMod(a.v, a.v, b.v, c.v));
    EXPECT_EQ(a.Z(), 445);
}

TEST(FixedEngineRange, DecimalTextLimits)
{
    const mpz_class top = PowerOf(2, 8192);
    Fixed a;
    // 2^8192 - 1 is the largest text accepted. 2^8192 itself fails and leaves 0. Ten thousand
    // leading zeros before 42 still read as 42, so leading zeros do not count toward the range.
    EXPECT_TRUE(qavlin::FixedFromDecimal(a.v, mpz_class(top - 1).get_str().c_str()));
    EXPECT_EQ(a.Z(), top - 1);
    EXPECT_EQ(DecimalOf(a.v), mpz_class(top - 1).get_str());
    EXPECT_EQ(DecimalOf(a.v).size() + 1, static_cast<std::size_t>(qavlin::kFixedDecimalSize));
    EXPECT_FALSE(qavlin::FixedFromDecimal(a.v, top.get_str().c_str()));
    EXPECT_EQ(a.Z(), 0);
    EXPECT_TRUE(qavlin::FixedFromDecimal(a.v, (std::string(10000, '0') + "42").c_str()));
    EXPECT_EQ(a.Z(), 42);

    Fixed digits;
    Fixed below(PowerOf(10, 2048) - 1);
    // 10^2048 - 1 has 2048 decimal digits, which is 512 base-10000 digits of 9999, filling every
    // one of the kFixedDigits slots.
    EXPECT_TRUE(qavlin::FixedToBase10000(below.v, digits.v));
    for (int i = 0; i < qavlin::kFixedDigits; ++i) ASSERT_EQ(digits.v[i], 9999u);
    Fixed at(PowerOf(10, 2048) + 7);
    // 10^2048 + 7 needs a 513th base-10000 digit, so the conversion reports false. The slots
    // checked here still hold 7 at the bottom and 0 at the top.
    EXPECT_FALSE(qavlin::FixedToBase10000(at.v, digits.v));
    EXPECT_EQ(digits.v[0], 7u);
    EXPECT_EQ(digits.v[511], 0u);
    Fixed small(Dec("123456789"));
    EXPECT_TRUE(qavlin::FixedToBase10000(small.v, digits.v));
    // 123456789 splits into 1, 2345 and 6789, least significant first, with the slots above
    // cleared.
    EXPECT_EQ(digits.v[0], 6789u);
    EXPECT_EQ(digits.v[1], 2345u);
    EXPECT_EQ(digits.v[2], 1u);
    EXPECT_EQ(digits.v[3], 0u);
}

TEST(FixedEngineRange, UpperSixteenBitsOfEveryWordAreIgnored)
{
    // High 16 bits set in every word of both operands must change no result: the comparison, top
    // index, division, power, decimal text and sum all match the clean values.
    const mpz_class av = Dec("98765432109876543210987654321");
    const mpz_class dv = Dec("1234567890123");
    Fixed a(av);
    Fixed d(dv);
    for (int i = 0; i < qavlin::kFixedDigits; ++i) {
        a.v[i] |= 0xABCD0000u;
        d.v[i] |= 0xFFFF0000u;
    }
    EXPECT_EQ(qavlin::FixedCompare(a.v, Fixed(av).v), 0);
    EXPECT_EQ(qavlin::FixedTopIndex(d.v), qavlin::FixedTopIndex(Fixed(dv).v));
    Fixed q;
    Fixed r;
    EXPECT_TRUE(qavlin::FixedDivMod(a.v, d.v, q.v, r.v));
    EXPECT_EQ(q.Z(), av / dv);
    EXPECT_EQ(r.Z(), av % dv);
    // The quotient and remainder come out with clear high halves.
    for (int i = 0; i < qavlin::kFixedDigits; ++i) {
        ASSERT_LE(q.v[i], 0xFFFFu);
        ASSERT_LE(r.v[i], 0xFFFFu);
    }
    Fixed p;
    Fixed e(65537);
    EXPECT_TRUE(qavlin::FixedPowMod(p.v, a.v, e.v, d.v));
    mpz_class expected;
    mpz_powm(expected.get_mpz_t(), av.get_mpz_t(), mpz_class(65537).get_mpz_t(), dv.get_mpz_t());
    EXPECT_EQ(p.Z(), expected);
    EXPECT_EQ(DecimalOf(a.v), av.get_str());
    Fixed sum(av);
    EXPECT_TRUE(qavlin::FixedAdd(sum.v, d.v));
    EXPECT_EQ(sum.Z(), av + dv);
    Fixed all;
    // All words 0xFFFFFFFF compare equal to 2^8192 - 1, so doubling that overflows and reports
    // false.
    for (int i = 0; i < qavlin::kFixedDigits; ++i) all.v[i] = 0xFFFFFFFFu;
    Fixed cleaned(PowerOf(2, 8192) - 1);
    EXPECT_EQ(qavlin::FixedCompare(all.v, cleaned.v), 0);
    EXPECT_FALSE(qavlin::FixedMulSmall(all.v, 2));
}

}  // namespace
