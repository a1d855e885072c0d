/*
 * Sets up and finishes reduction modulo 2^k + c. Prepare checks the shape and stores p, kl and c.
 * Reduce runs the row reduction at the run-time length kl, and Canonical takes one masked
 * subtraction of p.
 */
#include "largeint/special_modulus.h"

namespace qavlin {

namespace {

constexpr Limb kMaxC = Limb{1} << 28;

}  // namespace

void SpecialModulusReduce(Limb* r, Limb* x, const SSpecialModulus& mod) { SpecialModulusReduceRows(r, x, mod, mod.kl); }

void SpecialModulusCanonical(Limb* r, const SSpecialModulus& mod)
{
    // Subtract p once, kept when it does not borrow.
    Limb d[kMaxPowerLimbs];
    const Limb over = rows::SubN(d, r, mod.p, mod.n);
    // over - 1 is all ones when the subtraction did not borrow, so d is taken; a borrow gives a
    // zero mask and keeps r.
    rows::Select(r, d, mod.n, over - 1);
}

bool SpecialModulusPrepare(SSpecialModulus& mod, const Limb* m, int n)
{
    const int kl = n - 1;
    if (kl * kLimbBits < 64 || m[kl] != 1 || m[0] == 0 || m[0] >= kMaxC) return false;
    for (int i = 1; i < kl; ++i) {
        if (m[i] != 0) return false;
    }
    for (int i = 0; i < n; ++i) mod.p[i] = m[i];
    mod.n = n;
    mod.kl = kl;
    mod.c = m[0];
    return true;
}

}  // namespace qavlin
