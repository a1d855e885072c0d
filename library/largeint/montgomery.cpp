// Montgomery exponentiation on 28-bit limbs. A product a * b * R^-1 mod m is
// formed in 64-bit column sums: the products a[i] * b[j] are added into
// column i + j without carrying, and as soon as a column has all of them a
// quotient limb q clears it and q * m goes into the columns above; the
// upper half, carried, is the result. With 28-bit limbs each product is
// below 2^56 (a doubled cross product of a square counts as two), so a
// column of up to 241 products and the carry from below fits 64 bits.
#include "largeint/montgomery.h"

#include "common/secure_zero.h"

namespace {

constexpr int kRadixBits = 28;
constexpr std::uint32_t kRadixMask = (1u << kRadixBits) - 1;
constexpr int kMaxLimbs = MONTGOMERY_MAX_BITS / kRadixBits;
constexpr int kMaxWindow = 6;

struct Modulus {
    std::uint32_t n[kMaxLimbs];
    int len;
    std::uint32_t inv;  // -n^-1 mod 2^28
    // The indices j >= 1 of the nonzero limbs, ascending, when they are few:
    // the key system's moduli 2^k + c have one, and the quotient products
    // then cost a few per column instead of one per limb.
    int sparse[kMaxLimbs];
    int sparseCount;  // -1: dense, every limb is used
};

inline std::uint64_t Product(std::uint32_t a, std::uint32_t b) { return static_cast<std::uint64_t>(a) * b; }

// len 28-bit limbs of the value in 32-bit limbs in[0 .. nIn).
void ToRadix28(std::uint32_t* out, int len, const std::uint32_t* in, int nIn)
{
    for (int i = 0; i < len; ++i) {
        const int bit = i * kRadixBits;
        const int w = bit / 32;
        std::uint64_t v = w < nIn ? in[w] : 0;
        if (w + 1 < nIn) v |= static_cast<std::uint64_t>(in[w + 1]) << 32;
        out[i] = static_cast<std::uint32_t>(v >> (bit % 32)) & kRadixMask;
    }
}

// 32-bit limbs of the value in 28-bit limbs in[0 .. len); returns their
// count without leading zeros.
int FromRadix28(std::uint32_t* out, const std::uint32_t* in, int len)
{
    const int nOut = (len * kRadixBits + 31) / 32;
    for (int i = 0; i < nOut; ++i) out[i] = 0;
    for (int i = 0; i < len; ++i) {
        const int bit = i * kRadixBits;
        const std::uint64_t v = static_cast<std::uint64_t>(in[i]) << (bit % 32);
        out[bit / 32] |= static_cast<std::uint32_t>(v);
        if (bit / 32 + 1 < nOut) out[bit / 32 + 1] |= static_cast<std::uint32_t>(v >> 32);
    }
    int n = nOut;
    while (n > 0 && out[n - 1] == 0) --n;
    return n;
}

void PrepareModulus(Modulus& m, const std::uint32_t* limbs, int nLimbs, int len)
{
    m.len = len;
    ToRadix28(m.n, len, limbs, nLimbs);
    // Newton's iteration doubles the correct low bits of 1 / n0 (n0 odd is
    // its own inverse modulo 8): 3, 6, 12, 24, 48.
    const std::uint32_t n0 = m.n[0];
    std::uint32_t x = n0;
    for (int i = 0; i < 4; ++i) x *= 2u - n0 * x;
    m.inv = (0u - x) & kRadixMask;
    m.sparseCount = 0;
    for (int j = 1; j < len && m.sparseCount >= 0; ++j) {
        if (m.n[j] == 0) continue;
        m.sparse[m.sparseCount++] = j;
        if (2 * m.sparseCount > len) m.sparseCount = -1;
    }
}

// out = t mod m for t < 2m (t has len + 1 limbs, the top one small).
void FinalSubtract(std::uint32_t* out, const std::uint32_t* t, const Modulus& m)
{
    const int n = m.len;
    bool subtract = t[n] != 0;
    if (!subtract) {
        int i = n - 1;
        while (i > 0 && t[i] == m.n[i]) --i;
        subtract = t[i] >= m.n[i];
    }
    if (!subtract) {
        for (int i = 0; i < n; ++i) out[i] = t[i];
        return;
    }
    std::uint32_t borrow = 0;
    for (int i = 0; i < n; ++i) {
        const std::uint32_t d = t[i] - m.n[i] - borrow;
        out[i] = d & kRadixMask;
        borrow = d >> 31;
    }
}

// One row of the reduction: the quotient limb q that clears column i,
// whose products are all in t[i] by now, and q * m into the columns above.
// The carry into column i + 1 forms a chain from row to row; it stays in a
// register instead of a round trip through t.
inline void ReduceRow(std::uint64_t* t, int i, std::uint64_t& carry, const Modulus& m)
{
    const std::uint64_t column = t[i] + carry;
    const std::uint32_t q = (static_cast<std::uint32_t>(column) * m.inv) & kRadixMask;
    carry = (column + Product(q, m.n[0])) >> kRadixBits;
    if (m.sparseCount < 0) {
        for (int j = 1; j < m.len; ++j) t[i + j] += Product(q, m.n[j]);
    } else {
        for (int k = 0; k < m.sparseCount; ++k) t[i + m.sparse[k]] += Product(q, m.n[m.sparse[k]]);
    }
}

// out = the upper columns t[n .. 2n) carried, plus the carry out of the
// last row, reduced below m: the product times R^-1 mod m.
void ReduceTail(std::uint32_t* out, const std::uint64_t* t, std::uint64_t carry, const Modulus& m)
{
    const int n = m.len;
    std::uint32_t r[kMaxLimbs + 1];
    for (int k = n; k < 2 * n; ++k) {
        carry += t[k];
        r[k - n] = static_cast<std::uint32_t>(carry) & kRadixMask;
        carry >>= kRadixBits;
    }
    r[n] = static_cast<std::uint32_t>(carry);
    FinalSubtract(out, r, m);
}

// out = a * a * R^-1 mod m: each cross product once, against the doubled
// limb. Row i of the product completes columns 2i and 2i + 1, so their
// reduction rows follow at once: the reduction's serial chain then runs
// beside the independent products of the next rows.
void MontSquare(std::uint32_t* out, const std::uint32_t* a, const Modulus& m)
{
    const int n = m.len;
    std::uint32_t twice[kMaxLimbs];
    for (int j = 0; j < n; ++j) twice[j] = 2 * a[j];
    std::uint64_t t[2 * kMaxLimbs];
    for (int k = 0; k < 2 * n; ++k) t[k] = 0;
    std::uint64_t carry = 0;
    for (int i = 0; i < n; ++i) {
        const std::uint32_t ai = a[i];
        t[2 * i] += Product(ai, ai);
        for (int j = i + 1; j < n; ++j) t[i + j] += Product(ai, twice[j]);
        if (2 * i < n) ReduceRow(t, 2 * i, carry, m);
        if (2 * i + 1 < n) ReduceRow(t, 2 * i + 1, carry, m);
    }
    ReduceTail(out, t, carry, m);
}

// out = a * b * R^-1 mod m for a, b < m; out may be a or b. Row i of the
// product completes column i, whose reduction row follows at once.
void MontMul(std::uint32_t* out, const std::uint32_t* a, const std::uint32_t* b, const Modulus& m)
{
    const int n = m.len;
    std::uint64_t t[2 * kMaxLimbs];
    for (int k = 0; k < 2 * n; ++k) t[k] = 0;
    std::uint64_t carry = 0;
    for (int i = 0; i < n; ++i) {
        const std::uint32_t ai = a[i];
        for (int j = 0; j < n; ++j) t[i + j] += Product(ai, b[j]);
        ReduceRow(t, i, carry, m);
    }
    ReduceTail(out, t, carry, m);
}

// out = a * R^-1 mod m, the value out of Montgomery form: the reduction
// alone, with a as the column sums of the lower half.
void FromMontgomery(std::uint32_t* out, const std::uint32_t* a, const Modulus& m)
{
    const int n = m.len;
    std::uint64_t t[2 * kMaxLimbs];
    for (int k = 0; k < n; ++k) t[k] = a[k];
    for (int k = n; k < 2 * n; ++k) t[k] = 0;
    std::uint64_t carry = 0;
    for (int i = 0; i < n; ++i) ReduceRow(t, i, carry, m);
    ReduceTail(out, t, carry, m);
}

// Window width that needs the fewest multiplications for an exponent of
// the given length: about bits / (w + 1) of them plus 2^(w-1) - 1 for the
// table of odd powers.
int WindowWidth(int bits)
{
    if (bits > 672) return 6;
    if (bits > 240) return 5;
    if (bits > 80) return 4;
    if (bits > 24) return 3;
    if (bits > 6) return 2;
    return 1;
}

inline int Bit(const std::uint32_t* digits, int i) { return static_cast<int>(digits[i / 16] >> (i % 16) & 1u); }

}  // namespace

