/*
 * Writes a shared value as text of its base-94 digits, least significant first.
 */
#include "pubkey/shared_key_text.h"

#include "pubkey/radix_digits.h"

namespace qavlin {

namespace {
// Digits 0..93 become characters 32..125, so 93 gives '}'.
char SharedKeyChar(int d) { return static_cast<char>(32 + d); }
}  // namespace

CByteString ToSharedKeyText(const CLargeInt& s)
{
    CByteString text;
    AppendDigitsLeastFirst<94>(text, s, SharedKeyChar);
    return text;
}

}  // namespace qavlin
