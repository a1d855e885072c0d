#include "pubkey/sender_secret.h"

#include <cstddef>
#include <cstdint>

#include "common/secure_zero.h"
#include "common/system_random.h"
#include "largeint/large_int_limbs.h"

namespace qavlin {

namespace {

// Enough bytes for the largest table modulus and for any modulus a stream
// may bring (681 hexadecimal digits).
constexpr std::size_t kMaxSecretBytes = 341;
// Each draw is kept with a chance above one half, so a source whose numbers
// are refused this many times in a row is broken rather than unlucky
// (a chance below 2^-128).
constexpr int kMaxDraws = 128;

}  // namespace

bool DrawSenderSecret(CLargeInt& k, const CLargeInt& p)
{
    const CLargeInt highest = p - 4;  // k - 2 lies in [0, p - 4]
    const int bits = qavlin::LargeIntBitLength(highest);
    const std::size_t bytes = static_cast<std::size_t>(bits + 7) / 8;
    const unsigned topMask = 0xFFu >> ((8 - bits % 8) % 8);

    unsigned char random[kMaxSecretBytes];
    for (int draw = 0;; ++draw) {
        if (draw == kMaxDraws || bytes > sizeof random || !qavlin::FillRandom(random, bytes)) {
            k = CLargeInt();
            return false;
        }
        random[0] &= static_cast<unsigned char>(topMask);
        // The bytes are the number's base-256 digits, most significant first.
        std::uint32_t digits[kMaxSecretBytes];
        for (std::size_t i = 0; i < bytes; ++i) digits[i] = random[bytes - 1 - i];
        k = qavlin::LargeIntFromDigits(digits, static_cast<int>(bytes), 256);
        qavlin::SecureZero(random, bytes);
        qavlin::SecureZero(digits, sizeof(std::uint32_t) * bytes);
        if (k <= highest) break;
    }
    k += 2;
    return true;
}

}  // namespace qavlin
