#pragma once
#include <iterator>

#include "qavlin32.h"

namespace qavlin {

// The nine safe-prime moduli p = 2q + 1 (q prime) of the key system, one per
// table size. Streams carry p itself, so a reader accepts whatever modulus a
// stream holds; the table only decides what MakePublicKey writes.
struct SModulusEntry {
    int nKeyBits;
    const char* pszDecimal;
};

inline constexpr int kKeySizes[] = {QAVLIN_KEY_SIZES};
inline constexpr int kModulusCount = static_cast<int>(std::size(kKeySizes));
inline constexpr int kLargestKeyBits = kKeySizes[kModulusCount - 1];

// One entry for each of kKeySizes, in the same order.
extern const SModulusEntry kModuli[kModulusCount];

// The smallest table size not below the request; the smallest for zero and
// negative requests, the request itself above the largest size.
int TableKeyBits(int requestedBits);

// The decimal text of the modulus for a table size, or nullptr for a size
// that has no entry.
const char* ModulusDecimal(int keyBits);

}  // namespace qavlin
