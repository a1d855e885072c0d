#include "largeint/special_modulus.h"

#include "largeint/limb_arith.h"

namespace qavlin {

namespace {

constexpr Limb kMaxC = Limb{1} << 28;

}  // namespace

// x < p^2 < 2^(2k+1), so H = x >> k has kl + 2 limbs and is below 2^(k+1).
void SpecialModulusReduce(Limb* r, Limb* x, const SSpecialModulus& mod)
{
    const int kl = mod.kl;
    // L - c * H = (L - c * Hlow) - c * Hhigh * 2^k, with Hlow the low kl
    // limbs of H: the first part is low - borrow * 2^k (low on kl limbs),
    // so L - c * H = low + h * 2^k with h = -(borrow + c * Hhigh). As
    // L - c * H lies in (-2^(k+29), 2^k), -h is below 2^29 and its low
    // limb is all of it.
    const Limb borrow = LimbSubMul1(x, x + kl, kl, mod.c);
    const Limb negH = borrow + x[2 * kl] * mod.c;
    // low + h * 2^k is congruent to low - c * h = low + c * (-h), which lies
    // below 2^k + 2^57 < 2p.
    const LimbProduct fold = static_cast<LimbProduct>(mod.c) * negH;
    const Limb add[2] = {static_cast<Limb>(fold), static_cast<Limb>(fold >> kLimbBits)};
    const int nAdd = kl >= 2 ? 2 : 1;
    x[kl] = LimbAdd(x, x, kl, add, nAdd) + (nAdd == 1 ? add[1] : 0);
    // Subtract p once, kept when it does not borrow.
    Limb d[kMaxPowerLimbs];
    const Limb over = LimbSubN(d, x, mod.p, mod.n);
    for (int i = 0; i < mod.n; ++i) r[i] = x[i];
    LimbSelect(r, d, mod.n, over - 1);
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
