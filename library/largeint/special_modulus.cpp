#include "largeint/special_modulus.h"

#include "largeint/limb_arith.h"

namespace qavlin {

namespace {

constexpr Limb kMaxC = Limb{1} << 28;

// r = x mod p for a product x of two residues (2n limbs, destroyed).
void Reduce(Limb* r, Limb* x, const SSpecialModulus& mod)
{
    const int kl = mod.kl;
    // x < p^2 < 2^(2k+1): H = x >> k has kl + 2 limbs and is below 2^(k+1),
    // so c * H < 2^(k+29) fits kl + 1 limbs.
    Limb cH[kMaxPowerLimbs + 2];
    LimbMul1(cH, x + kl, kl + 2, mod.c);
    // t = L - c * H, in two's complement on kl + 1 limbs: it lies in
    // (-2^(k+29), 2^k), so its top limb, read as signed, is h = t >> k, in
    // [-2^29, 0].
    Limb t[kMaxPowerLimbs + 1];
    x[kl] = 0;
    LimbSubN(t, x, cH, kl + 1);
    // t = h * 2^k + low is congruent to low - c * h = low + c * |h|, which
    // lies below 2^k + 2^57 < 2p.
    const Limb negH = 0 - t[kl];
    const LimbProduct fold = static_cast<LimbProduct>(mod.c) * negH;
    Limb add[2] = {static_cast<Limb>(fold), static_cast<Limb>(fold >> kLimbBits)};
    const int nAdd = kl >= 2 ? 2 : 1;
    t[kl] = LimbAdd(t, t, kl, add, nAdd);
    if (nAdd == 1) t[kl] += add[1];
    // Subtract p once, kept when it does not borrow.
    Limb d[kMaxPowerLimbs + 1];
    const Limb borrow = LimbSubN(d, t, mod.p, mod.n);
    for (int i = 0; i < mod.n; ++i) r[i] = t[i];
    LimbSelect(r, d, mod.n, borrow - 1);
}

}  // namespace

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

void SpecialModulusMul(Limb* r, const Limb* a, const Limb* b, const SSpecialModulus& mod)
{
    Limb x[2 * kMaxPowerLimbs];
    LimbMul(x, a, mod.n, b, mod.n);
    Reduce(r, x, mod);
}

void SpecialModulusSquare(Limb* r, const Limb* a, const SSpecialModulus& mod)
{
    Limb x[2 * kMaxPowerLimbs];
    LimbSquare(x, a, mod.n);
    Reduce(r, x, mod);
}

}  // namespace qavlin
