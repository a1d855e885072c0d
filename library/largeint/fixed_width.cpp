// The fixed-width base-65536 engine.
//
// The engine's functions run their digit-wise algorithms on FixedNum arrays;
// loops run to the top digits of their operands. FixedDivMod keeps the
// long division's steps 3a to 3c (the estimated quotient digit and its
// correction loop) on base-65536 digits.
//
// FixedPowMod computes the power the engine's binary exponentiation from
// the low bit defines. For an odd modulus it gets there by Montgomery
// multiplication with a sliding window (montgomery.h); for every other
// modulus it keeps the binary exponentiation, every product reduced by an
// exact long-division remainder on 32-bit limbs (two base-65536 digits each,
// 64-bit intermediates). CLargeInt division (DivideViaFixed,
// RemainderViaFixed) and the decimal conversions use the same limbs. The
// results are those of the digit-wise algorithms.
#include "largeint/fixed_width.h"

#include <cstring>

#include "common/byte_string.h"
#include "common/secure_zero.h"
#include "largeint/base10000_text.h"
#include "largeint/montgomery.h"

namespace {

constexpr std::uint32_t kDigitMask = 0xFFFF;

// Work arrays may hold a private exponent, a sender's secret or a shared
// value: they are cleared before the stack frame is left.
template <class T, std::size_t N>
void Wipe(T (&a)[N])
{
    qavlin::SecureZero(a, sizeof a);
}

// ---------------------------------------------------------------------------
// Clean digit vectors: words 0..65535, least significant first, n words in
// use (n == 0 for zero).

// Copies a FixedNum into a clean vector (upper 16 bits dropped) and returns
// its length.
int Load(std::uint32_t* dst, const FixedNum& a)
{
    int n = 0;
    for (int i = 0; i < FIXED_DIGITS; ++i) {
        dst[i] = a[i] & kDigitMask;
        if (dst[i] != 0) n = i + 1;
    }
    return n;
}

void Store(FixedNum& dst, const std::uint32_t* src, int n)
{
    if (n > FIXED_DIGITS) n = FIXED_DIGITS;
    for (int i = 0; i < n; ++i) dst[i] = src[i];
    for (int i = n; i < FIXED_DIGITS; ++i) dst[i] = 0;
}

int Strip(const std::uint32_t* a, int n)
{
    while (n > 0 && a[n - 1] == 0) --n;
    return n;
}

int BitLength(const std::uint32_t* a, int n)
{
    n = Strip(a, n);
    if (n == 0) return 0;
    int bits = 16 * (n - 1);
    for (std::uint32_t top = a[n - 1]; top != 0; top >>= 1) ++bits;
    return bits;
}

// Compares a[off .. off+len) with w[0 .. len); a has no nonzero digit above
// off + len - 1 where it is used.
int CompareAt(const std::uint32_t* a, int off, const std::uint32_t* w, int len)
{
    for (int i = len - 1; i >= 0; --i) {
        if (a[off + i] != w[i]) return a[off + i] > w[i] ? 1 : -1;
    }
    return 0;
}

// a[off ..] -= w[0 .. len); requires a >= w * 65536^off.
void SubtractAt(std::uint32_t* a, int off, const std::uint32_t* w, int len)
{
    std::uint32_t borrow = 0;
    for (int i = 0; i < len; ++i) {
        std::uint32_t x = a[off + i];
        std::uint32_t y = w[i] + borrow;
        borrow = x < y ? 1 : 0;
        a[off + i] = (x + (borrow << 16) - y) & kDigitMask;
    }
    for (int i = off + len; borrow != 0; ++i) {
        borrow = a[i] == 0 ? 1 : 0;
        a[i] = (a[i] + (borrow << 16) - 1) & kDigitMask;
    }
}

// w[0 .. len] = d[0 .. len) * f (len + 1 words).
void MulSmallInto(std::uint32_t* w, const std::uint32_t* d, int len, std::uint32_t f)
{
    std::uint32_t carry = 0;
    for (int i = 0; i < len; ++i) {
        std::uint32_t v = d[i] * f + carry;  // below 2^32 for f <= 65535
        w[i] = v & kDigitMask;
        carry = v >> 16;
    }
    w[len] = carry;
}

// w[0 .. na + nb) = a * b (product scanning with 64-bit column sums).
void MulInto(std::uint32_t* w, const std::uint32_t* a, int na, const std::uint32_t* b, int nb)
{
    std::uint64_t acc = 0;
    const int nw = na + nb;
    for (int k = 0; k < nw - 1; ++k) {
        const int iLo = k - nb + 1 > 0 ? k - nb + 1 : 0;
        const int iHi = k < na - 1 ? k : na - 1;
        for (int i = iLo; i <= iHi; ++i)
            acc += static_cast<std::uint64_t>(a[i]) * b[k - i];
        w[k] = static_cast<std::uint32_t>(acc) & kDigitMask;
        acc >>= 16;
    }
    w[nw - 1] = static_cast<std::uint32_t>(acc);
}

// a = a << s (0 <= s <= 15) on n words; returns the new length (a must have
// room for one more word).
int ShiftLeftBits(std::uint32_t* a, int n, int s)
{
    if (s == 0 || n == 0) return n;
    std::uint32_t carry = 0;
    for (int i = 0; i < n; ++i) {
        std::uint32_t v = (a[i] << s) | carry;
        a[i] = v & kDigitMask;
        carry = v >> 16;
    }
    if (carry != 0) a[n++] = carry;
    return n;
}

// a = a >> s (0 <= s <= 15) on n words; returns the new length.
int ShiftRightBits(std::uint32_t* a, int n, int s)
{
    if (s == 0 || n == 0) return n;
    for (int i = 0; i < n - 1; ++i) a[i] = ((a[i] >> s) | (a[i + 1] << (16 - s))) & kDigitMask;
    a[n - 1] >>= s;
    return Strip(a, n);
}

// Left shift (0..15) that brings bit 15 of the top digit to 1.
int NormalisingShift(std::uint32_t top)
{
    int s = 0;
    while ((top << s & 0x8000) == 0) ++s;
    return s;
}

// Long division on clean vectors: r (nr words) is reduced modulo the
// normalised divisor d (nd words, bit 15 of d[nd - 1] set) in place; the
// quotient digits go to q (which the caller has cleared) unless q is null.
// Afterwards r[0 .. nd) is the remainder and the words above it are 0.
void DivideNormalised(std::uint32_t* r, int nr, const std::uint32_t* d, int nd, std::uint32_t* q)
{
    const int t = nd - 1;
    const std::uint32_t dTop = d[t];
    std::uint32_t work[FIXED_DIGITS + 2];
    int n = nr - 1;
    for (;;) {
        // 3a, and the loop test r >= d.
        while (n > 0 && r[n] == 0) --n;
        if (n < t) break;
        if (n == t && CompareAt(r, 0, d, nd) < 0) break;
        int off;
        std::uint32_t f;
        if (r[n] >= dTop) {
            // 3b: T = d shifted up by n - t digits.
            off = n - t;
            if (CompareAt(r, off, d, nd) >= 0) {
                if (q != nullptr) q[off] = 1;
                SubtractAt(r, off, d, nd);
                continue;
            }
            // One place lower, starting from the digit 65535.
            off = n - t - 1;
            f = 0xFFFF;
        } else {
            // 3c: estimate from the top two digits (n > t here).
            off = n - t - 1;
            f = ((r[n] << 16) | r[n - 1]) / dTop;
        }
        // work = T * f; while r < work: work -= T, f -= 1 (at most twice for a
        // normalised divisor).
        MulSmallInto(work, d, nd, f);
        while (f > 0 && CompareAt(r, off, work, nd + 1) < 0) {
            SubtractAt(work, 0, d, nd);
            --f;
        }
        if (f == 0) break;  // cannot happen for a normalised divisor
        if (q != nullptr) q[off] = f;
        SubtractAt(r, off, work, nd + 1);
    }
}

// ---------------------------------------------------------------------------
// FixedPowMod's modular multiplications run on 32-bit limbs (two base-65536
// digits each) with 64-bit intermediates: the same schoolbook products and
// long-division remainders as the base-65536 routines, a quarter of the
// inner steps. Values below 2^4088 have at most 128 limbs.

constexpr int kMaxLimbs = FIXED_DIGITS / 2 + 4;

int Strip32(const std::uint32_t* a, int n)
{
    while (n > 0 && a[n - 1] == 0) --n;
    return n;
}

// Clean base-65536 vector (n digits) to limbs; returns the limb count.
int ToLimbs(std::uint32_t* limbs, const std::uint32_t* digits, int n)
{
    const int nl = (n + 1) / 2;
    for (int i = 0; i < nl; ++i) {
        const std::uint32_t hi = 2 * i + 1 < n ? digits[2 * i + 1] : 0;
        limbs[i] = digits[2 * i] | hi << 16;
    }
    return Strip32(limbs, nl);
}

// Limbs to a clean base-65536 vector; returns the digit count.
int FromLimbs(std::uint32_t* digits, const std::uint32_t* limbs, int nl)
{
    for (int i = 0; i < nl; ++i) {
        digits[2 * i] = limbs[i] & kDigitMask;
        digits[2 * i + 1] = limbs[i] >> 16;
    }
    return Strip(digits, 2 * nl);
}

// w[0 .. na + nb) = a * b.
void Mul32(std::uint32_t* w, const std::uint32_t* a, int na, const std::uint32_t* b, int nb)
{
    for (int k = 0; k < na + nb; ++k) w[k] = 0;
    for (int i = 0; i < na; ++i) {
        const std::uint64_t ai = a[i];
        std::uint64_t carry = 0;
        for (int j = 0; j < nb; ++j) {
            const std::uint64_t t = ai * b[j] + w[i + j] + carry;
            w[i + j] = static_cast<std::uint32_t>(t);
            carry = t >> 32;
        }
        w[i + nb] = static_cast<std::uint32_t>(carry);
    }
}

// w[0 .. 2n) = a * a: the cross products once, doubled, plus the squares.
void Square32(std::uint32_t* w, const std::uint32_t* a, int n)
{
    for (int k = 0; k < 2 * n; ++k) w[k] = 0;
    for (int i = 0; i < n; ++i) {
        const std::uint64_t ai = a[i];
        std::uint64_t carry = 0;
        for (int j = i + 1; j < n; ++j) {
            const std::uint64_t t = ai * a[j] + w[i + j] + carry;
            w[i + j] = static_cast<std::uint32_t>(t);
            carry = t >> 32;
        }
        w[i + n] = static_cast<std::uint32_t>(carry);
    }
    std::uint32_t top = 0;
    for (int k = 0; k < 2 * n; ++k) {
        const std::uint32_t v = w[k];
        w[k] = v << 1 | top;
        top = v >> 31;
    }
    std::uint64_t carry = 0;
    for (int i = 0; i < n; ++i) {
        std::uint64_t t = static_cast<std::uint64_t>(a[i]) * a[i] + w[2 * i] + carry;
        w[2 * i] = static_cast<std::uint32_t>(t);
        t = (t >> 32) + w[2 * i + 1];
        w[2 * i + 1] = static_cast<std::uint32_t>(t);
        carry = t >> 32;
    }
}

// Reduces r (nr limbs, room for nr + 1) modulo the normalised divisor d (nd
// limbs, top bit set) in place: schoolbook long division, one quotient limb
// per step, estimated from the top limbs and corrected so that it is exact.
// The quotient limbs go to q[0 .. nr - nd] unless q is null.
void Reduce32(std::uint32_t* r, int nr, const std::uint32_t* d, int nd, std::uint32_t* q = nullptr)
{
    if (nr < nd) return;
    r[nr] = 0;
    const std::uint64_t dTop = d[nd - 1];
    const std::uint64_t dNext = nd >= 2 ? d[nd - 2] : 0;
    for (int j = nr - nd; j >= 0; --j) {
        const std::uint64_t num = static_cast<std::uint64_t>(r[j + nd]) << 32 | r[j + nd - 1];
        std::uint64_t qhat = num / dTop;
        std::uint64_t rhat = num % dTop;
        const std::uint64_t below = nd >= 2 ? r[j + nd - 2] : 0;
        while (qhat > 0xFFFFFFFFu || qhat * dNext > (rhat << 32 | below)) {
            --qhat;
            rhat += dTop;
            if (rhat > 0xFFFFFFFFu) break;
        }
        if (q != nullptr) q[j] = static_cast<std::uint32_t>(qhat);
        if (qhat == 0) continue;
        // r[j ..] -= qhat * d
        std::uint64_t carry = 0;
        std::uint64_t borrow = 0;
        for (int i = 0; i < nd; ++i) {
            const std::uint64_t p = qhat * d[i] + carry;
            carry = p >> 32;
            const std::uint64_t t = static_cast<std::uint64_t>(r[i + j]) - static_cast<std::uint32_t>(p) - borrow;
            r[i + j] = static_cast<std::uint32_t>(t);
            borrow = t >> 63;
        }
        const std::uint64_t t = static_cast<std::uint64_t>(r[j + nd]) - carry - borrow;
        r[j + nd] = static_cast<std::uint32_t>(t);
        if (t >> 63) {
            // The estimate was one too large: add d back.
            std::uint64_t c = 0;
            for (int i = 0; i < nd; ++i) {
                const std::uint64_t u = static_cast<std::uint64_t>(r[i + j]) + d[i] + c;
                r[i + j] = static_cast<std::uint32_t>(u);
                c = u >> 32;
            }
            r[j + nd] += static_cast<std::uint32_t>(c);
            if (q != nullptr) q[j] = static_cast<std::uint32_t>(qhat - 1);
        }
    }
}

// a = a * k + add on limbs; returns the new count, or -1 when it would pass
// maxLimbs.
int MulAddLimbs(std::uint32_t* a, int n, std::uint32_t k, std::uint32_t add, int maxLimbs)
{
    std::uint64_t carry = add;
    for (int i = 0; i < n; ++i) {
        const std::uint64_t t = static_cast<std::uint64_t>(a[i]) * k + carry;
        a[i] = static_cast<std::uint32_t>(t);
        carry = t >> 32;
    }
    if (carry != 0) {
        if (n >= maxLimbs) return -1;
        a[n++] = static_cast<std::uint32_t>(carry);
    }
    return n;
}

// a = a / K^P on limbs by P divisions by K in one sweep; rem[p] receives the
// remainder of division p. Division p takes the quotient limbs of division
// p - 1 as they appear, so the P chains of remainders, each one long
// dependent sequence, run side by side. K is a constant, so the divisions
// become multiplications.
template <std::uint32_t K, int P>
void DivLimbs(std::uint32_t* a, int& n, std::uint32_t (&rem)[P])
{
    constexpr std::uint64_t k = K;
    std::uint64_t r[P] = {};
    for (int i = n - 1; i >= 0; --i) {
        std::uint64_t limb = a[i];
        for (int p = 0; p < P; ++p) {
            const std::uint64_t v = r[p] << 32 | limb;
            limb = v / k;
            r[p] = v % k;
        }
        a[i] = static_cast<std::uint32_t>(limb);
    }
    n = Strip32(a, n);
    for (int p = 0; p < P; ++p) rem[p] = static_cast<std::uint32_t>(r[p]);
}

// The base-10000 digits of a limb vector (destroyed), least significant
// first; returns their count (at most 617 for 8192 bits). out has room for
// kMaxBase10000: the digits come eight at a time, the top ones zeros.
constexpr int kMaxBase10000 = 624;
int LimbsToBase10000(std::uint32_t* a, int n, std::uint32_t* out)
{
    int count = 0;
    n = Strip32(a, n);
    while (n > 0) {
        std::uint32_t rem[4];
        DivLimbs<100000000u>(a, n, rem);  // two digits per division
        for (const std::uint32_t r : rem) {
            out[count++] = r % 10000;
            out[count++] = r / 10000;
        }
    }
    while (count > 0 && out[count - 1] == 0) --count;
    return count;
}

// Limbs of sum digits[i] * 10000^i (nd base-10000 digits, each 0..9999).
int Base10000ToLimbs(std::uint32_t* limbs, const std::int32_t* digits, int nd)
{
    int n = 0;
    int i = nd - 1;
    if (nd % 2 == 1) {
        n = MulAddLimbs(limbs, n, 10000u, static_cast<std::uint32_t>(digits[i]), kMaxLimbs);
        --i;
    }
    for (; i > 0; i -= 2) {
        const std::uint32_t pair = static_cast<std::uint32_t>(digits[i]) * 10000u + static_cast<std::uint32_t>(digits[i - 1]);
        n = MulAddLimbs(limbs, n, 100000000u, pair, kMaxLimbs);
    }
    return n;
}

struct Modulus32 {
    std::uint32_t d[kMaxLimbs];
    int n;      // limbs
    int shift;  // left shift that sets the top bit of the top limb
};

void PrepareModulus32(Modulus32& m, const std::uint32_t* limbs, int n)
{
    m.n = n;
    m.shift = 0;
    while ((limbs[n - 1] << m.shift & 0x80000000u) == 0) ++m.shift;
    std::uint32_t carry = 0;
    for (int i = 0; i < n; ++i) {
        m.d[i] = limbs[i] << m.shift | carry;
        carry = m.shift == 0 ? 0 : limbs[i] >> (32 - m.shift);
    }
}

// x = (a * b) mod m (a * a when b is a); returns x's limb count.
int MulMod32(std::uint32_t* x, const std::uint32_t* a, int na, const std::uint32_t* b, int nb,
             const Modulus32& m)
{
    if (na == 0 || nb == 0) return 0;
    std::uint32_t p[2 * kMaxLimbs + 2];
    if (a == b) {
        Square32(p, a, na);
    } else {
        Mul32(p, a, na, b, nb);
    }
    int np = Strip32(p, na + nb);
    // Normalise the product with the divisor's shift, reduce, shift back.
    if (m.shift != 0) {
        std::uint32_t carry = 0;
        for (int i = 0; i < np; ++i) {
            const std::uint32_t v = p[i];
            p[i] = v << m.shift | carry;
            carry = v >> (32 - m.shift);
        }
        if (carry != 0) p[np++] = carry;
    }
    Reduce32(p, np, m.d, m.n);
    int nx = np < m.n ? np : m.n;
    if (m.shift != 0) {
        for (int i = 0; i < nx; ++i) {
            const std::uint32_t hi = i + 1 < nx ? p[i + 1] << (32 - m.shift) : 0;
            p[i] = p[i] >> m.shift | hi;
        }
    }
    nx = Strip32(p, nx);
    for (int i = 0; i < nx; ++i) x[i] = p[i];
    return nx;
}

// 10^e as a clean vector; returns the length, or -1 when 10^e >= 2^8192.
int PowerOfTen(std::uint32_t* p, int e)
{
    static const std::uint32_t kPowers[10] = {1u, 10u, 100u, 1000u, 10000u, 100000u, 1000000u,
                                              10000000u, 100000000u, 1000000000u};
    std::uint32_t limbs[kMaxLimbs];
    limbs[0] = 1;
    int n = 1;
    while (e > 0) {
        const int step = e >= 9 ? 9 : e;
        e -= step;
        n = MulAddLimbs(limbs, n, kPowers[step], 0, FIXED_DIGITS / 2);
        if (n < 0) return -1;
    }
    return FromLimbs(p, limbs, n);
}
// a (na words, room for 512) += T(L): the engine's multiplication of 10^L by
// -3 in 32-bit two's complement (positions 0 .. t + 1, the last carry
// dropped), added to a. Returns the new length, or -1 out of range.
int AddMinusThreeTerm(std::uint32_t* a, int na, int L)
{
    std::uint32_t p[FIXED_DIGITS + 1];
    const int np = PowerOfTen(p, L);
    if (np < 0) return -1;
    p[np] = 0;  // digit t + 1
    std::uint32_t work[FIXED_DIGITS + 1];
    std::uint32_t carry = 0;
    for (int i = 0; i <= np; ++i) {
        const std::uint32_t v = carry - 3u * p[i];  // modulo 2^32
        work[i] = v & kDigitMask;
        carry = v >> 16;
    }
    const int nw = Strip(work, np + 1);
    if (nw > FIXED_DIGITS) return -1;
    // a += work
    const int n = na > nw ? na : nw;
    for (int i = na; i < n; ++i) a[i] = 0;
    std::uint32_t c = 0;
    for (int i = 0; i < n; ++i) {
        std::uint32_t s = a[i] + (i < nw ? work[i] : 0) + c;
        a[i] = s & kDigitMask;
        c = s >> 16;
    }
    if (c != 0) {
        if (n == FIXED_DIGITS) return -1;
        a[n] = c;
        return n + 1;
    }
    return n;
}

// The base-10000 digits of a clean vector (destroyed), least significant
// first; returns their count (at most 617 for 8192 bits).
int ToBase10000(std::uint32_t* a, int n, std::uint32_t* out)
{
    std::uint32_t limbs[kMaxLimbs];
    return LimbsToBase10000(limbs, ToLimbs(limbs, a, Strip(a, n)), out);
}
}  // namespace

