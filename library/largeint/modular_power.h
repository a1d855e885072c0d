#pragma once
// The modular power on limbs, behind PowMod and the fixed-width engine.
//
// Moduli 2^k + c with a small c (most of the table's) are reduced by that
// shape (special_modulus.h), other odd moduli by Montgomery's method
// (montgomery.h).
//
// Timing. For an odd modulus above 1 (every table modulus, and every prime a
// stream can carry) the power takes the same steps for every exponent of
// the same bit length: a fixed window of exponent bits, every table entry
// read under a mask to select one, no branch and no memory index that
// depends on the exponent's bits. The time depends on the exponent's bit
// length and on the modulus only. Even moduli and the modulus 1 (which no
// sound key stream holds) are reduced by long division, whose steps depend
// on the values.
#include "largeint/limb.h"
#include "largeint/montgomery.h"

namespace qavlin {

// result (nm limbs, top zeros kept) = base^e mod m. base: nb limbs
// (0 <= nb <= kMaxPowerLimbs); m: nm limbs with a nonzero top limb
// (1 <= nm <= kMaxPowerLimbs); e: ne limbs whose value has eBits bits
// (eBits 0 gives 1, even for the modulus 1). result overlaps no input.
void ModularPower(Limb* result, const Limb* base, int nb, const Limb* e, int ne, int eBits,
                  const Limb* m, int nm);

}  // namespace qavlin
