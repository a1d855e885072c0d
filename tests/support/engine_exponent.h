#pragma once
// The exponent the arithmetic uses for a negative number, computed with GMP
// from the rule itself: the text "-x" of L digits stands for |x| + T(L),
// where T(L) is -3 * 10^L formed in base 65536 in 32-bit two's complement
// (for positions 0 .. t + 1 of 10^L, v = carry - 3 * digit, the digit the
// low 16 bits of v, the carry its high 16 bits read as unsigned; the last
// carry dropped).
#include <gmpxx.h>

#include <cstdint>

namespace qavlin_test {

inline mpz_class NegativeTextTerm(unsigned long L)
{
    mpz_class power;
    mpz_ui_pow_ui(power.get_mpz_t(), 10, L);
    mpz_class t = 0;
    std::uint32_t carry = 0;
    for (unsigned i = 0;; ++i) {
        const bool last = power == 0;  // position t + 1
        const std::uint32_t digit = static_cast<std::uint32_t>(mpz_class(power % 65536).get_ui());
        const std::uint32_t v = carry - 3u * digit;
        t += mpz_class(v & 0xFFFFu) << (16 * i);
        carry = v >> 16;
        power /= 65536;
        if (last) break;
    }
    return t;
}

// x itself, or |x| + T(L) for a negative x of L decimal digits.
inline mpz_class EngineExponent(const mpz_class& x)
{
    if (x >= 0) return x;
    const mpz_class magnitude = -x;
    return magnitude + NegativeTextTerm(magnitude.get_str().size());
}

}  // namespace qavlin_test
