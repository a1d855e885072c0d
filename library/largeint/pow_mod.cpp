// PowMod: the operands enter as limbs, with the value the engine gives a
// negative exponent's text, and the power comes back as a CLargeInt.
#include "largeint/pow_mod.h"

#include <initializer_list>

#include "common/secure_zero.h"
#include "largeint/large_int_limbs.h"
#include "largeint/limb_arith.h"
#include "largeint/modular_power.h"
#include "largeint/negative_exponent.h"

namespace qavlin {

namespace {

// The number of decimal digits of |x| (x nonzero and unmarked).
int DecimalDigitCount(const CLargeInt& x)
{
    const int len = x.GetLength();
    int count = 4 * (len - 1);
    for (std::int32_t top = x.Digits()[len - 1]; top != 0; top /= 10) ++count;
    return count;
}

}  // namespace

bool TryPowMod(const CLargeInt& a, const CLargeInt& b, const CLargeInt& c, CLargeInt& result)
{
    using namespace qavlin;
    for (const CLargeInt* p : {&a, &b, &c}) {
        if (p->HasErrorMarker()) {
            result = CLargeInt::Marked(1, p->GetLength());
            return false;
        }
    }
    result = CLargeInt();
    if (a.GetSign() < 0 || c.GetSign() <= 0) return false;
    Limb base[kMaxLimbs];
    Limb modulus[kMaxLimbs];
    const int nb = MagnitudeToLimbs(base, a);
    const int nm = MagnitudeToLimbs(modulus, c);
    if (LimbBitLength(base, nb) > kPowModMaxBits || LimbBitLength(modulus, nm) > kPowModMaxBits) return false;
    Limb exponent[kMaxLimbs];
    int ne = MagnitudeToLimbs(exponent, b);
    // |b| < 10^1640 keeps |b| + T(L) far below kMaxLimbs limbs.
    if (b.GetSign() < 0) ne = AddNegativeTextTerm(exponent, ne, kMaxLimbs, DecimalDigitCount(b));
    Limb power[kMaxPowerLimbs];
    ModularPower(power, base, nb, exponent, ne, LimbBitLength(exponent, ne), modulus, nm);
    result = LargeIntFromLimbs(1, power, nm);
    // The exponent may be a private one and the power a shared secret.
    SecureZero(exponent, sizeof exponent);
    SecureZero(power, sizeof power);
    return true;
}

CLargeInt PowMod(CLargeInt a, CLargeInt b, CLargeInt c)
{
    CLargeInt result;
    TryPowMod(a, b, c, result);
    return result;
}

}  // namespace qavlin