// ---------------------------------------------------------------------------
// The engine's functions

void FixedClear(FixedNum& a) { std::memset(a, 0, sizeof(FixedNum)); }

int FixedTopIndex(const FixedNum& a)
{
    for (int i = FIXED_DIGITS - 1; i > 0; --i) {
        if ((a[i] & kDigitMask) != 0) return i;
    }
    return 0;
}

int FixedCompare(const FixedNum& a, const FixedNum& b)
{
    const int ta = FixedTopIndex(a);
    const int tb = FixedTopIndex(b);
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
    const int t = FixedTopIndex(b);
    bool ok = true;
    for (int j = 0; j <= t; ++j) {
        const std::uint32_t s = (a[j] & kDigitMask) + (b[j] & kDigitMask);
        if (s <= 0xFFFF) {
            a[j] = s;
            continue;
        }
        a[j] = s - 0x10000;
        // The carry ripples upward through digits 65535; it leaves the array
        // (the sum reached 2^8192) when it passes digit 511.
        int k = j + 1;
        while (k < FIXED_DIGITS && (a[k] & kDigitMask) == 0xFFFF) a[k++] = 0;
        if (k == FIXED_DIGITS) {
            ok = false;
            continue;
        }
        a[k] = (a[k] & kDigitMask) + 1;
    }
    return ok;
}

