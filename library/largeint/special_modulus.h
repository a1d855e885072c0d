#pragma once
// Reduction modulo p = 2^k + c with a small c, the shape of most of the key
// system's moduli: a product x = H * 2^k + L is congruent to L - c * H, so
// two multiplications by c and a subtraction of p under a mask replace a
// division or a Montgomery reduction. Values are plain residues below p.
// Every step is the same for every value: no branch and no memory index
// depends on the operands.
#include "largeint/limb.h"
#include "largeint/limb_rows.h"
#include "largeint/montgomery.h"

namespace qavlin {

struct SSpecialModulus {
    Limb p[kMaxPowerLimbs];
    int n;   // limbs of p: k / kLimbBits + 1
    int kl;  // k / kLimbBits
    Limb c;
};

// True when m (n limbs, top limb nonzero) is 2^k + c with k a multiple of
// the limb width, k >= 64 and 0 < c < 2^28; mod is then set up for it.
bool SpecialModulusPrepare(SSpecialModulus& mod, const Limb* m, int n);
// r (n limbs) = x mod p for a product x of two residues below p (2n
// limbs, destroyed).
void SpecialModulusReduce(Limb* r, Limb* x, const SSpecialModulus& mod);

// SpecialModulusReduce with kl = mod.kl given as Len: an int, or a
// compile-time constant for the lengths the modular power unrolls.
// x < p^2 < 2^(2k+1), so H = x >> k has kl + 2 limbs and is below 2^(k+1).
template <class Len>
inline void SpecialModulusReduceRows(Limb* r, Limb* x, const SSpecialModulus& mod, Len kl)
{
    // L - c * H = (L - c * Hlow) - c * Hhigh * 2^k, with Hlow the low kl
    // limbs of H: the first part is low - borrow * 2^k (low on kl limbs),
    // so L - c * H = low + h * 2^k with h = -(borrow + c * Hhigh). As
    // L - c * H lies in (-2^(k+29), 2^k), -h is below 2^29 and its low
    // limb is all of it.
    const Limb borrow = rows::SubMul1(x, x + kl, kl, mod.c);
    const Limb negH = borrow + x[2 * kl] * mod.c;
    // low + h * 2^k is congruent to low - c * h = low + c * (-h), which lies
    // below 2^k + 2^57 < 2p. The fold's two limbs are added on every limb
    // of low, so that the time does not depend on where the carry stops.
    const LimbProduct fold = static_cast<LimbProduct>(mod.c) * negH;
    const Limb add[2] = {rows::Low(fold), rows::High(fold)};
    Limb carry = 0;
    for (int i = 0; i < kl; ++i) carry = rows::AddCarry(carry, x[i], i < 2 ? add[i] : 0, x[i]);
    x[kl] = carry + (kl < 2 ? add[1] : 0);
    // Subtract p once, kept when it does not borrow.
    Limb d[kMaxPowerLimbs];
    const Limb over = rows::SubN(d, x, mod.p, kl + 1);
    for (int i = 0; i <= kl; ++i) r[i] = x[i];
    rows::Select(r, d, kl + 1, over - 1);
}

}  // namespace qavlin
