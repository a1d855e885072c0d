#pragma once
// CLargeInt division and remainder (the operators / and % and /=), on
// limbs. For signs, zero divisors and marked operands see large_int.h:
// truncation toward zero, x / 0 = 0, x % 0 = x, a marked operand gives a
// marked result.
#include "largeint/large_int.h"

namespace qavlin {

CLargeInt DivideViaFixed(CLargeInt x, CLargeInt y);
CLargeInt RemainderViaFixed(CLargeInt x, CLargeInt y);
// The same, reporting failure: false for a zero divisor or a marked operand
// (the result is then the one DivideViaFixed / RemainderViaFixed gives).
bool TryDivideViaFixed(CLargeInt x, CLargeInt y, CLargeInt& quotient);
bool TryRemainderViaFixed(CLargeInt x, CLargeInt y, CLargeInt& remainder);

// Whether x mod m is none of 0, 1 and m - 1, for x >= 0 and m >= 1; false
// for a negative or marked x and for a marked or non-positive m. Computed
// on limbs without forming m - 1 or the remainder as CLargeInt values.
bool IsNontrivialResidue(const CLargeInt& x, const CLargeInt& m);

}  // namespace qavlin