bool FixedSub(FixedNum& a, const FixedNum& b)
{
    const int t = FixedTopIndex(b);
    bool ok = true;
    for (int j = 0; j <= t; ++j) {
        const std::uint32_t x = a[j] & kDigitMask;
        const std::uint32_t y = b[j] & kDigitMask;
        if (x >= y) {
            a[j] = x - y;
            continue;
        }
        a[j] = x + 0x10000 - y;
        int k = j + 1;
        while (k < FIXED_DIGITS && (a[k] & kDigitMask) == 0) a[k++] = 0xFFFF;
        if (k == FIXED_DIGITS) {
            ok = false;  // a < b: the result wraps modulo 2^8192
            continue;
        }
        a[k] = (a[k] & kDigitMask) - 1;
    }
    return ok;
}

bool FixedMulSmall(FixedNum& a, std::uint32_t k)
{
    const int t = FixedTopIndex(a);
    std::uint64_t carry = 0;
    int i = 0;
    for (; i <= t + 1 && i < FIXED_DIGITS; ++i) {
        const std::uint64_t v = static_cast<std::uint64_t>(a[i] & kDigitMask) * k + carry;
        a[i] = static_cast<std::uint32_t>(v & kDigitMask);
        carry = v >> 16;
    }
    for (; carry != 0 && i < FIXED_DIGITS; ++i) {
        a[i] = static_cast<std::uint32_t>(carry & kDigitMask);
        carry >>= 16;
    }
    return carry == 0;
}

