#include "largeint/montgomery.h"

#include "common/secure_zero.h"
#include "largeint/limb_arith.h"

namespace qavlin {

// Each step adds the multiple of m that clears the lowest limb, then one
// subtraction of m is kept or dropped under a mask.
void MontgomeryReduce(Limb* r, Limb* t, const SMontgomery& mont)
{
    const int n = mont.n;
    Limb carry = 0;
    for (int i = 0; i < n; ++i) {
        const Limb c = LimbAddMul1(t + i, mont.m, n, t[i] * mont.inv);
        Limb s = t[i + n] + carry;
        carry = static_cast<Limb>(s < carry);
        s += c;
        carry += static_cast<Limb>(s < c);
        t[i + n] = s;
    }
    // t[n .. 2n) + carry * R is below 2m: subtract m when it is at least m,
    // that is when the subtraction does not borrow or carry is set.
    Limb d[kMaxPowerLimbs];
    const Limb borrow = LimbSubN(d, t + n, mont.m, n);
    const Limb take = Limb{0} - (carry | (borrow ^ 1));
    for (int i = 0; i < n; ++i) r[i] = t[n + i];
    LimbSelect(r, d, n, take);
}

void MontgomeryPrepare(SMontgomery& mont, const Limb* m, int n)
{
    mont.n = n;
    for (int i = 0; i < n; ++i) mont.m[i] = m[i];
    // Newton's iteration doubles the correct low bits of 1 / m0 (an odd m0
    // is its own inverse modulo 8): 3, 6, 12, 24, 48, 96.
    const Limb m0 = m[0];
    Limb x = m0;
    for (int i = 0; i < 5; ++i) x *= 2 - m0 * x;
    mont.inv = 0 - x;
}

void MontgomeryToForm(Limb* r, const Limb* a, int na, const SMontgomery& mont)
{
    const int n = mont.n;
    Limb shifted[2 * kMaxPowerLimbs];
    for (int i = 0; i < n; ++i) shifted[i] = 0;
    for (int i = 0; i < na; ++i) shifted[n + i] = a[i];
    LimbDivide(nullptr, r, shifted, n + na, mont.m, n);
    SecureZero(shifted, sizeof shifted);
}

void MontgomeryFromForm(Limb* r, const Limb* a, const SMontgomery& mont)
{
    const int n = mont.n;
    Limb t[2 * kMaxPowerLimbs];
    for (int i = 0; i < n; ++i) {
        t[i] = a[i];
        t[n + i] = 0;
    }
    MontgomeryReduce(r, t, mont);
}

}  // namespace qavlin
