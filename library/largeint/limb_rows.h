#pragma once
// Rows of the limb routines that the modular power's reductions run once per
// product, as templates on the length: limb_arith.cpp runs them with a
// run-time length, the reductions for the key table's moduli with a length
// fixed at compile time, so that they are unrolled without loop counters.
#include "largeint/limb.h"

namespace qavlin::rows {

inline Limb Low(LimbProduct p) { return static_cast<Limb>(p); }
inline Limb High(LimbProduct p) { return static_cast<Limb>(p >> kLimbBits); }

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

// r = a - b (n limbs); returns the borrow (0 or 1). The difference goes
// through the double-width type, whose borrow compilers keep in the flags.
template <class Len>
inline Limb SubN(Limb* r, const Limb* a, const Limb* b, Len n)
{
    Limb borrow = 0;
    for (int i = 0; i < n; ++i) {
        const LimbProduct t = static_cast<LimbProduct>(a[i]) - b[i] - borrow;
        r[i] = Low(t);
        borrow = High(t) & 1;
    }
    return borrow;
}

// r[i] = a[i] where mask is all ones, kept where it is zero (n limbs).
template <class Len>
inline void Select(Limb* r, const Limb* a, Len n, Limb mask)
{
    for (int i = 0; i < n; ++i) r[i] = (r[i] & ~mask) | (a[i] & mask);
}

}  // namespace qavlin::rows
