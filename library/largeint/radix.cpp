#include "largeint/radix.h"

#include "largeint/limb_arith.h"

namespace qavlin {

namespace {

// The most digits of the radix whose chunk, radix^digits, stays below 2^32:
// dividing a remainder below it joined with 32 bits of a limb fits a 64-bit
// division.
constexpr int ChunkDigits(std::uint64_t radix)
{
    int digits = 1;
    for (std::uint64_t chunk = radix; chunk * radix < (std::uint64_t{1} << 32); chunk *= radix) ++digits;
    return digits;
}

constexpr std::uint64_t Power(std::uint64_t radix, int exponent)
{
    std::uint64_t power = 1;
    for (int i = 0; i < exponent; ++i) power *= radix;
    return power;
}

// a = a / Chunk^P on n limbs in one sweep of P chained divisions by Chunk,
// 32 bits at a time so that each is a 64-bit division by a constant, which
// compilers turn into multiplications. Division p takes the quotient bits
// of division p - 1 as they appear, so the P chains of remainders run side
// by side instead of one after another. rem[p] receives the remainder of
// division p: chunk p of the digits.
template <std::uint64_t Chunk, int P>
void DivideByChunks(Limb* a, int n, std::uint64_t (&rem)[P])
{
    for (int p = 0; p < P; ++p) rem[p] = 0;
    for (int i = n - 1; i >= 0; --i) {
        Limb quotient = 0;
        for (int shift = kLimbBits - 32; shift >= 0; shift -= 32) {
            std::uint64_t piece = static_cast<std::uint32_t>(a[i] >> shift);
            for (int p = 0; p < P; ++p) {
                const std::uint64_t v = rem[p] << 32 | piece;
                piece = v / Chunk;
                rem[p] = v % Chunk;
            }
            quotient |= static_cast<Limb>(piece) << shift;
        }
        a[i] = quotient;
    }
}

}  // namespace

int LimbsFromDigits(Limb* a, int maxLimbs, const std::uint32_t* digits, int count, std::uint32_t radix)
{
    // A chunk of digits is one limb: as many as keep radix^digits below
    // 2^kLimbBits.
    int chunkDigits = 1;
    for (LimbProduct chunk = radix; chunk * radix < (LimbProduct{1} << kLimbBits); chunk *= radix) ++chunkDigits;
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
        Limb carry = LimbMul1(a, a, n, multiplier);
        // Add the group on every limb, so that the time does not depend on
        // where the carry stops.
        for (int k = 0; k < n; ++k) {
            const Limb s = a[k] + group;
            group = static_cast<Limb>(s < group);
            a[k] = s;
        }
        carry += group;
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
    constexpr std::uint64_t kChunk = Power(Radix, kChunkDigits);
    constexpr int kChains = 4;
    int count = 0;
    n = LimbStrip(a, n);
    while (n > 0) {
        std::uint64_t chunks[kChains];
        DivideByChunks<kChunk>(a, n, chunks);
        n = LimbStrip(a, n);
        // Every chunk gives all its digits; zeros past maxDigits are
        // dropped, and the top zeros are stripped at the end.
        for (std::uint64_t chunk : chunks) {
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
