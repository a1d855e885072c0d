/*
 * Adds to an exponent the term T(L) that a leading '-' contributes. 10^L is built on limbs and
 * converted to base-65536 words. Each word then becomes its digit of -3 * 10^L in two's
 * complement, with a running carry. The words are converted back to limbs and added to the
 * exponent. Every stage returns -1 when its buffer would overflow.
 */
#include "largeint/negative_exponent.h"

#include <cstdint>

#include "largeint/limb_arith.h"
#include "largeint/radix.h"

namespace qavlin {

namespace {

// 10^L on limbs; returns the count, or -1 past maxLimbs.
int PowerOfTen(Limb* p, int maxLimbs, int L)
{
    static const Limb kPowers[10] = {1u, 10u, 100u, 1000u, 10000u, 100000u, 1000000u,
                                     10000000u, 100000000u, 1000000000u};
    p[0] = 1;
    int n = 1;
    // Each pass multiplies by 10^9 and the last by 10^(L mod 9): L = 20 takes 10^9, 10^9, then
    // 100. L = 0 leaves p = 1.
    for (; L > 0; L -= 9) {
        const Limb carry = LimbMul1(p, p, n, kPowers[L >= 9 ? 9 : L]);
        if (carry != 0) {
            if (n == maxLimbs) return -1;
            p[n++] = carry;
        }
    }
    return n;
}

}  // namespace

int AddNegativeTextTerm(Limb* a, int n, int maxLimbs, int L)
{
    constexpr int kMaxWords = kMaxLimbs * kLimbBits / 16 + 2;
    Limb p[kMaxLimbs];
    const int np = PowerOfTen(p, kMaxLimbs, L);
    if (np < 0) return -1;
    std::uint32_t words[kMaxWords];
    // Digits 0 .. count - 1 of 10^L, and position count (t + 1) as 0.
    const int count = LimbsToDigits<65536>(words, kMaxWords - 1, p, np);
    // LimbsToDigits has reduced p to zero; the extra word lets the borrow of -3 reach position t +
    // 1.
    words[count] = 0;
    std::uint32_t carry = 0;
    for (int i = 0; i <= count; ++i) {
        // For 10^2 (one word, 100), v = -300 gives word 65236 with carry 0xFFFF, and position 1
        // gives 65535. So T(2) = 2^32 - 300, and -32 yields 32 + T(2) = 4294967028.
        const std::uint32_t v = carry - 3u * words[i];
        words[i] = v & 0xFFFFu;
        carry = v >> 16;
    }
    Limb term[kMaxLimbs + 1];
    const int nt = LimbsFromDigits(term, kMaxLimbs, words, count + 1, 65536);
    if (nt < 0) return -1;
    // a += term
    const int nSum = n > nt ? n : nt;
    if (nSum > maxLimbs) return -1;
    for (int i = n; i < nSum; ++i) a[i] = 0;
    for (int i = nt; i < nSum; ++i) term[i] = 0;
    const Limb c = LimbAddN(a, a, term, nSum);
    if (c == 0) return nSum;
    if (nSum == maxLimbs) return -1;
    a[nSum] = c;
    return nSum + 1;
}

}  // namespace qavlin
