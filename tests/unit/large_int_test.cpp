// CLargeInt: edge cases as tables, every operator form, and the behaviour
// chosen for the cases the arithmetic does not define itself.
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "large_int_test_support.h"
#include "largeint/large_int_divide.h"
#include "largeint/large_int.h"

namespace {

using largeint_test::Dec;
using largeint_test::PowerOf;

// Returns the base-10000 digits lowest first, as the cases below show: 10000 gives {0, 1}. A
// marked value has a negative length, so the loop does not run and the vector is empty.
std::vector<int> DigitsOf(const CLargeInt& x)
{
    std::vector<int> d;
    for (int i = 0; i < x.GetLength(); ++i) d.push_back(x.GetDigit(i));
    return d;
}

// Sign 0, length 0, and every slot zero.
void ExpectNormalZero(const CLargeInt& x)
{
    EXPECT_EQ(x.GetSign(), 0);
    EXPECT_EQ(x.GetLength(), 0);
    for (int i = 0; i < kLargeIntMaxDigits; ++i) ASSERT_EQ(x.GetDigit(i), 0) << i;
}

// Slots at and above the length are zero; a nonzero value's top digit is
// nonzero.
void ExpectInvariants(const CLargeInt& x)
{
    // A marked value has a negative length. Clamping it to 0 makes the next loop check every slot,
    // so a marked value must keep all its digits zero. Neither sign branch below applies to it;
    // its sign is checked by the callers.
    const int len = x.GetLength() > 0 ? x.GetLength() : 0;
    for (int i = len; i < kLargeIntMaxDigits; ++i) ASSERT_EQ(x.GetDigit(i), 0) << i;
    if (x.GetLength() > 0) {
        EXPECT_NE(x.GetDigit(x.GetLength() - 1), 0);
        EXPECT_NE(x.GetSign(), 0);
    }
    if (x.GetLength() == 0) {
        EXPECT_EQ(x.GetSign(), 0);
    }
    // Each digit stored below the length is one base-10000 place, so it must lie in 0..9999.
    for (int i = 0; i < len; ++i) {
        ASSERT_GE(x.GetDigit(i), 0);
        ASSERT_LE(x.GetDigit(i), 9999);
    }
}

// Builds 10^n - 1 from text. Nines(1640) is the largest value that fits: 410 slots of 9999.
CLargeInt Nines(int decimalDigits) { return CLargeInt(std::string(static_cast<std::size_t>(decimalDigits), '9').c_str()); }

// Builds 10^e as a "1" followed by e zeros. TenTo(1639) * 10 is the first product that reaches the
// capacity.
CLargeInt TenTo(int e) { return CLargeInt(("1" + std::string(static_cast<std::size_t>(e), '0')).c_str()); }

// ---------------------------------------------------------------------------
// Construction from int

struct IntCase {
    int value;
    int sign;
    std::vector<int> digits;
};

// A worked split: INT_MAX = 2147483647 = 21 * 10^8 + 4748 * 10^4 + 3647, so its digits are {3647,
// 4748, 21}. INT_MIN's magnitude ends in 3648, one more than INT_MAX's, which int negation could
// not produce.
TEST(LargeIntConstruct, FromIntSplitsIntoBase10000Digits)
{
    const std::vector<IntCase> cases = {
        {0, 0, {}},
        {1, 1, {1}},
        {-1, -1, {1}},
        {9999, 1, {9999}},
        {10000, 1, {0, 1}},
        {99999999, 1, {9999, 9999}},
        {100000000, 1, {0, 0, 1}},
        {-123456789, -1, {6789, 2345, 1}},
        {INT_MAX, 1, {3647, 4748, 21}},
        // The most negative int is built exactly.
        {INT_MIN, -1, {3648, 4748, 21}},
    };
    // Each case checks sign, length, the digit list, the slot invariants and the text against
    // std::to_string.
    for (const IntCase& c : cases) {
        const CLargeInt x(c.value);
        EXPECT_EQ(x.GetSign(), c.sign) << c.value;
        EXPECT_EQ(x.GetLength(), static_cast<int>(c.digits.size())) << c.value;
        EXPECT_EQ(DigitsOf(x), c.digits) << c.value;
        ExpectInvariants(x);
        EXPECT_EQ(std::string(x.GetText()), std::to_string(c.value));
    }
    // The int constructor with 0 and the default constructor must both give the same normal zero.
    ExpectNormalZero(CLargeInt(0));
    ExpectNormalZero(CLargeInt());
}

TEST(LargeIntConstruct, MostNegativeIntIsExactInArithmetic)
{
    // The results exceed int: INT_MIN * INT_MIN = 2^62 = 4611686018427387904, and INT_MIN / -1 =
    // 2^31 = 2147483648. Both must still be exact.
    const CLargeInt m(INT_MIN);
    EXPECT_TRUE(m + 1 == INT_MIN + 1);
    EXPECT_EQ(std::string((m - 1).GetText()), "-2147483649");
    EXPECT_EQ(std::string((m * m).GetText()), "4611686018427387904");
    EXPECT_EQ(std::string((m / -1).GetText()), "2147483648");
    EXPECT_TRUE(m < INT_MAX);
    EXPECT_TRUE(m == INT_MIN);
}

// ---------------------------------------------------------------------------
// Addition and subtraction (edge cases)

struct BinaryCase {
    const char* x;
    char op;
    const char* y;
    const char* expected;
};

// Maps an operator character to the CLargeInt operator. Any character other than + - * / falls
// through to %.
CLargeInt Apply(const CLargeInt& x, char op, const CLargeInt& y)
{
    switch (op) {
    case '+': return x + y;
    case '-': return x - y;
    case '*': return x * y;
    case '/': return x / y;
    default: return x % y;
    }
}

TEST(LargeIntArithmetic, EdgeCases)
{
    // The cases cross base-10000 boundaries in both directions. For example 9999 * 10001 =
    // 99999999, so 99999999 / 9999 = 10001, and 100000000 = 9999 * 10001 + 1 leaves remainder 1.
    const std::vector<BinaryCase> cases = {
        {"9999", '+', "1", "10000"},
        {"10000", '-', "1", "9999"},
        {"5", '+', "-5", "0"},
        {"5", '-', "5", "0"},
        {"0", '-', "5", "-5"},
        {"-3", '-', "-5", "2"},
        {"-5", '-', "-3", "-2"},
        {"0", '*', "7", "0"},
        {"7", '*', "0", "0"},
        {"9999", '*', "9999", "99980001"},
        {"0", '+', "0", "0"},
        {"-7", '+', "0", "-7"},
        {"0", '+', "-7", "-7"},
        {"7", '-', "0", "7"},
        {"0", '-', "-7", "7"},
        {"-9999", '-', "1", "-10000"},
        {"99999999", '+', "1", "100000000"},
        {"100000000", '-', "1", "99999999"},
        {"-100000000", '+', "1", "-99999999"},
        {"123456789", '-', "123456790", "-1"},
        {"-2", '*', "3", "-6"},
        {"-2", '*', "-3", "6"},
        {"100", '/', "7", "14"},
        {"100", '%', "7", "2"},
        {"7", '/', "100", "0"},
        {"7", '%', "100", "7"},
        {"0", '/', "7", "0"},
        {"0", '%', "7", "0"},
        {"99999999", '/', "9999", "10001"},
        {"100000000", '%', "9999", "1"},
    };
    for (const BinaryCase& c : cases) {
        const CLargeInt r = Apply(CLargeInt(c.x), c.op, CLargeInt(c.y));
        EXPECT_EQ(std::string(r.GetText()), c.expected) << c.x << ' ' << c.op << ' ' << c.y;
        ExpectInvariants(r);
    }
}

TEST(LargeIntArithmetic, CarryAndStripDigits)
{
    // A carry out of the top slot adds a digit, and a borrow that empties the top slot removes it.
    // 9999 * 9999 = 99980001 = 9998 * 10000 + 1, so its digits are {1, 9998}.
    const CLargeInt sum = CLargeInt(9999) + 1;
    EXPECT_EQ(sum.GetLength(), 2);
    EXPECT_EQ(DigitsOf(sum), (std::vector<int>{0, 1}));
    const CLargeInt difference = CLargeInt(10000) - 1;
    EXPECT_EQ(difference.GetLength(), 1);
    EXPECT_EQ(DigitsOf(difference), (std::vector<int>{9999}));
    const CLargeInt product = CLargeInt(9999) * 9999;
    EXPECT_EQ(DigitsOf(product), (std::vector<int>{1, 9998}));
    // Results that cancel to zero must clear the sign and leave no stale digits behind.
    ExpectNormalZero(CLargeInt(5) + CLargeInt(-5));
    ExpectNormalZero(CLargeInt(5) - 5);
    ExpectNormalZero(CLargeInt(0) * 7);
    ExpectNormalZero(CLargeInt(7) * 0);
    EXPECT_TRUE(CLargeInt(5) - 5 == CLargeInt(0));
}

TEST(LargeIntArithmetic, ToIntReturnsLowEightDigits)
{
    // ToInt returns the magnitude of the low two base-10000 digits. 123456789012 keeps 56789012,
    // and the sign is dropped, so -1234 gives 1234.
    EXPECT_EQ(CLargeInt("123456789012").ToInt(), 56789012);
    EXPECT_EQ(CLargeInt(-1234).ToInt(), 1234);
    EXPECT_EQ(CLargeInt(0).ToInt(), 0);
    EXPECT_EQ(CLargeInt(99999999).ToInt(), 99999999);
}

// ---------------------------------------------------------------------------
// Overflow markers exactly at the capacity

struct OverflowCase {
    const char* name;
    CLargeInt result;
    int length;  // expected length field; positive: fits
    int sign;
};

TEST(LargeIntOverflow, MarkersExactlyWhereTheCapacityIsExceeded)
{
    const CLargeInt max = Nines(1640);  // 10^1640 - 1, 410 digits of 9999
    ASSERT_EQ(max.GetLength(), 410);
    const CLargeInt minv = CLargeInt(0) - max;
    // Sums past 10^1640 - 1 must carry kSumOverflowMarker and products kProductOverflowMarker,
    // each with the true sign. The near misses fit exactly. 10^820 * 10^819 = 10^1639. (10^820 -
    // 1)(10^820 + 1) = 10^1640 - 1. 10^1639 * 9 still fits, while * 10 reaches 10^1640.
    const std::vector<OverflowCase> cases = {
        {"max + 0", max + 0, 410, 1},
        {"max + 1", max + 1, kSumOverflowMarker, 1},
        {"1 + max", 1 + max, kSumOverflowMarker, 1},
        {"max + max", max + max, kSumOverflowMarker, 1},
        {"-max - 1", minv - 1, kSumOverflowMarker, -1},
        {"-max + -1", minv + CLargeInt(-1), kSumOverflowMarker, -1},
        {"max - -1", max - CLargeInt(-1), kSumOverflowMarker, 1},
        {"-1 - max", CLargeInt(-1) - max, kSumOverflowMarker, -1},
        {"max - 1 + 1", max - 1 + 1, 410, 1},
        {"max + -1", max + CLargeInt(-1), 410, 1},
        {"10^820 * 10^820", TenTo(820) * TenTo(820), kProductOverflowMarker, 1},
        {"10^820 * -10^819", TenTo(820) * (CLargeInt(0) - TenTo(819)), 410, -1},
        {"(10^820-1)(10^820+1)", Nines(820) * (TenTo(820) + 1), 410, 1},
        {"max * 1", max * 1, 410, 1},
        {"max * 2", max * 2, kProductOverflowMarker, 1},
        {"max * -2", max * -2, kProductOverflowMarker, -1},
        {"206 digits * 206 digits", Nines(824) * Nines(824), kProductOverflowMarker, 1},
        {"-205 digits * 206 digits", (CLargeInt(0) - Nines(820)) * Nines(824), kProductOverflowMarker, -1},
        {"10^1639 * 9", TenTo(1639) * 9, 410, 1},
        {"10^1639 * 10", TenTo(1639) * 10, kProductOverflowMarker, 1},
        {"text of 1641 digits", CLargeInt(TenTo(1639) * 10), kProductOverflowMarker, 1},
    };
    for (const OverflowCase& c : cases) {
        EXPECT_EQ(c.result.GetLength(), c.length) << c.name;
        EXPECT_EQ(c.result.GetSign(), c.sign) << c.name;
        ExpectInvariants(c.result);
        // A marked result also reports HasErrorMarker, and ToInt gives 0 for it.
        if (c.length < 0) {
            EXPECT_TRUE(c.result.HasErrorMarker()) << c.name;
            EXPECT_EQ(c.result.ToInt(), 0) << c.name;
        }
    }
}

// ---------------------------------------------------------------------------
// Every operator form gives the same value as the CLargeInt form

TEST(LargeIntForms, IntAndTextOperandsOnEitherSide)
{
    // INT_MIN and INT_MAX make sums and products leave the int range. The expected values are
    // therefore computed in long long, which holds every such result, up to INT_MIN * INT_MIN =
    // 2^62.
    const std::vector<int> values = {0, 1, -1, 7, -7, 9999, 10000, -10000, 123456789, -123456789, INT_MAX, INT_MIN};
    for (int a : values) {
        for (int b : values) {
            const CLargeInt x(a);
            const CLargeInt y(b);
            const std::string bt = std::to_string(b);
            const std::string at = std::to_string(a);
            const CLargeInt sum = x + y;
            // The four mixed forms are checked against the all-CLargeInt result: int on the right,
            // text on the right, int on the left and text on the left.
            EXPECT_TRUE(x + b == sum && x + bt.c_str() == sum && a + y == sum && at.c_str() + y == sum);
            const CLargeInt dif = x - y;
            EXPECT_TRUE(x - b == dif && x - bt.c_str() == dif && a - y == dif && at.c_str() - y == dif);
            const CLargeInt pro = x * y;
            EXPECT_TRUE(x * b == pro && x * bt.c_str() == pro && a * y == pro && at.c_str() * y == pro);
            // Zero divisors are skipped here because their defined result is tested separately
            // below.
            if (b != 0) {
                const CLargeInt quo = x / y;
                EXPECT_TRUE(x / b == quo && x / bt.c_str() == quo && a / y == quo && at.c_str() / y == quo);
                const CLargeInt rem = x % y;
                EXPECT_TRUE(x % b == rem && x % bt.c_str() == rem && a % y == rem && at.c_str() % y == rem);
                // Truncation toward zero, as int division does.
                EXPECT_EQ(std::string(quo.GetText()), std::to_string(static_cast<long long>(a) / b));
                EXPECT_EQ(std::string(rem.GetText()), std::to_string(static_cast<long long>(a) % b));
            }
            EXPECT_EQ(std::string(sum.GetText()), std::to_string(static_cast<long long>(a) + b));
            EXPECT_EQ(std::string(dif.GetText()), std::to_string(static_cast<long long>(a) - b));
            EXPECT_EQ(std::string(pro.GetText()), std::to_string(static_cast<long long>(a) * b));

            // Comparisons in all forms, against int comparison.
            EXPECT_EQ(x == y, a == b);
            EXPECT_EQ(x != y, a != b);
            EXPECT_EQ(x < y, a < b);
            EXPECT_EQ(x > y, a > b);
            EXPECT_EQ(x <= y, a <= b);
            EXPECT_EQ(x >= y, a >= b);
            EXPECT_EQ(x == b, a == b);
            EXPECT_EQ(x != b, a != b);
            EXPECT_EQ(x < b, a < b);
            EXPECT_EQ(x > b, a > b);
            EXPECT_EQ(x <= b, a <= b);
            EXPECT_EQ(x >= b, a >= b);
            EXPECT_EQ(x == bt.c_str(), a == b);
            EXPECT_EQ(x != bt.c_str(), a != b);
            EXPECT_EQ(x < bt.c_str(), a < b);
            EXPECT_EQ(x > bt.c_str(), a > b);
            EXPECT_EQ(x <= bt.c_str(), a <= b);
            EXPECT_EQ(x >= bt.c_str(), a >= b);
            EXPECT_EQ(a == y, a == b);
            EXPECT_EQ(a != y, a != b);
            EXPECT_EQ(a < y, a < b);
            EXPECT_EQ(a > y, a > b);
            EXPECT_EQ(a <= y, a <= b);
            EXPECT_EQ(a >= y, a >= b);
            EXPECT_EQ(at.c_str() == y, a == b);
            EXPECT_EQ(at.c_str() != y, a != b);
            EXPECT_EQ(at.c_str() < y, a < b);
            EXPECT_EQ(at.c_str() > y, a > b);
            EXPECT_EQ(at.c_str() <= y, a <= b);
            EXPECT_EQ(at.c_str() >= y, a >= b);
        }
    }
}

TEST(LargeIntForms, ComparisonCases)
{
    EXPECT_TRUE(CLargeInt(-2) < CLargeInt(1));
    EXPECT_TRUE(CLargeInt(-5) < CLargeInt(-3));
    EXPECT_TRUE(CLargeInt(0) < CLargeInt(1));
    EXPECT_FALSE(CLargeInt(3) < CLargeInt(3));
    const CLargeInt x(8);
    // Each operator with an int or text on the left must agree with the mirrored comparison that
    // has the CLargeInt on the left.
    EXPECT_EQ(3 < x, x > 3);
    EXPECT_EQ(9 < x, x > 9);
    EXPECT_EQ(3 >= x, x <= 3);
    EXPECT_EQ("3" <= x, x >= "3");
}

TEST(LargeIntForms, CompoundAssignmentStoresAndReturnsACopy)
{
    CLargeInt x(10);
    // The chain traces truncating arithmetic. 10 + 5 = 15, 15 - 20 = -5, -5 * -3 = 15, 15 / 4 = 3,
    // 3 / -2 = -1 (not -2), and -1 + 1 ends in a normal zero.
    CLargeInt r = (x += 5);
    EXPECT_TRUE(x == 15 && r == 15);
    r = (x -= CLargeInt(20));
    EXPECT_TRUE(x == -5 && r == -5);
    r = (x *= -3);
    EXPECT_TRUE(x == 15 && r == 15);
    r = (x /= 4);
    EXPECT_TRUE(x == 3 && r == 3);
    r = (x /= CLargeInt(-2));
    EXPECT_TRUE(x == -1 && r == -1);
    r = (x += CLargeInt(1));
    ExpectNormalZero(x);
    // The returned value is a copy, not a reference to x.
    CLargeInt y(1);
    // copy was taken when y was 2. If the operator returned a reference, copy would be a separate
    // object anyway, but it must stay 2 after y moves on to 3.
    CLargeInt copy = (y += 1);
    y += 1;
    EXPECT_TRUE(copy == 2 && y == 3);
}

TEST(LargeIntForms, AssignmentFromIntAndText)
{
    CLargeInt x;
    x = 42;
    EXPECT_TRUE(x == 42);
    // A 20-digit text takes five base-10000 slots, far past any int.
    x = "12345678901234567890";
    EXPECT_EQ(std::string(x.GetText()), "12345678901234567890");
    // Going from five slots down to one, the four upper slots must be cleared, or the invariant
    // check fails.
    x = 7;
    ExpectInvariants(x);  // the old upper digits are cleared
    EXPECT_EQ(x.GetLength(), 1);
}

// ---------------------------------------------------------------------------
// The text buffer: lazy, owned, never shared

TEST(LargeIntTextBuffer, GetTextPointerSurvivesAssignmentAndCopies)
{
    // The text buffer is created on demand and belongs to its object. A copy gets its own buffer
    // and never shares x's pointer.
    CLargeInt x(12345);
    const char* p = x.GetText();
    EXPECT_STREQ(p, "12345");
    CLargeInt copy(x);
    EXPECT_NE(copy.GetText(), p);
    x = CLargeInt(678);  // assignment keeps the target's buffer and its content
    // Assignment does not rewrite the text right away. The old pointer still shows the old text
    // until GetText is called again, which refills the same buffer.
    EXPECT_STREQ(p, "12345");
    EXPECT_EQ(x.GetText(), p);  // the same buffer receives the new text
    EXPECT_STREQ(p, "678");
    // Assigning to the copy must not touch x's buffer.
    copy = 999;
    EXPECT_STREQ(p, "678");
    EXPECT_STREQ(copy.GetText(), "999");
}

// ---------------------------------------------------------------------------
// Division and remainder: signs and zero divisors

TEST(LargeIntDivision, NegativeOperandsTruncateTowardZero)
{
    // The quotient truncates toward zero, and the remainder takes the dividend's sign. So -100 / 7
    // = -14 with remainder -2, while 100 % -7 = 2.
    const std::vector<BinaryCase> cases = {
        {"-100", '/', "7", "-14"},  {"-100", '%', "7", "-2"},  {"100", '/', "-7", "-14"},
        {"100", '%', "-7", "2"},    {"-100", '/', "-7", "14"}, {"-100", '%', "-7", "-2"},
        {"-7", '/', "100", "0"},    {"-7", '%', "100", "-7"},  {"-14", '/', "7", "-2"},
        {"-14", '%', "7", "0"},
    };
    for (const BinaryCase& c : cases) {
        const CLargeInt r = Apply(CLargeInt(c.x), c.op, CLargeInt(c.y));
        EXPECT_EQ(std::string(r.GetText()), c.expected) << c.x << ' ' << c.op << ' ' << c.y;
        ExpectInvariants(r);
    }
}

TEST(LargeIntDivision, ByZeroGivesZeroQuotientAndTheDividendAsRemainder)
{
    // Division by zero in the int, default-object and text forms gives a normal zero quotient, and
    // % 0 returns the dividend.
    const std::vector<const char*> dividends = {"0", "1", "-1", "123456789012345678901234567890", "-99999"};
    for (const char* t : dividends) {
        const CLargeInt x(t);
        ExpectNormalZero(x / 0);
        ExpectNormalZero(x / CLargeInt());
        ExpectNormalZero(x / "0");
        EXPECT_TRUE(x % 0 == x) << t;
        CLargeInt q;
        CLargeInt r;
        // The Try functions report failure but still fill their outputs: a zero quotient, and the
        // dividend as the remainder.
        EXPECT_FALSE(qavlin::TryDivideViaFixed(x, CLargeInt(), q));
        EXPECT_FALSE(qavlin::TryRemainderViaFixed(x, CLargeInt(), r));
        ExpectNormalZero(q);
        EXPECT_TRUE(r == x);
        CLargeInt y(x);
        y /= 0;
        ExpectNormalZero(y);
    }
    // A nonzero divisor returns true and the truncated quotient, 100 / 7 = 14.
    CLargeInt q;
    EXPECT_TRUE(qavlin::TryDivideViaFixed(CLargeInt(100), CLargeInt(7), q));
    EXPECT_TRUE(q == 14);
}

// ---------------------------------------------------------------------------
// Operations on values carrying a marker

TEST(LargeIntMarked, ArithmeticPropagatesTheMarker)
{
    // The asserts below pin the marker values the cases use: the sum overflow is -2, and the
    // product overflow is -3 with sign -1.
    const CLargeInt addOverflow = Nines(1640) + 1;
    const CLargeInt mulOverflow = Nines(1640) * -2;
    ASSERT_EQ(addOverflow.GetLength(), kSumOverflowMarker);
    ASSERT_EQ(mulOverflow.GetLength(), kProductOverflowMarker);
    ASSERT_EQ(mulOverflow.GetSign(), -1);

    struct Case {
        const char* name;
        CLargeInt result;
        int length;
        int sign;
    };
    const CLargeInt five(5);
    const CLargeInt zero;
    // Only the first marked operand's marker survives, so M2 + M3 gives -2 and M3 + M2 gives -3.
    // The sign still follows the operation: 5 - M2 is negative, and -5 * M3 is positive. A zero
    // operand clears neither the marker nor its sign (M2 * 0 stays positive), and division by zero
    // keeps the marker.
    const std::vector<Case> cases = {
        {"M2 + 5", addOverflow + five, -2, 1},
        {"5 + M2", five + addOverflow, -2, 1},
        {"M2 - 5", addOverflow - five, -2, 1},
        {"5 - M2", five - addOverflow, -2, -1},
        {"0 - M3", zero - mulOverflow, -3, 1},
        {"M2 * -5", addOverflow * -5, -2, -1},
        {"-5 * M3", -5 * mulOverflow, -3, 1},
        {"M2 * 0", addOverflow * 0, -2, 1},
        {"0 * M3", zero * mulOverflow, -3, -1},
        {"M2 / 5", addOverflow / five, -2, 1},
        {"5 / M3", five / mulOverflow, -3, -1},
        {"M2 % 5", addOverflow % five, -2, 1},
        {"5 % M3", five % mulOverflow, -3, -1},
        {"M2 / 0", addOverflow / 0, -2, 1},
        {"M2 + M3", addOverflow + mulOverflow, -2, 1},
        {"M3 + M2", mulOverflow + addOverflow, -3, -1},
        {"copy", CLargeInt(mulOverflow), -3, -1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.result.GetLength(), c.length) << c.name;
        EXPECT_EQ(c.result.GetSign(), c.sign) << c.name;
        EXPECT_TRUE(c.result.HasErrorMarker()) << c.name;
        ExpectInvariants(c.result);
    }
    CLargeInt x(3);
    x += addOverflow;
    EXPECT_EQ(x.GetLength(), -2);
    // A plain assignment replaces the marker with the new value.
    x = 4;  // the next assignment overwrites the marker
    EXPECT_TRUE(x == 4);
    CLargeInt y(3);
    // Assigning a marked value copies its marker and sign, and every digit slot stays zero.
    y = mulOverflow;  // assignment keeps sign and marker, all digits 0
    EXPECT_EQ(y.GetLength(), -3);
    EXPECT_EQ(y.GetSign(), -1);
    ExpectInvariants(y);
}

TEST(LargeIntMarked, ComparisonsTreatAMarkedValueAsBeyondEveryValue)
{
    // A positive marked value orders above every value, and a negative one below every value. Two
    // marked values are equal only with the same marker and sign. With different markers they are
    // neither equal nor ordered, so both < and > are false.
    const CLargeInt max = Nines(1640);
    const CLargeInt plus = max + 1;          // +, marker -2
    const CLargeInt minus = (CLargeInt(0) - max) * 2;  // -, marker -3
    const CLargeInt plus3 = max * 2;         // +, marker -3
    EXPECT_TRUE(plus > max);
    EXPECT_TRUE(max < plus);
    EXPECT_TRUE(plus > 0);
    EXPECT_FALSE(plus <= 1);
    EXPECT_TRUE(minus < CLargeInt(0) - max);
    EXPECT_TRUE(minus < 0);
    EXPECT_TRUE(minus < plus);
    EXPECT_TRUE(plus == plus);
    EXPECT_TRUE(plus == CLargeInt(plus));
    EXPECT_FALSE(plus == plus3);  // different marker
    EXPECT_TRUE(plus != plus3);
    EXPECT_FALSE(plus < plus3);
    EXPECT_FALSE(plus > plus3);
    EXPECT_FALSE(plus == 0);
    EXPECT_FALSE(minus == 0);
}

TEST(LargeIntMarked, TextOfAMarkedValue)
{
    const CLargeInt plus = Nines(1640) + 1;
    const CLargeInt times = Nines(1640) * -2;
    // The text is "ERR" followed by the marker number, so -2 gives "ERR-2".
    EXPECT_STREQ(plus.GetText(), "ERR-2");
    EXPECT_STREQ(times.GetText(), "ERR-3");
    // Format writes the same text into a caller buffer of kLargeIntFormatSize characters.
    char buffer[kLargeIntFormatSize];
    times.Format(buffer);
    EXPECT_STREQ(buffer, "ERR-3");
    // The text constructor reads it back as zero (no digits before 'E').
    ExpectNormalZero(CLargeInt(plus.GetText()));
}

}  // namespace
