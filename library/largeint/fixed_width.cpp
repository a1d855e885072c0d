// The fixed-width base-65536 engine (spec Part 2.3).
//
// The public functions follow the Part's algorithms on FixedNum arrays. The
// work inside FixedDivMod and FixedPowMod runs on local "clean" digit
// vectors (every word 0..65535) with explicit lengths, so that loops run to
// the top digits of their operands only. The results are those of the
// Part's algorithms: the long division keeps the Part's steps 3a to 3c (the
// estimated quotient digit and its correction loop), the exponentiation its
// order of multiplications and reductions.
#include "largeint/fixed_width.h"

#include <cstring>

#include "common/byte_string.h"

namespace {

constexpr std::uint32_t kDigitMask = 0xFFFF;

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

// w[0 .. 2n) = a * a: every cross product once, doubled.
void SquareInto(std::uint32_t* w, const std::uint32_t* a, int n)
{
    std::uint64_t acc = 0;
    const int nw = 2 * n;
    for (int k = 0; k < nw - 1; ++k) {
        const int iLo = k - n + 1 > 0 ? k - n + 1 : 0;
        std::uint64_t cross = 0;
        int i = iLo;
        int j = k - iLo;
        for (; i < j; ++i, --j) cross += static_cast<std::uint64_t>(a[i]) * a[j];
        acc += cross << 1;
        if (i == j) acc += static_cast<std::uint64_t>(a[i]) * a[i];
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

// Part 2.3 step 3 on clean vectors: r (nr words) is reduced modulo the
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

// A divisor prepared once for many reductions (FixedPowMod).
struct Modulus {
    std::uint32_t d[FIXED_DIGITS + 1];
    int n;      // words
    int shift;  // normalising shift
};

void PrepareModulus(Modulus& m, const std::uint32_t* src, int n)
{
    std::memcpy(m.d, src, sizeof(std::uint32_t) * static_cast<std::size_t>(n));
    m.n = n;
    m.shift = NormalisingShift(src[n - 1]);
    ShiftLeftBits(m.d, n, m.shift);  // stays n words: the top bit lands on bit 15
}

// x = (a * b) mod m, or a * a when b is a itself; returns x's length. a and
// b are below 2^4088, so the shifted product fits 512 words.
int MulMod(std::uint32_t* x, const std::uint32_t* a, int na, const std::uint32_t* b, int nb,
           const Modulus& m)
{
    if (na == 0 || nb == 0) return 0;
    std::uint32_t p[FIXED_DIGITS + 2];
    if (a == b) {
        SquareInto(p, a, na);
    } else {
        MulInto(p, a, na, b, nb);
    }
    int np = Strip(p, na + nb);
    p[np] = 0;
    np = ShiftLeftBits(p, np, m.shift);
    DivideNormalised(p, np, m.d, m.n, nullptr);
    int nx = ShiftRightBits(p, Strip(p, m.n < np ? m.n : np), m.shift);
    std::memcpy(x, p, sizeof(std::uint32_t) * static_cast<std::size_t>(nx));
    return nx;
}

// 10^e as a clean vector; returns the length, or -1 when 10^e >= 2^8192.
int PowerOfTen(std::uint32_t* p, int e)
{
    int n = 1;
    p[0] = 1;
    while (e > 0) {
        const int step = e >= 4 ? 4 : e;
        const std::uint32_t k = step == 4 ? 10000 : step == 3 ? 1000 : step == 2 ? 100 : 10;
        e -= step;
        std::uint32_t carry = 0;
        for (int i = 0; i < n; ++i) {
            std::uint32_t v = p[i] * k + carry;
            p[i] = v & kDigitMask;
            carry = v >> 16;
        }
        if (carry != 0) {
            if (n == FIXED_DIGITS) return -1;
            p[n++] = carry;
        }
    }
    return n;
}

// a (na words, room for 512) += T(L): the Part's multiplication of 10^L by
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

// a = a * k + add on a clean vector (k <= 65535, add <= 65535); returns the
// new length or -1 when it would pass 512 words.
int MulAddSmall(std::uint32_t* a, int n, std::uint32_t k, std::uint32_t add)
{
    std::uint32_t carry = add;
    for (int i = 0; i < n; ++i) {
        std::uint32_t v = a[i] * k + carry;
        a[i] = v & kDigitMask;
        carry = v >> 16;
    }
    if (carry != 0) {
        if (n == FIXED_DIGITS) return -1;
        a[n++] = carry;
    }
    return n;
}

// The base-10000 digits of a clean vector (destroyed), least significant
// first; returns their count (at most 617 for 8192 bits).
constexpr int kMaxBase10000 = 620;
int ToBase10000(std::uint32_t* a, int n, std::uint32_t* out)
{
    int count = 0;
    n = Strip(a, n);
    while (n > 0) {
        // Divide by 10^12: three base-10000 digits per pass.
        std::uint64_t r = 0;
        for (int i = n - 1; i >= 0; --i) {
            const std::uint64_t v = (r << 16) | a[i];
            a[i] = static_cast<std::uint32_t>(v / 1000000000000ULL);
            r = v % 1000000000000ULL;
        }
        n = Strip(a, n);
        for (int j = 0; j < 3; ++j) {
            out[count++] = static_cast<std::uint32_t>(r % 10000);
            r /= 10000;
        }
    }
    return Strip(out, count);
}

}  // namespace

// ---------------------------------------------------------------------------
// The table of Part 2.3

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
    const int ne = Load(e, exponent);
    if (nm == 0 || BitLength(m, nm) > FIXED_POWMOD_MAX_BITS || BitLength(b, nb) > FIXED_POWMOD_MAX_BITS) {
        FixedClear(result);
        return false;
    }
    // Step 2: E = 0 gives 1.
    if (ne == 0) {
        FixedClear(result);
        result[0] = 1;
        return true;
    }
    Modulus mod;
    PrepareModulus(mod, m, nm);
    // Step 1: R = 1, B = base (not reduced first).
    std::uint32_t r[FIXED_DIGITS + 2];
    r[0] = 1;
    int nr = 1;
    // Step 3: while E != 1: if E is odd, R = R * B mod m and E -= 1; E /= 2;
    // B = B * B mod m. The bits of E below its top bit drive these passes.
    const int topBit = BitLength(e, ne) - 1;
    for (int bit = 0; bit < topBit; ++bit) {
        if ((e[bit >> 4] >> (bit & 15)) & 1u) nr = MulMod(r, r, nr, b, nb, mod);
        nb = MulMod(b, b, nb, b, nb, mod);
    }
    // Step 4: result = R * B mod m.
    nr = MulMod(r, r, nr, b, nb, mod);
    Store(result, r, nr);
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
    std::uint32_t v[FIXED_DIGITS + 1];
    int n = 0;
    // Sum of digit * 10^position, as Horner's rule on groups of four digits;
    // leading zeros keep the value at 0.
    std::size_t i = 0;
    std::size_t first = L % 4 == 0 ? 4 : L % 4;
    while (i < L) {
        const std::size_t len = i == 0 ? first : 4;
        std::uint32_t group = 0;
        for (std::size_t j = 0; j < len; ++j) group = group * 10 + static_cast<std::uint32_t>(p[i + j] - '0');
        const std::uint32_t k = len == 4 ? 10000 : len == 3 ? 1000 : len == 2 ? 100 : 10;
        n = MulAddSmall(v, n, k, group);
        if (n < 0) return false;
        i += len;
    }
    if (bMinus) {
        if (L > 4 * static_cast<std::size_t>(FIXED_DIGITS)) return false;
        n = AddMinusThreeTerm(v, n, static_cast<int>(L));
        if (n < 0) return false;
    }
    Store(a, v, n);
    return true;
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
    std::uint32_t x[FIXED_DIGITS];
    std::uint32_t v[kMaxBase10000];
    const int m = ToBase10000(x, Load(x, a), v);
    char* d = pszDest;
    if (m == 0) {
        *d++ = '0';
    } else {
        char top[5];
        int k = 0;
        for (std::uint32_t t = v[m - 1]; t != 0; t /= 10) top[k++] = static_cast<char>('0' + t % 10);
        while (k > 0) *d++ = top[--k];
        for (int i = m - 2; i >= 0; --i) {
            std::uint32_t t = v[i];
            d[3] = static_cast<char>('0' + t % 10);
            t /= 10;
            d[2] = static_cast<char>('0' + t % 10);
            t /= 10;
            d[1] = static_cast<char>('0' + t % 10);
            d[0] = static_cast<char>('0' + t / 10);
            d += 4;
        }
    }
    *d = 0;
    return static_cast<int>(d - pszDest);
}

void FixedToDecimal(CByteString& strDest, const FixedNum& a)
{
    char text[FIXED_DECIMAL_SIZE];
    FixedToDecimal(text, a);
    strDest.Assign(text);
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
    return ok;
}

// ---------------------------------------------------------------------------
// CLargeInt <-> FixedNum

namespace {

// |x| as a clean vector; returns its length (x unmarked: at most 341 words).
int MagnitudeOf(std::uint32_t* v, const CLargeInt& x)
{
    int n = 0;
    const std::int32_t* digits = x.Digits();
    for (int i = x.GetLength() - 1; i >= 0; --i)
        n = MulAddSmall(v, n, LARGEINT_BASE, static_cast<std::uint32_t>(digits[i]));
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
    return n >= 0;
}

CLargeInt LargeIntFromFixed(const FixedNum& a)
{
    std::uint32_t x[FIXED_DIGITS];
    std::uint32_t digits[kMaxBase10000];
    const int count = ToBase10000(x, Load(x, a), digits);
    return CLargeInt::FromBase10000(1, digits, count);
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
        for (int i = lenX - 1; i >= 0; --i) {
            const std::uint64_t v = r * 10000 + static_cast<std::uint64_t>(xd[i]);
            q[i] = static_cast<std::uint32_t>(v / divisor);
            r = v % divisor;
        }
        if (pQuotient != nullptr) *pQuotient = CLargeInt::FromBase10000(nQuotientSign, q, lenX);
        if (pRemainder != nullptr) {
            const std::uint32_t rd[2] = {static_cast<std::uint32_t>(r % 10000),
                                         static_cast<std::uint32_t>(r / 10000)};
            *pRemainder = CLargeInt::FromBase10000(nRemainderSign, rd, 2);
        }
        return;
    }
    FixedNum a;
    FixedNum d;
    FixedNum q;
    FixedNum r;
    FixedFromLargeIntMagnitude(a, x);
    FixedFromLargeIntMagnitude(d, y);
    FixedDivMod(a, d, q, r);
    if (pQuotient != nullptr) {
        *pQuotient = LargeIntFromFixed(q);
        if (nQuotientSign < 0) *pQuotient = CLargeInt() - *pQuotient;
    }
    if (pRemainder != nullptr) {
        *pRemainder = LargeIntFromFixed(r);
        if (nRemainderSign < 0) *pRemainder = CLargeInt() - *pRemainder;
    }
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
