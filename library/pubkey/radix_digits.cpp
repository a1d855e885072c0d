#include "pubkey/radix_digits.h"

#include <cstdint>

#include "common/secure_zero.h"
#include "largeint/fixed_width.h"

namespace qavlin {

namespace {

// The most digits of the radix whose chunk, radix^digits, stays below 2^32:
// it divides 64-bit pairs of a remainder and a 32-bit limb without overflow.
constexpr int ChunkDigits(std::uint64_t base)
{
    int digits = 1;
    for (std::uint64_t chunk = base; chunk * base < (std::uint64_t{1} << 32); chunk *= base) ++digits;
    return digits;
}

constexpr std::uint64_t Power(std::uint64_t base, int exponent)
{
    std::uint64_t power = 1;
    for (int i = 0; i < exponent; ++i) power *= base;
    return power;
}

}  // namespace

template <int Radix>
void AppendDigitsLeastFirst(CByteString& out, const CLargeInt& n, char (*digitChar)(int))
{
    static_assert(Radix >= 2 && Radix <= 65536, "radix out of range");
    if (n.GetSign() <= 0 || n.HasErrorMarker()) return;
    constexpr std::uint64_t base = Radix;
    constexpr int chunkDigits = ChunkDigits(base);
    constexpr std::uint64_t chunkRadix = Power(base, chunkDigits);
    FixedNum digits;
    FixedFromLargeIntMagnitude(digits, n);
    std::uint32_t limbs[FIXED_DIGITS / 2];
    int count = 0;
    for (int i = 0; i < FIXED_DIGITS / 2; ++i) {
        limbs[i] = digits[2 * i] | digits[2 * i + 1] << 16;
        if (limbs[i] != 0) count = i + 1;
    }
    while (count > 0) {
        std::uint64_t chunk = 0;
        for (int i = count - 1; i >= 0; --i) {
            const std::uint64_t v = chunk << 32 | limbs[i];
            limbs[i] = static_cast<std::uint32_t>(v / chunkRadix);
            chunk = v % chunkRadix;
        }
        while (count > 0 && limbs[count - 1] == 0) --count;
        // Inner chunks give all their digits, zeros included; the top chunk
        // stops at its highest nonzero digit.
        for (int i = 0; i < chunkDigits && (chunk > 0 || count > 0); ++i) {
            out.Append(digitChar(static_cast<int>(chunk % base)));
            chunk /= base;
        }
    }
    // n may be a shared secret.
    qavlin::SecureZero(digits, sizeof digits);
    qavlin::SecureZero(limbs, sizeof limbs);
}

template void AppendDigitsLeastFirst<16>(CByteString&, const CLargeInt&, char (*)(int));
template void AppendDigitsLeastFirst<94>(CByteString&, const CLargeInt&, char (*)(int));

}  // namespace qavlin
