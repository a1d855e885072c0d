#pragma once
// Reduction modulo p = 2^k + c with a small c, the shape of most of the key
// system's moduli: a product x = H * 2^k + L is congruent to L - c * H, so
// two multiplications by c replace a division or a Montgomery reduction.
// Reduced values are kept below 2^k + 2^60 (less than 2p), not always below
// p: a product of two such values still lies below 2^(2k+1), which is all
// the reduction needs, and one subtraction of p under a mask at the end of
// a computation (SpecialModulusCanonical) gives the residue below p.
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
// r (n limbs, below 2^k + 2^60) is congruent to x mod p, for a product x of
// two values below 2^k + 2^60 (2n limbs, destroyed).
void SpecialModulusReduce(Limb* r, Limb* x, const SSpecialModulus& mod);
// r (n limbs) = r mod p for r below 2p.
void SpecialModulusCanonical(Limb* r, const SSpecialModulus& mod);

// SpecialModulusReduce with kl = mod.kl given as Len: an int, or a
// compile-time constant for the lengths the modular power unrolls.
// x < (2^k + 2^60)^2 < 2^(2k+1) as k >= 64, so H = x >> k has kl + 2 limbs
// and is below 2^(k+1).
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
    // below 2^k + 2^57. The fold's two limbs are added on every limb of
    // low, so that the time does not depend on where the carry stops.
    const LimbProduct fold = static_cast<LimbProduct>(mod.c) * negH;
    const Limb add[2] = {rows::Low(fold), rows::High(fold)};
    Limb carry = 0;
    for (int i = 0; i < kl; ++i) carry = rows::AddCarry(carry, x[i], i < 2 ? add[i] : 0, r[i]);
    r[kl] = carry + (kl < 2 ? add[1] : 0);
}

}  // namespace qavlin
