#pragma once
// CLargeInt values in and out of limbs: every computation on a CLargeInt
// converts its base-10000 digits to limbs, computes there and converts the
// result back.
#include <cstdint>

#include "largeint/large_int.h"
#include "largeint/limb.h"

namespace qavlin {

// |x| of an unmarked x as limbs (room for kMaxLimbs); returns the count.
int MagnitudeToLimbs(Limb* a, const CLargeInt& x);
// sign * a (n limbs, destroyed); a value of 10^1640 or more gives a value
// carrying nMarker with that sign.
CLargeInt LargeIntFromLimbs(int nSign, Limb* a, int n, int nMarker = kProductOverflowMarker);

// The number of bits of |n| (0 for zero and for a marked n).
int LargeIntBitLength(const CLargeInt& n);

// The digits of a non-negative unmarked n in the radix (16 or 94), least
// significant first; returns their count (0 for zero), or -1 when there
// are more than maxDigits.
template <std::uint32_t Radix>
int LargeIntToDigits(std::uint32_t* out, int maxDigits, const CLargeInt& n);
// digits[0] + digits[1] * radix + ... (each below radix, 2 <= radix <= 65536);
// a value of 10^1640 or more carries the marker -3.
CLargeInt LargeIntFromDigits(const std::uint32_t* digits, int count, std::uint32_t radix);

}  // namespace qavlin
