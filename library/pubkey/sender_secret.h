#pragma once

#include "largeint/large_int.h"

namespace qavlin {

// k <- a number drawn uniformly from [2, p - 2], the full exponent range of
// the group modulo p, from the operating system's random source. The draw
// takes as many random bits as p - 4 has and starts again when the number
// they form is above p - 4, so no value is more likely than another.
// Requires p >= 5. Returns false when the random source fails, or when it
// gives 128 numbers in a row that are refused (a broken source); k is then
// zero and every buffer that held random bytes has been wiped.
bool DrawSenderSecret(CLargeInt& k, const CLargeInt& p);

}  // namespace qavlin
