#pragma once

#include "common/byte_string.h"
#include "largeint/large_int.h"

namespace qavlin {

// The shared-key text of a shared value s: base 94, least significant digit
// first, digit d written as the character 32 + d (so a space is digit 0).
// Zero and negative values give the empty text.
CByteString ToSharedKeyText(const CLargeInt& s);

}  // namespace qavlin
