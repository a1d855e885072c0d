#pragma once
// PowMod: the modular power a^b mod c of the key system, computed on limbs
// by modular_power.h, in constant time for the exponent (see there).
//
// Range. PowMod is defined for a base 0 <= a < 2^4088 and a modulus
// 0 < c < 2^4088 (the fixed-width engine's range; the key system's moduli
// have at most 1025 bits). The exponent may be any unmarked CLargeInt: a
// negative exponent x is used as the engine reads its text "-digits", that
// is |x| + T(L) with the leading '-' counted as the factor -3
// (negative_exponent.h; the key system relies on it: -32 acts as
// 4294967028, -24702 as 4294691998). Exponent 0
// gives 1 for every modulus in range, 1 included.
//
// Out of range:
// * an operand carrying an error marker (-2 / -3): PowMod returns a value
//   carrying that marker (the first marked of a, b, c, sign +1);
// * a modulus of zero or below, a negative base, or a base or modulus of
//   2^4088 or more: PowMod returns 0 (the normal zero).
// TryPowMod reports every one of these cases by returning false (result as
// PowMod gives it), so that a caller can turn a hand-made key stream that
// would leave the engine's range into an error instead of a wrong value.

#include "largeint/large_int.h"

namespace qavlin {

// Base and modulus must lie below 2^kPowModMaxBits.
inline constexpr int kPowModMaxBits = 4088;

// a^b mod c. Arguments by value, not changed for the caller.
CLargeInt PowMod(CLargeInt a, CLargeInt b, CLargeInt c);

// The same; returns false when the operands are out of range (see above).
// result is none of the operands.
bool TryPowMod(const CLargeInt& a, const CLargeInt& b, const CLargeInt& c, CLargeInt& result);

}  // namespace qavlin
