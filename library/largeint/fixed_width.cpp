// The fixed-width base-65536 engine, each function a conversion of its
// words to limbs, the limb routine, and a conversion back.
#include "largeint/fixed_width.h"

#include <cstring>

#include "common/byte_string.h"
#include "common/secure_zero.h"
#include "largeint/base10000_text.h"
#include "largeint/limb_arith.h"
#include "largeint/modular_power.h"
#include "largeint/negative_exponent.h"
#include "largeint/radix.h"

namespace qavlin {

namespace {

using qavlin::kMaxLimbs;
using qavlin::Limb;

// Each FixedNum element is read through this mask, so only its low 16 bits count as a base-65536
// digit and any higher bits are ignored.
constexpr std::uint32_t kDigitMask = 0xFFFF;
// A FixedNum has up to 617 base-10000 digits (2^8192 < 10^2467).
constexpr int kMaxBase10000 = 617;

// A FixedNum's value on limbs: kMaxLimbs limbs hold exactly its 8192 bits,
// top zeros included, so that the routines can run over all of them.
struct SValue {
    Limb v[kMaxLimbs];

    // Converts the masked words, least significant first, to limbs; limbs above the n that
    // LimbsFromDigits fills are zeroed, and the word copy is wiped.
    explicit SValue(const FixedNum& a)
    {
        std::uint32_t words[kFixedDigits];
        for (int i = 0; i < kFixedDigits; ++i) words[i] = a[i] & kDigitMask;
        const int n = qavlin::LimbsFromDigits(v, kMaxLimbs, words, kFixedDigits, 65536);
        for (int i = n; i < kMaxLimbs; ++i) v[i] = 0;
        qavlin::SecureZero(words, sizeof words);
    }
    SValue() { std::memset(v, 0, sizeof v); }
    ~SValue() { qavlin::SecureZero(v, sizeof v); }
    SValue(const SValue&) = delete;
    SValue& operator=(const SValue&) = delete;

    int Count() const { return qavlin::LimbStrip(v, kMaxLimbs); }

