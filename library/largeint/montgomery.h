#pragma once
// Montgomery arithmetic modulo an odd m of n limbs: a value x is held as
// x * R mod m with R = 2^(n * kLimbBits), and a product of two such values
// is reduced by R^-1 instead of a division (Montgomery's REDC). Products and reductions take
// the same steps for every value: no branch and no memory index depends on
// the operands, only on n.
#include "largeint/limb.h"

namespace qavlin {

// Limbs of the modular power's operands: base and modulus below 2^4088.
inline constexpr int kMaxPowerLimbs = LimbsForBits(4088);

struct SMontgomery {
    Limb m[kMaxPowerLimbs];
    int n;     // limbs of m, the top one nonzero
    Limb inv;  // -m^-1 mod 2^kLimbBits
};

// mont = the modulus m (odd, n limbs, top limb nonzero).
void MontgomeryPrepare(SMontgomery& mont, const Limb* m, int n);
// r (n limbs) = a * R mod m for any a of na limbs (1 <= na <= kMaxPowerLimbs).
void MontgomeryToForm(Limb* r, const Limb* a, int na, const SMontgomery& mont);
// r (n limbs) = t * R^-1 mod m for t below m * R (2n limbs, destroyed):
// the reduction of a product of two values in the form.
void MontgomeryReduce(Limb* r, Limb* t, const SMontgomery& mont);
// r = a * R^-1 mod m: the value out of the form.
void MontgomeryFromForm(Limb* r, const Limb* a, const SMontgomery& mont);

}  // namespace qavlin
