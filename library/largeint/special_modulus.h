#pragma once
// Reduction modulo p = 2^k + c with a small c, the shape of most of the key
// system's moduli: a product x = H * 2^k + L is congruent to L - c * H, so
// two multiplications by c and a subtraction of p under a mask replace a
// division or a Montgomery reduction. Values are plain residues below p.
// Every step is the same for every value: no branch and no memory index
// depends on the operands.
#include "largeint/limb.h"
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

}  // namespace qavlin
