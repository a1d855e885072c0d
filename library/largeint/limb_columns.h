#pragma once
// Products by columns (product scanning): each column of a product gathers
// its partial products in a three-limb accumulator held in registers and
// stores one limb, instead of a read and a write of the result per
// partial product. The kernels are templates on the operand length so that
// the lengths the modular power works on are compiled fully unrolled, with
// no loop counters and every index fixed; LimbMul and LimbSquare run the
// same kernels with a run-time length.
#include <type_traits>

#include "largeint/limb.h"
#include "largeint/limb_rows.h"

namespace qavlin {

namespace columns {

using rows::High;
using rows::Low;

// (acc, top) += p, a three-limb sum.
inline void Accumulate(LimbProduct& acc, Limb& top, LimbProduct p)
{
    acc += p;
    top += static_cast<Limb>(acc < p);
}

// Stores the low limb of the accumulator and shifts it down one limb.
inline void NextColumn(Limb& out, LimbProduct& acc, Limb& top)
{
    out = Low(acc);
    acc = (acc >> kLimbBits) | static_cast<LimbProduct>(top) << kLimbBits;
    top = 0;
}

// Column k of a * b (a of na limbs, b of nb): its partial products added to
// the accumulator, then its limb stored. The lengths are ints, or
// std::integral_constant for the kernels compiled unrolled.
template <class LenA, class LenB>
inline void MulColumn(Limb* r, const Limb* a, LenA na, const Limb* b, LenB nb, int k, LimbProduct& acc, Limb& top)
{
    const int iLo = k - nb + 1 > 0 ? k - nb + 1 : 0;
    const int iHi = k < na - 1 ? k : na - 1;
#pragma GCC unroll 128
    for (int i = iLo; i <= iHi; ++i) Accumulate(acc, top, static_cast<LimbProduct>(a[i]) * b[k - i]);
    NextColumn(r[k], acc, top);
}

// Column k of a * a (a of n limbs): the cross products a[i] * a[k - i],
// i < k - i, once, doubled, plus the square a[k / 2]^2 when k is even.
template <class Len>
inline void SquareColumn(Limb* r, const Limb* a, Len n, int k, LimbProduct& acc, Limb& top)
{
    const int iLo = k - n + 1 > 0 ? k - n + 1 : 0;
    LimbProduct cross = 0;
    Limb crossTop = 0;
#pragma GCC unroll 128
    for (int i = iLo; i < k - i; ++i) Accumulate(cross, crossTop, static_cast<LimbProduct>(a[i]) * a[k - i]);
    crossTop = crossTop << 1 | High(cross) >> (kLimbBits - 1);
    cross <<= 1;
    if (k % 2 == 0) Accumulate(cross, crossTop, static_cast<LimbProduct>(a[k / 2]) * a[k / 2]);
    Accumulate(acc, top, cross);
    top += crossTop;
    NextColumn(r[k], acc, top);
}

}  // namespace columns

// r = a * b, both N limbs (2N limbs); r overlaps neither input.
template <int N>
inline void LimbMulSized(Limb* r, const Limb* a, const Limb* b)
{
    constexpr std::integral_constant<int, N> n;
    LimbProduct acc = 0;
    Limb top = 0;
#pragma GCC unroll 128
    for (int k = 0; k < 2 * N - 1; ++k) columns::MulColumn(r, a, n, b, n, k, acc, top);
    r[2 * N - 1] = columns::Low(acc);
}

// r = a * a, a of N limbs (2N limbs); r does not overlap a.
template <int N>
inline void LimbSquareSized(Limb* r, const Limb* a)
{
    constexpr std::integral_constant<int, N> n;
    LimbProduct acc = 0;
    Limb top = 0;
#pragma GCC unroll 128
    for (int k = 0; k < 2 * N - 1; ++k) columns::SquareColumn(r, a, n, k, acc, top);
    r[2 * N - 1] = columns::Low(acc);
}

}  // namespace qavlin
