#pragma once
// RandomDecimal: a random number of n decimal digits for the key system,
// from the random source of random_source.h.
//
// 1. The first call in the process takes the random offset (RandomOffset).
// 2. n == 0 or n >= 410 is replaced by 410.
// 3. The calling thread's generator is seeded with
//    (clock seconds + offset) modulo 2^32, on every call; so calls within one
//    clock second return the same number.
// 4. n characters, each '0' + rand() % 10, first character first, are read
//    as a CLargeInt (leading zeros allowed: the value may be shorter, or 0).
//
// A negative n draws no digit and returns 0; the
// offset is still taken and the generator still seeded, as for any call.

#include "largeint/large_int.h"

namespace qavlin {

constexpr int kRandomDecimalMaxDigits = kLargeIntMaxDigits;  // 410

CLargeInt RandomDecimal(int n);

}  // namespace qavlin