std::uint32_t FixedDivSmall(FixedNum& a, std::uint32_t k)
{
    if (k == 0) {
        FixedClear(a);
        return 0;
    }
    std::uint64_t r = 0;
    for (int i = FixedTopIndex(a); i >= 0; --i) {
        const std::uint64_t v = (r << 16) | (a[i] & kDigitMask);
        a[i] = static_cast<std::uint32_t>(v / k);
        r = v % k;
    }
    return static_cast<std::uint32_t>(r);
}

bool FixedMul(FixedNum& a, const FixedNum& b)
{
    std::uint32_t x[FIXED_DIGITS];
    std::uint32_t y[FIXED_DIGITS];
    const int nx = Load(x, a);
    const int ny = Load(y, b);
    if (nx == 0 || ny == 0) {
        FixedClear(a);
        return true;
    }
    std::uint32_t w[2 * FIXED_DIGITS];
    MulInto(w, x, nx, y, ny);
    const int nw = Strip(w, nx + ny);
    Store(a, w, nw);  // the low 512 digits
    return nw <= FIXED_DIGITS;
}

bool FixedDivMod(const FixedNum& a, const FixedNum& d, FixedNum& q, FixedNum& r)
{
    std::uint32_t rem[FIXED_DIGITS + 2];
    std::uint32_t div[FIXED_DIGITS + 1];
    std::uint32_t quo[FIXED_DIGITS + 1];
    int nr = Load(rem, a);
    rem[FIXED_DIGITS] = 0;
    const int nd = Load(div, d);
    if (nd == 0) {
        FixedClear(q);
        Store(r, rem, nr);
        Wipe(rem);
        return false;
    }
    std::memset(quo, 0, sizeof quo);
    if (nr >= nd) {
        // Step 2: normalise; the dividend may grow into a 513th word.
        const int s = NormalisingShift(div[nd - 1]);
        ShiftLeftBits(div, nd, s);
        rem[nr] = 0;
        nr = ShiftLeftBits(rem, nr, s);
        DivideNormalised(rem, nr, div, nd, quo);
        nr = ShiftRightBits(rem, Strip(rem, nd < nr ? nd : nr), s);
    }
    // Step 1's early exit (r < d) falls out of the loop test above.
    Store(q, quo, Strip(quo, FIXED_DIGITS));
    Store(r, rem, nr);
    Wipe(rem);
    Wipe(div);
    Wipe(quo);
    return true;
}

