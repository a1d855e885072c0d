#include "pubkey/sender_secret.h"

#include <cstddef>

#include "common/secure_zero.h"
#include "common/system_random.h"

namespace {

// Enough bytes for the largest table modulus and for any modulus a stream
// may bring (681 hexadecimal digits).
constexpr std::size_t kMaxSecretBytes = 341;
// Each draw is kept with a chance above one half, so a source whose numbers
// are refused this many times in a row is broken rather than unlucky
// (a chance below 2^-128).
constexpr int kMaxDraws = 128;

int BitLength(CLargeInt n)
{
    int bits = 0;
    for (; n > 0; n /= 2) ++bits;
    return bits;
}

}  // namespace

bool DrawSenderSecret(CLargeInt& k, const CLargeInt& p)
{
    const CLargeInt highest = p - 4;  // k - 2 lies in [0, p - 4]
    const int bits = BitLength(highest);
    const std::size_t bytes = static_cast<std::size_t>(bits + 7) / 8;
    const unsigned topMask = 0xFFu >> ((8 - bits % 8) % 8);

    unsigned char random[kMaxSecretBytes];
    for (int draw = 0;; ++draw) {
        if (draw == kMaxDraws || bytes > sizeof random || !qavlin::FillRandom(random, bytes)) {
            k = CLargeInt();
            return false;
        }
        random[0] &= static_cast<unsigned char>(topMask);
        k = CLargeInt();
        for (std::size_t i = 0; i < bytes; ++i) k = k * 256 + static_cast<int>(random[i]);
        qavlin::SecureZero(random, bytes);
        if (k <= highest) break;
    }
    k += 2;
    return true;
}
