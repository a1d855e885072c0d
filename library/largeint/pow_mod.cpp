// PowMod: the operands enter the fixed-width engine as the values
// FixedFromDecimal gives for their decimal texts, the engine computes the
// power, and the result comes back as a CLargeInt. The texts themselves are
// not materialised: the conversion works from the base-10000 digits and gives
// the same FixedNum values.
#include "largeint/pow_mod.h"

#include <initializer_list>

#include "common/secure_zero.h"
#include "largeint/fixed_width.h"

bool TryPowMod(CLargeInt a, CLargeInt b, CLargeInt c, CLargeInt& result)
{
    for (const CLargeInt* p : {&a, &b, &c}) {
        if (p->HasErrorMarker()) {
            result = CLargeInt::Marked(1, p->GetLength());
            return false;
        }
    }
    result = CLargeInt();
    if (a.GetSign() < 0 || c.GetSign() <= 0) return false;
    FixedNum base;
    FixedNum exponent;
    FixedNum modulus;
    FixedNum power;
    const bool ok = FixedFromLargeIntMagnitude(base, a) && FixedFromLargeIntText(exponent, b) &&
                    FixedFromLargeIntMagnitude(modulus, c) && FixedPowMod(power, base, exponent, modulus);
    if (ok) result = LargeIntFromFixed(power);
    // The exponent may be a private one and the power a shared secret.
    qavlin::SecureZero(exponent, sizeof exponent);
    qavlin::SecureZero(power, sizeof power);
    return ok;
}

CLargeInt PowMod(CLargeInt a, CLargeInt b, CLargeInt c)
{
    CLargeInt result;
    TryPowMod(a, b, c, result);
    return result;
}