bool FixedShiftLeft(FixedNum& a, int s)
{
    if (s < 0 || s > 15) return false;
    if (s == 0) return true;
    const int n = FixedTopIndex(a);
    bool ok = true;
    std::uint32_t v = (a[n] & kDigitMask) << s;
    if (v > 0xFFFF) {
        if (n + 1 < FIXED_DIGITS) {
            a[n + 1] = v >> 16;
        } else {
            ok = false;
        }
    }
    a[n] = v & kDigitMask;
    for (int i = n - 1; i >= 0; --i) {
        v = (a[i] & kDigitMask) << s;
        a[i + 1] |= v >> 16;
        a[i] = v & kDigitMask;
    }
    return ok;
}

bool FixedShiftRight(FixedNum& a, int s)
{
    if (s < 0 || s > 15) return false;
    if (s == 0) return true;
    const int n = FixedTopIndex(a);
    for (int i = 0; i < n; ++i)
        a[i] = (((a[i] & kDigitMask) >> s) | ((a[i + 1] & kDigitMask) << (16 - s))) & kDigitMask;
    a[n] = (a[n] & kDigitMask) >> s;
    return true;
}

bool FixedPowMod(FixedNum& result, const FixedNum& base, const FixedNum& exponent,
                 const FixedNum& modulus)
{
    std::uint32_t m[FIXED_DIGITS];
    std::uint32_t b[FIXED_DIGITS + 2];
    std::uint32_t e[FIXED_DIGITS];
    const int nm = Load(m, modulus);
    int nb = Load(b, base);
    if (nm == 0 || BitLength(m, nm) > FIXED_POWMOD_MAX_BITS || BitLength(b, nb) > FIXED_POWMOD_MAX_BITS) {
        FixedClear(result);
        return false;
    }
    const int ne = Load(e, exponent);
    // Step 2: E = 0 gives 1.
    if (ne == 0) {
        FixedClear(result);
        result[0] = 1;
        return true;
    }
    Modulus32 mod;
    std::uint32_t limbs[kMaxLimbs];
    const int nml = ToLimbs(limbs, m, nm);
    PrepareModulus32(mod, limbs, nml);
    std::uint32_t bl[kMaxLimbs];
    int nbl = ToLimbs(bl, b, nb);
    std::uint32_t r[kMaxLimbs];
    int nr;
    const int mBits = BitLength(m, nm);
    if ((m[0] & 1u) != 0 && mBits > 1 && mBits <= MONTGOMERY_MAX_BITS) {
        // An odd modulus: the same power by Montgomery multiplication. The
        // base enters as base * R mod m, an exact remainder like every one
        // of the loop below, so an unreduced base is reduced here.
        const int radixBits = MontgomeryRadixBits(mBits);
        std::uint32_t radix[kMaxLimbs] = {};
        radix[radixBits / 32] = 1u << (radixBits % 32);
        std::uint32_t baseR[kMaxLimbs];
        const int nBaseR = MulMod32(baseR, bl, nbl, radix, radixBits / 32 + 1, mod);
        nr = MontgomeryPowMod(r, baseR, nBaseR, e, BitLength(e, ne), limbs, nml);
    } else {
        // Step 1: R = 1, B = base (not reduced first).
        r[0] = 1;
        nr = 1;
        // Step 3: while E != 1: if E is odd, R = R * B mod m and E -= 1;
        // E /= 2; B = B * B mod m. The bits of E below its top bit drive
        // these passes.
        const int topBit = BitLength(e, ne) - 1;
        for (int bit = 0; bit < topBit; ++bit) {
            if ((e[bit >> 4] >> (bit & 15)) & 1u) nr = MulMod32(r, r, nr, bl, nbl, mod);
            nbl = MulMod32(bl, bl, nbl, bl, nbl, mod);
        }
        // Step 4: result = R * B mod m.
        nr = MulMod32(r, r, nr, bl, nbl, mod);
    }
    std::uint32_t digits[FIXED_DIGITS + 2];
    const int nDigits = FromLimbs(digits, r, nr);
    Store(result, digits, nDigits);
    // The exponent may be a private one and the power a shared secret.
    qavlin::SecureZero(e, sizeof(std::uint32_t) * static_cast<std::size_t>(ne));
    qavlin::SecureZero(r, sizeof(std::uint32_t) * static_cast<std::size_t>(nr));
    qavlin::SecureZero(digits, sizeof(std::uint32_t) * static_cast<std::size_t>(nDigits));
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
        if (p[L] < '0' || p[L] > '9') return false;
        ++L;
    }
    // Sum of digit * 10^position, as Horner's rule on groups of nine digits
    // in 32-bit limbs; leading zeros keep the value at 0.
    static const std::uint32_t kPowers[10] = {1u, 10u, 100u, 1000u, 10000u, 100000u, 1000000u,
                                              10000000u, 100000000u, 1000000000u};
    std::uint32_t limbs[kMaxLimbs];
    limbs[0] = 0;
    int nl = 0;
    std::size_t i = 0;
    const std::size_t first = L % 9 == 0 ? 9 : L % 9;
    while (i < L) {
        const std::size_t len = i == 0 ? first : 9;
        std::uint32_t group = 0;
        for (std::size_t j = 0; j < len; ++j) group = group * 10 + static_cast<std::uint32_t>(p[i + j] - '0');
        nl = MulAddLimbs(limbs, nl, kPowers[len], group, FIXED_DIGITS / 2);
        if (nl < 0) break;
        i += len;
    }
    std::uint32_t v[FIXED_DIGITS + 1];
    int n = nl < 0 ? -1 : FromLimbs(v, limbs, nl);
    Wipe(limbs);
    if (bMinus && n >= 0)
        n = L > 4 * static_cast<std::size_t>(FIXED_DIGITS) ? -1 : AddMinusThreeTerm(v, n, static_cast<int>(L));
    if (n >= 0) Store(a, v, n);
    Wipe(v);
    return n >= 0;
}

