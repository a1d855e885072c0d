#include "pubkey/radix_digits.h"

#include <cstdint>

#include "common/secure_zero.h"
#include "largeint/large_int_limbs.h"
#include "pubkey/stream_number.h"

namespace qavlin {

template <int Radix>
void AppendDigitsLeastFirst(CByteString& out, const CLargeInt& n, char (*digitChar)(int))
{
    if (n.GetSign() <= 0 || n.HasErrorMarker()) return;
    // No number of the key system has more digits than a stream number may.
    std::uint32_t digits[kMaxStreamDigits];
    const int count = LargeIntToDigits<Radix>(digits, kMaxStreamDigits, n);
    if (count > 0) out.Reserve(out.Length() + static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) out.Append(digitChar(static_cast<int>(digits[i])));
    // n may be a shared secret.
    SecureZero(digits, count < 0 ? sizeof digits : sizeof(std::uint32_t) * static_cast<std::size_t>(count));
}

template void AppendDigitsLeastFirst<16>(CByteString&, const CLargeInt&, char (*)(int));
template void AppendDigitsLeastFirst<94>(CByteString&, const CLargeInt&, char (*)(int));

}  // namespace qavlin
