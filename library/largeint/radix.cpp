#include "largeint/radix.h"

#include "largeint/limb_arith.h"

namespace qavlin {

namespace {

// The most digits of the radix whose chunk, radix^digits, stays below 2^32:
// one chunk is a 32-bit multiplier, and dividing a remainder below it
// joined with 32 bits of a limb fits a 64-bit division.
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

// a = a / Chunk on n limbs, 32 bits at a time so that the divisions are
// 64-bit ones by a constant, which compilers turn into multiplications.
// Returns the remainder.
template <std::uint64_t Chunk>
std::uint64_t DivideByChunk(Limb* a, int n)
{
    std::uint64_t rem = 0;
    for (int i = n - 1; i >= 0; --i) {
        Limb quotient = 0;
        for (int shift = kLimbBits - 32; shift >= 0; shift -= 32) {
            const std::uint64_t v = rem << 32 | static_cast<std::uint32_t>(a[i] >> shift);
            quotient |= static_cast<Limb>(v / Chunk) << shift;
            rem = v % Chunk;
        }
        a[i] = quotient;
    }
    return rem;
}

}  // namespace

int LimbsFromDigits(Limb* a, int maxLimbs, const std::uint32_t* digits, int count, std::uint32_t radix)
{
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
    int count = 0;
    n = LimbStrip(a, n);
    while (n > 0) {
        std::uint64_t chunk = DivideByChunk<kChunk>(a, n);
        n = LimbStrip(a, n);
        // Inner chunks give all their digits, zeros included; the top chunk
        // stops at its highest nonzero digit.
        for (int k = 0; k < kChunkDigits && (chunk != 0 || n > 0); ++k) {
            if (count == maxDigits) return -1;
            out[count++] = static_cast<std::uint32_t>(chunk % Radix);
            chunk /= Radix;
        }
    }
    return count;
}

template int LimbsToDigits<16>(std::uint32_t*, int, Limb*, int);
template int LimbsToDigits<94>(std::uint32_t*, int, Limb*, int);
template int LimbsToDigits<10000>(std::uint32_t*, int, Limb*, int);
template int LimbsToDigits<65536>(std::uint32_t*, int, Limb*, int);

}  // namespace qavlin