bool FixedToBase10000(const FixedNum& a, FixedNum& digits)
{
    std::uint32_t x[FIXED_DIGITS];
    std::uint32_t out[kMaxBase10000];
    const int n = Load(x, a);
    const int count = ToBase10000(x, n, out);
    Store(digits, out, count);
    return count <= FIXED_DIGITS;
}

int FixedToDecimal(char* pszDest, const FixedNum& a)
{
    if (pszDest == nullptr) return 0;
    std::uint32_t x[FIXED_DIGITS];
    std::uint32_t v[kMaxBase10000];
    const int m = ToBase10000(x, Load(x, a), v);
    char* d = pszDest;
    if (m == 0) {
        *d++ = '0';
    } else {
        d = WriteBase10000Digits(d, v, m);
    }
    *d = 0;
    Wipe(x);
    Wipe(v);
    return static_cast<int>(d - pszDest);
}

void FixedToDecimal(CByteString& strDest, const FixedNum& a)
{
    char text[FIXED_DECIMAL_SIZE];
    FixedToDecimal(text, a);
    strDest.Assign(text);
    Wipe(text);
}

bool PowModDecimal(CByteString& strDest, const char* pszA, const char* pszB, const char* pszC)
{
    FixedNum a;
    FixedNum b;
    FixedNum c;
    FixedNum result;
    bool ok = FixedFromDecimal(a, pszA) && FixedFromDecimal(b, pszB) && FixedFromDecimal(c, pszC);
    if (ok) ok = FixedPowMod(result, a, b, c);
    if (!ok) FixedClear(result);
    FixedToDecimal(strDest, result);
    Wipe(a);
    Wipe(b);
    Wipe(c);
    Wipe(result);
    return ok;
}

