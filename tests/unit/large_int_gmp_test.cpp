// Differential tests against GMP: seeded random operands of mixed signs and
// sizes up to the capacity, for CLargeInt's + - * / %, comparisons and
// decimal text, and for the engine's FixedDivMod, FixedMul and decimal
// conversions. Overflow markers must appear exactly where the true result
// reaches 10^1640.
#include <gtest/gtest.h>

#include <iterator>
#include <string>

#include "large_int_test_support.h"
#include "largeint/fixed_width.h"
#include "largeint/large_int_divide.h"
#include "largeint/large_int.h"

namespace {

using largeint_test::Capacity;
using largeint_test::Dec;
using largeint_test::FixedToMpz;
using largeint_test::FromMpz;
using largeint_test::MpzToFixed;
using largeint_test::OperandSource;
using largeint_test::PowerOf;
using largeint_test::Sign;
using largeint_test::ToMpz;

constexpr int kPairs = 3000;

// r must be the exact value, or carry `marker` (with the true sign) when the
// true value does not fit.
::testing::AssertionResult Matches(const CLargeInt& r, const mpz_class& expected, int marker)
{
    if (abs(expected) >= Capacity()) {
        if (r.GetLength() != marker) return ::testing::AssertionFailure() << "expected marker " << marker << ", length " << r.GetLength();
        if (r.GetSign() != Sign(expected)) return ::testing::AssertionFailure() << "marker with sign " << r.GetSign();
        return ::testing::AssertionSuccess();
    }
    if (r.HasErrorMarker()) return ::testing::AssertionFailure() << "unexpected marker " << r.GetLength();
    if (r.GetSign() != Sign(expected)) return ::testing::AssertionFailure() << "sign " << r.GetSign();
    for (int i = r.GetLength(); i < kLargeIntMaxDigits; ++i)
        if (r.GetDigit(i) != 0) return ::testing::AssertionFailure() << "slot " << i << " beyond the length";
    if (r.GetLength() > 0 && r.GetDigit(r.GetLength() - 1) == 0) return ::testing::AssertionFailure() << "zero top digit";
    if (ToMpz(r) != expected) return ::testing::AssertionFailure() << r.GetText() << " != " << expected.get_str();
    return ::testing::AssertionSuccess();
}

TEST(LargeIntGmp, AddSubtractAgainstGmp)
{
    OperandSource src(0x5eed0001);
    int overflows = 0;
    for (int i = 0; i < kPairs; ++i) {
        mpz_class a = src.Value();
        mpz_class b;
        switch (src.Uniform(0, 2)) {
        case 0:
            // a just below the capacity: sums and differences cross it often.
            a = Capacity() - 1 - abs(src.Value());
            if (src.Uniform(0, 1)) a = -a;
            b = src.Value();
            break;
        case 1:
            // Equal sizes: carries through every digit, cancelling differences.
            b = src.Value(static_cast<int>(mpz_class(abs(a)).get_str().size()));
            break;
        default:
            b = src.Value();
            break;
        }
        const CLargeInt x = FromMpz(a);
        const CLargeInt y = FromMpz(b);
        ASSERT_TRUE(Matches(x + y, a + b, kSumOverflowMarker)) << a << " + " << b;
        ASSERT_TRUE(Matches(x - y, a - b, kSumOverflowMarker)) << a << " - " << b;
        if (abs(a + b) >= Capacity() || abs(a - b) >= Capacity()) ++overflows;
    }
    EXPECT_GT(overflows, 100);  // the boundary was really exercised
}

TEST(LargeIntGmp, MultiplyAgainstGmp)
{
    OperandSource src(0x5eed0002);
    int overflows = 0;
    int fits = 0;
    for (int i = 0; i < kPairs; ++i) {
        const int na = src.Uniform(1, 1640);
        // Product sizes around the capacity, and some small ones.
        const int nb = src.Uniform(0, 3) == 0 ? src.Uniform(1, 1640) : std::max(1, 1641 - na + src.Uniform(-3, 1));
        const mpz_class a = src.Value(na);
        const mpz_class b = src.Value(nb);
        const mpz_class p = a * b;
        ASSERT_TRUE(Matches(FromMpz(a) * FromMpz(b), p, kProductOverflowMarker)) << a << " * " << b;
        (abs(p) >= Capacity() ? overflows : fits)++;
    }
    EXPECT_GT(overflows, 300);
    EXPECT_GT(fits, 300);
}

TEST(LargeIntGmp, DivideAndRemainderAgainstGmp)
{
    OperandSource src(0x5eed0003);
    for (int i = 0; i < kPairs; ++i) {
        const mpz_class a = src.Value();
        mpz_class b = src.Uniform(0, 2) == 0 ? src.Value(src.Uniform(1, 12)) : src.Value(src.Size());
        if (b == 0) b = src.Uniform(0, 1) ? 1 : -7;
        const CLargeInt x = FromMpz(a);
        const CLargeInt y = FromMpz(b);
        // mpz_class / and % truncate toward zero, as the library does.
        ASSERT_TRUE(Matches(x / y, a / b, 0)) << a << " / " << b;
        ASSERT_TRUE(Matches(x % y, a % b, 0)) << a << " % " << b;
        CLargeInt q;
        ASSERT_TRUE(qavlin::TryDivideViaFixed(x, y, q));
        ASSERT_TRUE(Matches(q, a / b, 0));
    }
}

// The values around 0, 1 and m - 1 modulo m, for a large and the small
// moduli, and operands the check must refuse whatever their residue.
TEST(LargeIntGmp, NontrivialResiduesAroundZeroOneAndMinusOne)
{
    const mpz_class big = (mpz_class(1) << 1024) + 643;
    for (const mpz_class& m : {big, mpz_class(1), mpz_class(2), mpz_class(3), mpz_class(10007)}) {
        for (const mpz_class& k : {mpz_class(0), mpz_class(1), mpz_class(2), mpz_class(5), mpz_class(m + 1)}) {
            for (int offset : {-2, -1, 0, 1, 2}) {
                const mpz_class x = k * m + offset;
                if (x < 0) continue;
                const mpz_class r = x % m;
                const bool expected = r != 0 && r != 1 && r != m - 1;
                EXPECT_EQ(qavlin::IsNontrivialResidue(FromMpz(x), FromMpz(m)), expected) << x << " mod " << m;
            }
        }
    }
    const CLargeInt m = FromMpz(big);
    const CLargeInt marked = CLargeInt::Marked(1, kProductOverflowMarker);
    const struct { CLargeInt x, m; } refused[] = {
        {-5, m}, {marked, m}, {5, marked}, {5, 0}, {5, -7},
    };
    for (const auto& c : refused)
        EXPECT_FALSE(qavlin::IsNontrivialResidue(c.x, c.m)) << c.x.GetText() << " mod " << c.m.GetText();
}

TEST(LargeIntGmp, ComparisonsAgainstGmp)
{
    OperandSource src(0x5eed0004);
    for (int i = 0; i < kPairs; ++i) {
        const mpz_class a = src.Value();
        mpz_class b;
        switch (src.Uniform(0, 3)) {
        case 0: b = a; break;
        case 1: b = a + src.Uniform(-2, 2); break;
        case 2: b = -a; break;
        default: b = src.Value(); break;
        }
        const CLargeInt x = FromMpz(a);
        const CLargeInt y = FromMpz(b);
        ASSERT_EQ(x == y, a == b) << a << " " << b;
        ASSERT_EQ(x != y, a != b);
        ASSERT_EQ(x < y, a < b) << a << " " << b;
        ASSERT_EQ(x > y, a > b) << a << " " << b;
        ASSERT_EQ(x <= y, a <= b);
        ASSERT_EQ(x >= y, a >= b);
        const int c = mpz_cmpabs(a.get_mpz_t(), b.get_mpz_t());
        ASSERT_EQ(CLargeInt::CompareMagnitude(x, y), c > 0 ? 1 : c < 0 ? -1 : 0);
    }
}

TEST(LargeIntGmp, DecimalTextInAndOutAgainstGmp)
{
    OperandSource src(0x5eed0005);
    for (int i = 0; i < kPairs; ++i) {
        const mpz_class a = src.Value();
        std::string text = mpz_class(abs(a)).get_str();
        text = std::string(static_cast<std::size_t>(src.Uniform(0, 2) ? 0 : src.Uniform(1, 30)), '0') + text;
        if (a < 0) text = "-" + text;
        const CLargeInt x(text.c_str());
        ASSERT_TRUE(Matches(x, a, 0)) << text;
        ASSERT_EQ(std::string(x.GetText()), a.get_str());
        char buffer[kLargeIntFormatSize];
        x.Format(buffer);
        ASSERT_EQ(std::string(buffer), a.get_str());
    }
}

// ---------------------------------------------------------------------------
// The engine

// A FixedNum of n words (16-bit digits), random or patterned to make the
// quotient estimate and its correction loop work hard.
mpz_class RandomWords(OperandSource& src, int n)
{
    mpz_class z = 0;
    const int pattern = src.Uniform(0, 5);
    for (int i = n - 1; i >= 0; --i) {
        std::uint32_t w;
        switch (pattern) {
        case 0: w = 0xFFFF; break;
        case 1: w = i == n - 1 ? 0x8000 : 0; break;
        case 2: w = src.Uniform(0, 1) ? 0xFFFF : 0; break;
        case 3: w = i == n - 1 ? 0x8000 : static_cast<std::uint32_t>(src.Uniform(0, 0xFFFF)); break;
        default: w = static_cast<std::uint32_t>(src.Uniform(0, 0xFFFF)); break;
        }
        if (i == n - 1 && w == 0) w = 1;
        z = (z << 16) + w;
    }
    return z;
}

TEST(LargeIntGmp, FixedDivModAgainstGmp)
{
    OperandSource src(0x5eed0006);
    for (int i = 0; i < 2000; ++i) {
        const int na = src.Uniform(1, qavlin::kFixedDigits);
        const int nd = src.Uniform(0, 3) == 0 ? src.Uniform(1, 3) : src.Uniform(1, na);
        const mpz_class a = RandomWords(src, na);
        mpz_class d = RandomWords(src, nd);
        if (src.Uniform(0, 4) == 0) d = a / src.Uniform(1, 70000) + src.Uniform(0, 1);
        if (d == 0) d = 1;
        qavlin::FixedNum fa, fd, q, r;
        MpzToFixed(fa, a);
        MpzToFixed(fd, d);
        ASSERT_TRUE(qavlin::FixedDivMod(fa, fd, q, r));
        ASSERT_EQ(FixedToMpz(q), a / d) << i;
        ASSERT_EQ(FixedToMpz(r), a % d) << i;
        ASSERT_EQ(FixedToMpz(fd), d);
    }
}

// FixedPowMod takes odd moduli through Montgomery multiplication and every
// other modulus through long division. Both must give the exact power, for
// unreduced bases, bases that are multiples of the modulus, moduli up to the
// engine's limit, and exponent lengths on both sides of each change of the
// window width.
TEST(LargeIntGmp, FixedPowModAgainstGmpForEveryModulusShape)
{
    enum Shape { kOddDense, kOddSparse, kEven, kMersenneLike, kAlignedSparse };
    struct Range {
        Shape shape;
        int minBits;
        int maxBits;
    };
    const Range ranges[] = {
        {kOddDense, 2, 64},       {kOddDense, 64, 1100},    {kOddSparse, 3, 1100},
        // 2^k + c with k a multiple of 32: the shape reduced through 2^k = -c.
        {kAlignedSparse, 64, 1100}, {kAlignedSparse, 3000, qavlin::kPowModMaxBits},
        {kEven, 2, 1100},         {kMersenneLike, 2, 1100},
        // Up to the engine's limit.
        {kOddDense, 3300, 3400},
        {kEven, 3300, 3400},
        {kOddDense, qavlin::kPowModMaxBits - 3, qavlin::kPowModMaxBits},
    };
    const int exponentBits[] = {1, 2, 6, 7, 24, 25, 80, 81, 240, 241, 672, 673, 1030};
    gmp_randclass random(gmp_randinit_default);
    random.seed(0x5eed0012);
    OperandSource src(0x5eed0012);
    for (const Range& range : ranges) {
        const int count = range.maxBits > 1100 ? 6 : 60;
        for (int i = 0; i < count; ++i) {
            const int bits = src.Uniform(range.minBits, range.maxBits);
            mpz_class m;
            switch (range.shape) {
            case kOddDense:
            case kEven:
                m = random.get_z_bits(bits);
                mpz_setbit(m.get_mpz_t(), bits - 1);
                if (range.shape == kOddDense) mpz_setbit(m.get_mpz_t(), 0);
                else mpz_clrbit(m.get_mpz_t(), 0);
                break;
            case kOddSparse:  // 2^(bits-1) + c, c odd and below 2^28
                m = (mpz_class(1) << (bits - 1)) + (mpz_class(random.get_z_bits(27)) * 2 + 1) % (mpz_class(1) << (bits - 1));
                break;
            case kAlignedSparse: {  // 2^k + c, c odd up to its limit 2^28 - 1
                const int k = bits / 32 * 32;
                const mpz_class c = src.Uniform(0, 3) == 0 ? mpz_class((1 << 28) - 1)
                                                           : mpz_class(random.get_z_bits(27)) * 2 + 1;
                m = (mpz_class(1) << k) + c;
                break;
            }
            case kMersenneLike:  // 2^bits - 1: every limb full
                m = (mpz_class(1) << bits) - 1;
                break;
            }
            mpz_class a;
            switch (src.Uniform(0, 5)) {
            case 0: a = random.get_z_bits(qavlin::kPowModMaxBits - 1); break;  // unreduced
            case 1: a = m * src.Uniform(0, 3); break;                         // 0 mod m
            case 2: a = m - 1; break;
            default: a = random.get_z_bits(bits) % m; break;
            }
            const int ebits = exponentBits[src.Uniform(0, static_cast<int>(std::size(exponentBits)) - 1)];
            mpz_class e = random.get_z_bits(static_cast<mp_bitcnt_t>(ebits));
            mpz_setbit(e.get_mpz_t(), static_cast<mp_bitcnt_t>(ebits - 1));
            qavlin::FixedNum fa, fe, fm, fr;
            MpzToFixed(fa, a);
            MpzToFixed(fe, e);
            MpzToFixed(fm, m);
            ASSERT_TRUE(qavlin::FixedPowMod(fr, fa, fe, fm));
            mpz_class expected;
            mpz_powm(expected.get_mpz_t(), a.get_mpz_t(), e.get_mpz_t(), m.get_mpz_t());
            ASSERT_EQ(FixedToMpz(fr), expected) << a << "^" << e << " mod " << m;
            // Exponent 0 gives 1 for every modulus, 1 included.
            qavlin::FixedClear(fe);
            ASSERT_TRUE(qavlin::FixedPowMod(fr, fa, fe, fm));
            ASSERT_EQ(FixedToMpz(fr), 1);
        }
    }
}

TEST(LargeIntGmp, FixedMulAndSmallOperationsAgainstGmp)
{
    OperandSource src(0x5eed0007);
    const mpz_class top = PowerOf(2, 16 * qavlin::kFixedDigits);
    for (int i = 0; i < 500; ++i) {
        const int na = src.Uniform(1, qavlin::kFixedDigits);
        const int nb = src.Uniform(0, 1) ? src.Uniform(1, qavlin::kFixedDigits + 1 - na) : src.Uniform(1, qavlin::kFixedDigits);
        const mpz_class a = RandomWords(src, na);
        const mpz_class b = RandomWords(src, nb);
        qavlin::FixedNum fa, fb;
        MpzToFixed(fa, a);
        MpzToFixed(fb, b);
        const mpz_class p = a * b;
        ASSERT_EQ(qavlin::FixedMul(fa, fb), p < top) << i;
        ASSERT_EQ(FixedToMpz(fa), p % top) << i;

        MpzToFixed(fa, a);
        const std::uint32_t k = static_cast<std::uint32_t>(src.Uniform(1, 65536));
        const std::uint32_t rem = qavlin::FixedDivSmall(fa, k);
        ASSERT_EQ(FixedToMpz(fa), a / k);
        ASSERT_EQ(rem, mpz_class(a % k).get_ui());

        MpzToFixed(fa, a);
        ASSERT_EQ(qavlin::FixedAdd(fa, fb), a + b < top);
        ASSERT_EQ(FixedToMpz(fa), (a + b) % top);
        // Subtracting b again brings a back; after a wrapped sum the
        // difference wraps too and is reported.
        ASSERT_EQ(qavlin::FixedSub(fa, fb), a + b < top);
        ASSERT_EQ(FixedToMpz(fa), a);
    }
}

TEST(LargeIntGmp, FixedDecimalTextAgainstGmp)
{
    OperandSource src(0x5eed0008);
    for (int i = 0; i < 500; ++i) {
        const mpz_class a = RandomWords(src, src.Uniform(1, qavlin::kFixedDigits));
        qavlin::FixedNum fa;
        MpzToFixed(fa, a);
        char text[qavlin::kFixedDecimalSize];
        qavlin::FixedToDecimal(text, fa);
        ASSERT_EQ(std::string(text), a.get_str());
        qavlin::FixedNum back;
        ASSERT_TRUE(qavlin::FixedFromDecimal(back, text));
        ASSERT_EQ(qavlin::FixedCompare(back, fa), 0);
    }
}

}  // namespace
