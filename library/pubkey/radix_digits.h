#pragma once

#include "common/byte_string.h"
#include "largeint/large_int.h"

namespace qavlin {

// Appends the digits of a non-negative n in the radix Radix (2..65536),
// least significant first, each turned into a character by digitChar; zero,
// a negative or a marked n appends nothing. The digits are split off the
// binary form of n several at a time. The radix is a template argument so
// that the divisions are by constants, which compilers turn into
// multiplications; radix_digits.cpp instantiates the radixes in use.
template <int Radix>
void AppendDigitsLeastFirst(CByteString& out, const CLargeInt& n, char (*digitChar)(int));

}  // namespace qavlin