// ---------------------------------------------------------------------------
// CLargeInt <-> FixedNum

namespace {

// |x| as a clean vector; returns its length (x unmarked: at most 341 words).
int MagnitudeOf(std::uint32_t* v, const CLargeInt& x)
{
    std::uint32_t limbs[kMaxLimbs];
    limbs[0] = 0;
    const int n = FromLimbs(v, limbs, Base10000ToLimbs(limbs, x.Digits(), x.GetLength()));
    Wipe(limbs);
    return n;
}

int DecimalDigitCount(const CLargeInt& x)
{
    const int len = x.GetLength();
    if (len <= 0) return 1;  // "0"
    int count = 4 * (len - 1);
    for (std::int32_t top = x.Digits()[len - 1]; top != 0; top /= 10) ++count;
    return count;
}

}  // namespace

bool FixedFromLargeIntMagnitude(FixedNum& a, const CLargeInt& x)
{
    if (x.HasErrorMarker()) {
        FixedClear(a);
        return false;
    }
    std::uint32_t v[FIXED_DIGITS];
    Store(a, v, MagnitudeOf(v, x));
    Wipe(v);
    return true;
}

bool FixedFromLargeIntText(FixedNum& a, const CLargeInt& x)
{
    if (x.HasErrorMarker()) {
        FixedClear(a);
        return false;
    }
    std::uint32_t v[FIXED_DIGITS + 1];
    int n = MagnitudeOf(v, x);
    if (x.GetSign() < 0) n = AddMinusThreeTerm(v, n, DecimalDigitCount(x));
    // |x| < 10^1640 keeps n far below 512 words.
    Store(a, v, n < 0 ? 0 : n);
    Wipe(v);
    return n >= 0;
}

CLargeInt LargeIntFromFixed(const FixedNum& a)
{
    std::uint32_t x[FIXED_DIGITS];
    std::uint32_t digits[kMaxBase10000];
    const int count = ToBase10000(x, Load(x, a), digits);
    CLargeInt result = CLargeInt::FromBase10000(1, digits, count);
    Wipe(x);
    Wipe(digits);
    return result;
}

// ---------------------------------------------------------------------------
// DivideViaFixed, RemainderViaFixed