int MontgomeryRadixBits(int modulusBits)
{
    return (modulusBits + kRadixBits - 1) / kRadixBits * kRadixBits;
}

int MontgomeryPowMod(std::uint32_t* result, const std::uint32_t* baseR, int nBaseR,
                     const std::uint32_t* eDigits, int eBits, const std::uint32_t* m, int nm)
{
    int bits = 32 * (nm - 1);
    for (std::uint32_t top = m[nm - 1]; top != 0; top >>= 1) ++bits;
    Modulus mod;
    PrepareModulus(mod, m, nm, MontgomeryRadixBits(bits) / kRadixBits);
    const int n = mod.len;

    // Odd powers x, x^3, ..., x^(2^w - 1) of x = base * R.
    const int w = WindowWidth(eBits);
    std::uint32_t table[1 << (kMaxWindow - 1)][kMaxLimbs] = {};
    ToRadix28(table[0], n, baseR, nBaseR);
    std::uint32_t acc[kMaxLimbs] = {};
    if (w > 1) {
        MontSquare(acc, table[0], mod);
        for (int j = 1; j < 1 << (w - 1); ++j) MontMul(table[j], table[j - 1], acc, mod);
    }

    // Left to right: a run of up to w bits that starts and ends with a 1 is
    // one table multiplication after as many squarings as the run is long.
    bool started = false;
    for (int i = eBits - 1; i >= 0;) {
        if (Bit(eDigits, i) == 0) {
            MontSquare(acc, acc, mod);
            --i;
            continue;
        }
        int j = i - w + 1 > 0 ? i - w + 1 : 0;
        while (Bit(eDigits, j) == 0) ++j;
        int value = 0;
        for (int k = i; k >= j; --k) value = value << 1 | Bit(eDigits, k);
        const std::uint32_t* power = table[value >> 1];
        if (started) {
            for (int k = j; k <= i; ++k) MontSquare(acc, acc, mod);
            MontMul(acc, acc, power, mod);
        } else {
            for (int k = 0; k < n; ++k) acc[k] = power[k];
            started = true;
        }
        i = j - 1;
    }

    FromMontgomery(acc, acc, mod);
    const int nResult = FromRadix28(result, acc, n);
    qavlin::SecureZero(acc, sizeof acc);
    return nResult;
}
