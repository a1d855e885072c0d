#pragma once

#include "common/byte_string.h"
#include "largeint/large_int.h"

namespace qavlin {

// Appends the digits of a non-negative n in the radix Radix (16 or 94),
// least significant first, each turned into a character by digitChar; zero,
// a negative or a marked n appends nothing, and so does an n of more than
// kMaxStreamDigits digits, which no number of the key system reaches.
template <int Radix>
void AppendDigitsLeastFirst(CByteString& out, const CLargeInt& n, char (*digitChar)(int));

}  // namespace qavlin