namespace {

inline int SignOrOne(int nSign) { return nSign != 0 ? nSign : 1; }

// |x| divided by |y| (both nonzero, unmarked): quotient and remainder
// magnitudes as CLargeInt values with the given signs.
void DivideMagnitudes(const CLargeInt& x, const CLargeInt& y, int nQuotientSign, int nRemainderSign,
                      CLargeInt* pQuotient, CLargeInt* pRemainder)
{
    const std::int32_t* xd = x.Digits();
    const std::int32_t* yd = y.Digits();
    const int lenX = x.GetLength();
    const int lenY = y.GetLength();
    if (lenY <= 2) {
        // A divisor below 10^8: short division in base 10000 gives the
        // same quotient and remainder as the engine.
        const std::uint64_t divisor =
            static_cast<std::uint64_t>(yd[0]) + (lenY == 2 ? static_cast<std::uint64_t>(yd[1]) * 10000 : 0);
        std::uint32_t q[LARGEINT_MAX_DIGITS];
        std::uint64_t r = 0;
        if (divisor <= 429000) {
            // r * 10000 + 9999 stays below 2^32: 32-bit division.
            const std::uint32_t d32 = static_cast<std::uint32_t>(divisor);
            std::uint32_t r32 = 0;
            for (int i = lenX - 1; i >= 0; --i) {
                const std::uint32_t v = r32 * 10000u + static_cast<std::uint32_t>(xd[i]);
                q[i] = v / d32;
                r32 = v % d32;
            }
            r = r32;
        } else {
            for (int i = lenX - 1; i >= 0; --i) {
                const std::uint64_t v = r * 10000 + static_cast<std::uint64_t>(xd[i]);
                q[i] = static_cast<std::uint32_t>(v / divisor);
                r = v % divisor;
            }
        }
        if (pQuotient != nullptr) *pQuotient = CLargeInt::FromBase10000(nQuotientSign, q, lenX);
        if (pRemainder != nullptr) {
            const std::uint32_t rd[2] = {static_cast<std::uint32_t>(r % 10000),
                                         static_cast<std::uint32_t>(r / 10000)};
            *pRemainder = CLargeInt::FromBase10000(nRemainderSign, rd, 2);
        }
        Wipe(q);
        return;
    }
    // Long division on 32-bit limbs (both below 10^1640, at most 171 limbs):
    // normalise, divide, shift the remainder back.
    std::uint32_t u[kMaxLimbs];
    std::uint32_t v[kMaxLimbs];
    std::uint32_t q[kMaxLimbs];
    int nu = Base10000ToLimbs(u, xd, lenX);
    const int nv = Base10000ToLimbs(v, yd, lenY);
    int nq = 0;
    if (nu >= nv) {
        int shift = 0;
        while ((v[nv - 1] << shift & 0x80000000u) == 0) ++shift;
        if (shift != 0) {
            for (int i = nv - 1; i > 0; --i) v[i] = v[i] << shift | v[i - 1] >> (32 - shift);
            v[0] <<= shift;
            std::uint32_t carry = 0;
            for (int i = 0; i < nu; ++i) {
                const std::uint32_t w = u[i];
                u[i] = w << shift | carry;
                carry = w >> (32 - shift);
            }
            if (carry != 0) u[nu++] = carry;
        }
        if (nu >= nv) {
            Reduce32(u, nu, v, nv, q);
            nq = nu - nv + 1;
        }
        nu = nu < nv ? nu : nv;
        if (shift != 0) {
            for (int i = 0; i < nu; ++i) u[i] = u[i] >> shift | (i + 1 < nu ? u[i + 1] << (32 - shift) : 0);
        }
        nu = Strip32(u, nu);
    }
    std::uint32_t digits[kMaxBase10000];
    if (pQuotient != nullptr) {
        *pQuotient = CLargeInt::FromBase10000(nQuotientSign, digits, LimbsToBase10000(q, Strip32(q, nq), digits));
    }
    if (pRemainder != nullptr) {
        *pRemainder = CLargeInt::FromBase10000(nRemainderSign, digits, LimbsToBase10000(u, nu, digits));
    }
    Wipe(u);
    Wipe(v);
    Wipe(q);
    Wipe(digits);
}

}  // namespace

bool TryDivideViaFixed(CLargeInt x, CLargeInt y, CLargeInt& quotient)
{
    if (x.HasErrorMarker()) {
        quotient = CLargeInt::Marked(x.GetSign() * SignOrOne(y.GetSign()), x.GetLength());
        return false;
    }
    if (y.HasErrorMarker()) {
        quotient = CLargeInt::Marked(y.GetSign() * SignOrOne(x.GetSign()), y.GetLength());
        return false;
    }
    if (y.GetSign() == 0) {
        quotient = CLargeInt();
        return false;
    }
    if (x.GetSign() == 0) {
        quotient = CLargeInt();
        return true;
    }
    DivideMagnitudes(x, y, x.GetSign() * y.GetSign(), x.GetSign(), &quotient, nullptr);
    return true;
}

bool TryRemainderViaFixed(CLargeInt x, CLargeInt y, CLargeInt& remainder)
{
    if (x.HasErrorMarker()) {
        remainder = CLargeInt::Marked(x.GetSign(), x.GetLength());
        return false;
    }
    if (y.HasErrorMarker()) {
        remainder = CLargeInt::Marked(y.GetSign(), y.GetLength());
        return false;
    }
    if (y.GetSign() == 0) {
        remainder = x;
        return false;
    }
    if (x.GetSign() == 0) {
        remainder = CLargeInt();
        return true;
    }
    DivideMagnitudes(x, y, x.GetSign() * y.GetSign(), x.GetSign(), nullptr, &remainder);
    return true;
}

CLargeInt DivideViaFixed(CLargeInt x, CLargeInt y)
{
    CLargeInt q;
    TryDivideViaFixed(x, y, q);
    return q;
}

CLargeInt RemainderViaFixed(CLargeInt x, CLargeInt y)
{
    CLargeInt r;
    TryRemainderViaFixed(x, y, r);
    return r;
}
