#include "pubkey/shared_key_text.h"

#include "pubkey/radix_digits.h"

namespace {
char SharedKeyChar(int d) { return static_cast<char>(32 + d); }
}  // namespace

CByteString ToSharedKeyText(const CLargeInt& s)
{
    // 94^4 is the largest power of 94 below 10^8.
    CByteString text;
    AppendDigitsLeastFirst(text, s, 94, 4, SharedKeyChar);
    return text;
}
