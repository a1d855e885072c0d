#include "pubkey/radix_digits.h"

void AppendDigitsLeastFirst(CByteString& out, CLargeInt n, int radix, int chunkDigits,
                            char (*digitChar)(int))
{
    int chunkRadix = 1;
    for (int i = 0; i < chunkDigits; ++i) chunkRadix *= radix;
    while (n > 0) {
        const CLargeInt quotient = n / chunkRadix;
        int chunk = (n - quotient * chunkRadix).ToInt();
        n = quotient;
        // Inner chunks give all their digits, zeros included; the top chunk
        // stops at its highest nonzero digit.
        for (int i = 0; i < chunkDigits && (chunk > 0 || n > 0); ++i) {
            out.Append(digitChar(chunk % radix));
            chunk /= radix;
        }
    }
}
