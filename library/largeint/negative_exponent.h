#pragma once
// The exponent a negative number stands for. The fixed-width engine reads
// a decimal text from its last character to its first and adds
// (character - '0') * 10^i for the character at position i from the end; a
// leading '-' therefore adds -3 * 10^L, formed digit by digit in base 65536
// in 32-bit two's complement: for positions i = 0 .. t + 1 of 10^L (t its
// top digit), with a carry c from 0, v = c - 3 * d_i modulo 2^32, digit i
// becomes the low 16 bits of v and c its high 16 bits read as unsigned; the
// carry after position t + 1 is dropped. The resulting term T(L) makes the
// exponent of the text "-x" (L digits) |x| + T(L): -32 acts as 4294967028,
// -24702 as 4294691998. The key system relies on this rule for passwords
// whose last byte is 0x80 or above.
#include "largeint/limb.h"

namespace qavlin {

// a (n limbs, room for maxLimbs) += T(L). Returns the new limb count, or
// -1 when the sum needs more than maxLimbs limbs.
int AddNegativeTextTerm(Limb* a, int n, int maxLimbs, int L);

}  // namespace qavlin
