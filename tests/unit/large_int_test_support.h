#pragma once
// GMP as an independent oracle for the library's arithmetic:
// conversions between the library's numbers and mpz_class, and seeded
// generators of operands of mixed signs and sizes up to the capacity.
#include <gmpxx.h>

#include <cstdint>
#include <random>
#include <string>

#include "largeint/fixed_width.h"
#include "largeint/large_int.h"
#include "gmp_bridge.h"

namespace largeint_test {

inline mpz_class Dec(const std::string& text) { return mpz_class(text, 10); }

using qavlin_test::FromMpz;
using qavlin_test::ToMpz;

inline mpz_class PowerOf(unsigned long base, unsigned long e)
{
    mpz_class r;
    mpz_ui_pow_ui(r.get_mpz_t(), base, e);
    return r;
}

// 10^1640: the first magnitude CLargeInt cannot hold.
inline const mpz_class& Capacity()
{
    static const mpz_class limit = PowerOf(10, 1640);
    return limit;
}

inline int Sign(const mpz_class& z) { return sgn(z) > 0 ? 1 : sgn(z) < 0 ? -1 : 0; }

// FixedNum words hold 16 bits each (GMP's "nails" are the upper 16 bits).
inline mpz_class FixedToMpz(const qavlin::FixedNum& a)
{
    mpz_class z;
    mpz_import(z.get_mpz_t(), qavlin::kFixedDigits, -1, sizeof(std::uint32_t), 0, 16, a);
    return z;
}

inline void MpzToFixed(qavlin::FixedNum& a, const mpz_class& z)
{
    qavlin::FixedClear(a);
    mpz_class low = z;
    mpz_class mod = PowerOf(2, 16 * qavlin::kFixedDigits);
    low %= mod;
    mpz_export(a, nullptr, -1, sizeof(std::uint32_t), 0, 16, low.get_mpz_t());
}

// Seeded operand source: decimal texts of mixed signs and sizes.
class OperandSource {
public:
    explicit OperandSource(std::uint64_t seed) : m_rng(seed) {}

    std::uint64_t Next() { return m_rng(); }
    int Uniform(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(m_rng); }

    // A magnitude of exactly n decimal digits (n >= 1): random digits, or
    // one of the patterns that stress carries and borrows.
    std::string Digits(int n)
    {
        std::string s(static_cast<std::size_t>(n), '0');
        const int pattern = Uniform(0, 9);
        for (int i = 0; i < n; ++i) {
            char c;
            switch (pattern) {
            case 0: c = '9'; break;                                  // 10^n - 1
            case 1: c = i == 0 ? '1' : '0'; break;                   // 10^(n-1)
            case 2: c = (i % 4 == 0) ? '9' : static_cast<char>('0' + Uniform(0, 9)); break;
            default: c = static_cast<char>('0' + Uniform(0, 9)); break;
            }
            s[static_cast<std::size_t>(i)] = c;
        }
        if (s[0] == '0') s[0] = static_cast<char>('1' + Uniform(0, 8));
        return s;
    }

    // Decimal digit count: small, anywhere up to the capacity, or near it.
    int Size(int maxDigits = 1640)
    {
        switch (Uniform(0, 5)) {
        case 0: return Uniform(1, 9);
        case 1: return Uniform(1, 40);
        case 2: return Uniform(maxDigits > 12 ? maxDigits - 12 : 1, maxDigits);
        default: return Uniform(1, maxDigits);
        }
    }

    // A signed value of the given size; about a tenth are zero.
    mpz_class Value(int digits)
    {
        if (Uniform(0, 9) == 0) return 0;
        mpz_class z = Dec(Digits(digits));
        return Uniform(0, 1) ? mpz_class(-z) : z;
    }

    mpz_class Value() { return Value(Size()); }

private:
    std::mt19937_64 m_rng;
};

}  // namespace largeint_test
