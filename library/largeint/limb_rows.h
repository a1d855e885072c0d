#pragma once
// Rows of the limb routines that the modular power's reductions run once per
// product, as templates on the length: limb_arith.cpp runs them with a
// run-time length, the reductions for the key table's moduli with a length
// fixed at compile time, so that they are unrolled without loop counters.
#include "largeint/limb.h"

// On x86-64 with 64-bit limbs, GCC and Clang offer add-with-carry and
// subtract-with-borrow as intrinsics (baseline instructions, no target
// option needed), which keep a carry chain in the flags where the portable
// double-width sums do not always.
#if !defined(QAVLIN_LIMB32) && defined(__SIZEOF_INT128__) && defined(__x86_64__) && defined(__GNUC__)
#include <x86intrin.h>
#define QAVLIN_CARRY_INTRINSICS 1
#endif

namespace qavlin::rows {

inline Limb Low(LimbProduct p) { return static_cast<Limb>(p); }
inline Limb High(LimbProduct p) { return static_cast<Limb>(p >> kLimbBits); }

// s = a + b + carry (carry 0 or 1); returns the carry out.
inline Limb AddCarry(Limb carry, Limb a, Limb b, Limb& s)
{
#ifdef QAVLIN_CARRY_INTRINSICS
    unsigned long long out;
    carry = _addcarry_u64(static_cast<unsigned char>(carry), a, b, &out);
    s = out;
    return carry;
#else
    const LimbProduct t = static_cast<LimbProduct>(a) + b + carry;
    s = Low(t);
    return High(t);
#endif
}

// d = a - b - borrow (borrow 0 or 1); returns the borrow out.
inline Limb SubBorrow(Limb borrow, Limb a, Limb b, Limb& d)
{
#ifdef QAVLIN_CARRY_INTRINSICS
    unsigned long long out;
    borrow = _subborrow_u64(static_cast<unsigned char>(borrow), a, b, &out);
    d = out;
    return borrow;
#else
    const LimbProduct t = static_cast<LimbProduct>(a) - b - borrow;
    d = Low(t);
    return High(t) & 1;
#endif
}

// r = r - a * b (n limbs); returns the limb borrowed out of the top.
template <class Len>
inline Limb SubMul1(Limb* r, const Limb* a, Len n, Limb b)
{
    Limb carry = 0;
    for (int i = 0; i < n; ++i) {
        const LimbProduct p = static_cast<LimbProduct>(a[i]) * b + carry;
        const Limb low = Low(p);
        const Limb x = r[i];
        carry = High(p) + static_cast<Limb>(x < low);
        r[i] = x - low;
    }
    return carry;
}

// r = a - b (n limbs); returns the borrow (0 or 1).
template <class Len>
inline Limb SubN(Limb* r, const Limb* a, const Limb* b, Len n)
{
    Limb borrow = 0;
    for (int i = 0; i < n; ++i) borrow = SubBorrow(borrow, a[i], b[i], r[i]);
    return borrow;
}

// r[i] = a[i] where mask is all ones, kept where it is zero (n limbs).
template <class Len>
inline void Select(Limb* r, const Limb* a, Len n, Limb mask)
{
    for (int i = 0; i < n; ++i) r[i] = (r[i] & ~mask) | (a[i] & mask);
}

}  // namespace qavlin::rows
