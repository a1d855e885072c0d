#include "largeint/radix.h"

#include <bit>

#include "largeint/limb_arith.h"

namespace qavlin {

namespace {

// The most digits of the radix whose chunk, radix^digits, stays below
// 2^kLimbBits: a remainder below it joined with one limb is a two-limb
// value whose quotient fits a limb.
constexpr int ChunkDigits(LimbProduct radix)
{
    int digits = 1;
    for (LimbProduct chunk = radix; chunk * radix < (LimbProduct{1} << kLimbBits); chunk *= radix) ++digits;
    return digits;
}

constexpr Limb Power(Limb radix, int exponent)
{
    Limb power = 1;
    for (int i = 0; i < exponent; ++i) power *= radix;
    return power;
}

// Division of a two-limb value by the constant D through a reciprocal
// computed at compile time (N. Moeller and T. Granlund, "Improved division
// by invariant integers", IEEE Trans. Computers 60(2), 2011, Algorithm 4),
// with masks in place of its two corrections. Compilers turn a division of
// a one-limb value by a constant into multiplications, but call a library
// routine for a two-limb one.
template <Limb D>
struct SConstantDivisor {
    static constexpr int kShift = std::countl_zero(D);
    static constexpr Limb kNormal = D << kShift;
    // floor((2^(2 kLimbBits) - 1) / kNormal) - 2^kLimbBits.
    static constexpr Limb kReciprocal = static_cast<Limb>(~LimbProduct{0} / kNormal);

    // Returns (rem * 2^kLimbBits + lo) / D for rem < D and leaves the
    // remainder in rem.
    static Limb Divide(Limb& rem, Limb lo)
    {
        Limb u1 = rem;
        Limb u0 = lo;
        if constexpr (kShift != 0) {
            u1 = rem << kShift | lo >> (kLimbBits - kShift);
            u0 = lo << kShift;
        }
        const LimbProduct q = LimbProduct{kReciprocal} * u1 + ((LimbProduct{u1} + 1) << kLimbBits | u0);
        Limb q1 = static_cast<Limb>(q >> kLimbBits);
        Limb r = u0 - q1 * kNormal;
        Limb over = Limb{0} - static_cast<Limb>(r > static_cast<Limb>(q));
        q1 += over;
        r += over & kNormal;
        over = Limb{0} - static_cast<Limb>(r >= kNormal);
        q1 -= over;
        r -= over & kNormal;
        rem = r >> kShift;
        return q1;
    }
};

// a = a / Chunk^P on n limbs in one sweep of P chained divisions by Chunk.
// Division p takes the quotient limbs of division p - 1 as they appear, so
// the P chains of remainders run side by side instead of one after
// another. rem[p] receives the remainder of division p: chunk p of the
// digits.
template <Limb Chunk, int P>
void DivideByChunks(Limb* a, int n, Limb (&rem)[P])
{
    for (int p = 0; p < P; ++p) rem[p] = 0;
    for (int i = n - 1; i >= 0; --i) {
        Limb piece = a[i];
        for (int p = 0; p < P; ++p) piece = SConstantDivisor<Chunk>::Divide(rem[p], piece);
        a[i] = piece;
    }
}

// LimbsFromDigits for a radix of 2^bits, bits dividing kLimbBits: each
// digit is a bit field of one limb, placed without multiplying.
int LimbsFromBitFields(Limb* a, int maxLimbs, const std::uint32_t* digits, int count, int bits)
{
    const int perLimb = kLimbBits / bits;
    int n = 0;
    for (int i = 0; i < count; i += perLimb) {
        Limb limb = 0;
        for (int k = 0; k < perLimb && i + k < count; ++k) limb |= static_cast<Limb>(digits[i + k]) << (k * bits);
        if (n < maxLimbs) {
            a[n++] = limb;
        } else if (limb != 0) {
            return -1;
        }
    }
    return LimbStrip(a, n);
}

}  // namespace

int LimbsFromDigits(Limb* a, int maxLimbs, const std::uint32_t* digits, int count, std::uint32_t radix)
{
    if (std::has_single_bit(radix) && kLimbBits % std::countr_zero(radix) == 0)
        return LimbsFromBitFields(a, maxLimbs, digits, count, std::countr_zero(radix));
    // A chunk of digits is one limb.
    const int chunkDigits = ChunkDigits(radix);
    // Horner's rule from the top digit, a chunk of digits per pass; the
    // first chunk takes the odd digits so that the others are full.
    int n = 0;
    int i = count;
    int len = count % chunkDigits == 0 ? chunkDigits : count % chunkDigits;
    while (i > 0) {
        Limb group = 0;
        Limb multiplier = 1;
        for (int k = 0; k < len; ++k) {
            group = group * radix + digits[i - 1 - k];
            multiplier *= radix;
        }
        i -= len;
        len = chunkDigits;
        const Limb carry = LimbMul1(a, a, n, multiplier, group);
        if (carry != 0) {
            if (n == maxLimbs) return -1;
            a[n++] = carry;
        }
    }
    return n;
}

template <std::uint32_t Radix>
int LimbsToDigits(std::uint32_t* out, int maxDigits, Limb* a, int n)
{
    constexpr int kChunkDigits = ChunkDigits(Radix);
    constexpr Limb kChunk = Power(Radix, kChunkDigits);
    constexpr int kChains = 4;
    int count = 0;
    n = LimbStrip(a, n);
    while (n > 0) {
        Limb chunks[kChains];
        DivideByChunks<kChunk>(a, n, chunks);
        n = LimbStrip(a, n);
        // Every chunk gives all its digits; zeros past maxDigits are
        // dropped, and the top zeros are stripped at the end.
        for (Limb chunk : chunks) {
            for (int k = 0; k < kChunkDigits; ++k) {
                const auto digit = static_cast<std::uint32_t>(chunk % Radix);
                chunk /= Radix;
                if (count < maxDigits) {
                    out[count++] = digit;
                } else if (digit != 0 || n > 0) {
                    return -1;
                }
            }
        }
    }
    while (count > 0 && out[count - 1] == 0) --count;
    return count;
}

template int LimbsToDigits<16>(std::uint32_t*, int, Limb*, int);
template int LimbsToDigits<94>(std::uint32_t*, int, Limb*, int);
template int LimbsToDigits<10000>(std::uint32_t*, int, Limb*, int);
template int LimbsToDigits<65536>(std::uint32_t*, int, Limb*, int);

}  // namespace qavlin
