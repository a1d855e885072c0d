#pragma once
// Radix conversion between limbs and digits, least significant digit first:
// the one conversion behind CLargeInt's base-10000 digits, the key streams'
// hexadecimal numbers, the shared-key text's base 94 and the fixed-width
// engine's base-65536 words.
#include <cstdint>

#include "largeint/limb.h"

namespace qavlin {

// a = digits[0] + digits[1] * radix + ... for count digits, each below radix
// (2 <= radix <= 65536). Returns the limb count without top zeros, or -1
// when the value needs more than maxLimbs limbs.
int LimbsFromDigits(Limb* a, int maxLimbs, const std::uint32_t* digits, int count, std::uint32_t radix);

// The digits of a (n limbs, destroyed: it ends as zero) in the radix
// (instantiated for 16, 94, 10000 and 65536), least significant first, the
// top one nonzero. Returns their count (0 for zero), or -1 when there are
// more than maxDigits of them.
template <std::uint32_t Radix>
int LimbsToDigits(std::uint32_t* out, int maxDigits, Limb* a, int n);

}  // namespace qavlin