    // a = the value (destroyed).
    void Store(FixedNum& a)
    {
        // Writes the limbs back as base-65536 words and zeroes every word above the n written, so
        // no stale digit of a survives.
        const int n = qavlin::LimbsToDigits<65536>(a, kFixedDigits, v, kMaxLimbs);
        for (int i = n; i < kFixedDigits; ++i) a[i] = 0;
    }
};

// The base-10000 digits of a (at most kMaxBase10000); returns their count.
int Base10000Of(std::uint32_t* digits, const FixedNum& a)
{
    SValue x(a);
    return qavlin::LimbsToDigits<10000>(digits, kMaxBase10000, x.v, kMaxLimbs);
}

}  // namespace

void FixedClear(FixedNum& a) { std::memset(a, 0, sizeof(FixedNum)); }

int FixedTopIndex(const FixedNum& a)
{
    // The loop stops at 1, so index 0 is returned both for zero and for any value held in the
    // lowest digit alone.
    for (int i = kFixedDigits - 1; i > 0; --i) {
        if ((a[i] & kDigitMask) != 0) return i;
    }
    return 0;
}

int FixedCompare(const FixedNum& a, const FixedNum& b)
{
    const int ta = FixedTopIndex(a);
    const int tb = FixedTopIndex(b);
    // Top indexes decide first: a with top index 3 against b with top index 1 gives 1 without
    // reading any digit.
    if (ta != tb) return ta > tb ? 1 : -1;
    for (int i = ta; i >= 0; --i) {
        const std::uint32_t x = a[i] & kDigitMask;
        const std::uint32_t y = b[i] & kDigitMask;
        if (x != y) return x > y ? 1 : -1;
    }
    return 0;
}

bool FixedAdd(FixedNum& a, const FixedNum& b)
{
    SValue x(a);
    const SValue y(b);
    // The sum runs over all 8192 bits; a carry out of the top limb means overflow, and a keeps the
    // sum modulo 2^8192.
    const Limb carry = qavlin::LimbAddN(x.v, x.v, y.v, kMaxLimbs);
    x.Store(a);
    return carry == 0;
}

bool FixedSub(FixedNum& a, const FixedNum& b)
{
    SValue x(a);
    const SValue y(b);
    // A borrow means b > a; a then holds the difference wrapped modulo 2^8192.
    const Limb borrow = qavlin::LimbSubN(x.v, x.v, y.v, kMaxLimbs);
    x.Store(a);
    return borrow == 0;
}

bool FixedMulSmall(FixedNum& a, std::uint32_t k)
{
    SValue x(a);
    const Limb carry = qavlin::LimbMul1(x.v, x.v, kMaxLimbs, k);
    x.Store(a);
    return carry == 0;
}

std::uint32_t FixedDivSmall(FixedNum& a, std::uint32_t k)
{
    SValue x(a);
    const int n = x.Count();
    // Division by zero clears a and returns 0, as dividing zero does. Otherwise a = 100, k = 7
    // leaves a = 14 and returns 2.
    if (k == 0 || n == 0) {
        FixedClear(a);
        return 0;
    }
    SValue q;
    const Limb d = k;
    Limb r;
    qavlin::LimbDivide(q.v, &r, x.v, n, &d, 1);
    q.Store(a);
    return static_cast<std::uint32_t>(r);
}

bool FixedMul(FixedNum& a, const FixedNum& b)
{
    const SValue x(a);
    const SValue y(b);
    const int nx = x.Count();
    const int ny = y.Count();
    if (nx == 0 || ny == 0) {
        FixedClear(a);
        return true;
    }
    // The full product needs up to nx + ny limbs, hence twice kMaxLimbs; a keeps its low 8192 bits
    // either way, and only the return value tells overflow.
    Limb w[2 * kMaxLimbs] = {};
    qavlin::LimbMul(w, x.v, nx, y.v, ny);
    const bool fits = qavlin::LimbStrip(w, nx + ny) <= kMaxLimbs;
    SValue low;
    std::memcpy(low.v, w, sizeof low.v);  // the low 8192 bits
    low.Store(a);
    qavlin::SecureZero(w, sizeof w);
    return fits;
}

bool FixedDivMod(const FixedNum& a, const FixedNum& d, FixedNum& q, FixedNum& r)
{
    SValue x(a);
    const SValue y(d);
    const int nx = x.Count();
    const int ny = y.Count();
    SValue quotient;
    SValue remainder;
    // A zero divisor, or a dividend with fewer limbs than the divisor, skips LimbDivide: quotient
    // 0 and remainder a. A zero divisor alone returns false.
    if (ny == 0 || nx < ny) {
        std::memcpy(remainder.v, x.v, sizeof x.v);
    } else {
        qavlin::LimbDivide(quotient.v, remainder.v, x.v, nx, y.v, ny);
    }
    quotient.Store(q);
    remainder.Store(r);
    return ny != 0;
}

bool FixedShiftLeft(FixedNum& a, int s)
{
    // Only shifts of 0 to 15 bits are done; any other count returns false with a unchanged. Bits
    // pushed past bit 8191 make the result false.
    if (s < 0 || s > 15) return false;
    if (s == 0) return true;
    SValue x(a);
    const Limb lost = qavlin::LimbShiftLeft(x.v, x.v, kMaxLimbs, s);
    x.Store(a);
    return lost == 0;
}

bool FixedShiftRight(FixedNum& a, int s)
{
    if (s < 0 || s > 15) return false;
    if (s == 0) return true;
    SValue x(a);
    qavlin::LimbShiftRight(x.v, x.v, kMaxLimbs, s);
    x.Store(a);
    return true;
}

bool FixedPowMod(FixedNum& result, const FixedNum& base, const FixedNum& exponent,
                 const FixedNum& modulus)
{
    const SValue b(base);
    const SValue e(exponent);
    const SValue m(modulus);
    const int nm = m.Count();
    const int nb = b.Count();
    // A zero modulus, or a modulus or base wider than kPowModMaxBits, clears result and returns
    // false; the exponent's width is not limited.
    if (nm == 0 || qavlin::LimbBitLength(m.v, nm) > kPowModMaxBits ||
        qavlin::LimbBitLength(b.v, nb) > kPowModMaxBits) {
        FixedClear(result);
        return false;
    }
    const int ne = e.Count();
    SValue power;
    qavlin::ModularPower(power.v, b.v, nb, e.v, ne, qavlin::LimbBitLength(e.v, ne), m.v, nm);
    power.Store(result);
    return true;
}

bool FixedFromDecimal(FixedNum& a, const char* pszText)
{
    FixedClear(a);
    if (pszText == nullptr) return true;
    const char* p = pszText;
    const bool bMinus = *p == '-';
    if (bMinus) ++p;
    std::size_t L = 0;
    while (p[L] != 0) {
        // Any non-digit after the optional leading '-', a second '-' included, fails with a left
        // at zero from FixedClear.
        if (p[L] < '0' || p[L] > '9') return false;
        ++L;
    }
    // Leading zeros add nothing (but count for the '-' term's L).
    std::size_t first = 0;
    while (first < L && p[first] == '0') ++first;
    // 2^8192 has 2467 decimal digits: a longer significant part is too large.
    constexpr std::size_t kMaxDecimalDigits = 2467;
    if (L - first > kMaxDecimalDigits) return false;
    std::uint32_t digits[kMaxDecimalDigits];
    const int count = static_cast<int>(L - first);
    for (int i = 0; i < count; ++i) digits[i] = static_cast<std::uint32_t>(p[L - 1 - i] - '0');
    SValue x;
    int n = qavlin::LimbsFromDigits(x.v, kMaxLimbs, digits, count, 10);
    qavlin::SecureZero(digits, sizeof(std::uint32_t) * static_cast<std::size_t>(count));
    // FixedNum holds no sign: for a '-' text AddNegativeTextTerm combines the value with a term
    // from the full length L, and an L above 4 * kFixedDigits fails.
    if (bMinus && n >= 0) {
        n = L > 4 * static_cast<std::size_t>(kFixedDigits) ? -1
                                                           : qavlin::AddNegativeTextTerm(x.v, n, kMaxLimbs, static_cast<int>(L));
    }
    if (n < 0) return false;
    x.Store(a);
    return true;
}

bool FixedToBase10000(const FixedNum& a, FixedNum& digits)
{
    std::uint32_t out[kMaxBase10000];
    const int count = Base10000Of(out, a);
    // At most kFixedDigits base-10000 digits fit in the FixedNum slots; the lowest are kept, and
    // false tells that higher ones were dropped.
    const int kept = count < kFixedDigits ? count : kFixedDigits;
    for (int i = 0; i < kFixedDigits; ++i) digits[i] = i < kept ? out[i] : 0;
    qavlin::SecureZero(out, sizeof out);
    return count <= kFixedDigits;
}

int FixedToDecimal(char* pszDest, const FixedNum& a)
{
    if (pszDest == nullptr) return 0;
    std::uint32_t v[kMaxBase10000];
    const int m = Base10000Of(v, a);
    char* d = pszDest;
    // Zero has no base-10000 digits and is written as "0"; the returned length excludes the
    // terminating zero.
    if (m == 0) {
        *d++ = '0';
    } else {
        d = WriteBase10000Digits(d, v, m);
    }
    *d = 0;
    qavlin::SecureZero(v, sizeof v);
    return static_cast<int>(d - pszDest);
}

void FixedToDecimal(CByteString& strDest, const FixedNum& a)
{
    // The text is built on the stack, copied into strDest by Assign, then wiped.
    char text[kFixedDecimalSize];
    FixedToDecimal(text, a);
    strDest.Assign(text);
    qavlin::SecureZero(text, sizeof text);
}

bool PowModDecimal(CByteString& strDest, const char* pszA, const char* pszB, const char* pszC)
{
    FixedNum a;
    FixedNum b;
    FixedNum c;
    FixedNum result;
    // Parsing stops at the first text that fails; on any failure result is cleared, so strDest
    // still receives "0" and only the return value tells failure from a true zero.
    bool ok = FixedFromDecimal(a, pszA) && FixedFromDecimal(b, pszB) && FixedFromDecimal(c, pszC);
    if (ok) ok = FixedPowMod(result, a, b, c);
    if (!ok) FixedClear(result);
    FixedToDecimal(strDest, result);
    qavlin::SecureZero(a, sizeof a);
    qavlin::SecureZero(b, sizeof b);
    qavlin::SecureZero(c, sizeof c);
    qavlin::SecureZero(result, sizeof result);
    return ok;
}

}  // namespace qavlin
