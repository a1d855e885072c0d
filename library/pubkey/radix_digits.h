#pragma once

#include "common/byte_string.h"
#include "largeint/large_int.h"

// Appends the digits of a non-negative n in the given radix, least
// significant first, each turned into a character by digitChar; zero
// appends nothing. Every division goes through the fixed-width engine, so
// the digits are split off chunkDigits at a time: radix^chunkDigits must
// stay below 10^8, the range that CLargeInt::ToInt reads exactly.
void AppendDigitsLeastFirst(CByteString& out, CLargeInt n, int radix, int chunkDigits,
                            char (*digitChar)(int));
