#pragma once

#include "common/byte_string.h"
#include "largeint/large_int.h"

// Appends the digits of a non-negative n in the given radix (2..65536),
// least significant first, each turned into a character by digitChar; zero,
// a negative or a marked n appends nothing. The digits are split off the
// binary form of n several at a time.
void AppendDigitsLeastFirst(CByteString& out, const CLargeInt& n, int radix, char (*digitChar)(int));
