/*
 * Converts CLargeInt values between their base-10000 digits and limb arrays so the arithmetic can
 * run on limbs. Each routine builds limbs in a stack array, works on them and wipes the array
 * before returning.
 */
#include "largeint/large_int_limbs.h"

#include "common/secure_zero.h"
#include "largeint/limb_arith.h"
#include "largeint/radix.h"

namespace qavlin {

int MagnitudeToLimbs(Limb* a, const CLargeInt& x)
{
    // A marked value stores a negative length; it is read as zero digits, giving zero limbs.
    const int len = x.GetLength() > 0 ? x.GetLength() : 0;
    // The digits are 0..9999, so reading the signed words as unsigned
    // keeps their values.
    return LimbsFromDigits(a, kMaxLimbs, reinterpret_cast<const std::uint32_t*>(x.Digits()), len, 10000);
}

CLargeInt LargeIntFromLimbs(int nSign, Limb* a, int n, int nMarker)
{
    std::uint32_t digits[kLargeIntMaxDigits];
    const int count = LimbsToDigits<10000>(digits, kLargeIntMaxDigits, a, n);
    // A negative count means the value needs more than kLargeIntMaxDigits base-10000 digits, so
    // the result becomes a value carrying nMarker instead.
    CLargeInt r = count < 0 ? CLargeInt::Marked(nSign, nMarker) : CLargeInt::FromBase10000(nSign, digits, count);
    // Digits above the count that were written are zeros.
    SecureZero(digits, count < 0 ? sizeof digits : sizeof(std::uint32_t) * static_cast<std::size_t>(count));
    return r;
}

int LargeIntBitLength(const CLargeInt& n)
{
    Limb a[kMaxLimbs];
    const int count = MagnitudeToLimbs(a, n);
    const int bits = LimbBitLength(a, count);
    SecureZero(a, sizeof(Limb) * static_cast<std::size_t>(count));
    return bits;
}

template <std::uint32_t Radix>
int LargeIntToDigits(std::uint32_t* out, int maxDigits, const CLargeInt& n)
{
    Limb a[kMaxLimbs];
    const int limbs = MagnitudeToLimbs(a, n);
    const int count = LimbsToDigits<Radix>(out, maxDigits, a, limbs);
    SecureZero(a, sizeof(Limb) * static_cast<std::size_t>(limbs));
    return count;
}

template int LargeIntToDigits<16>(std::uint32_t*, int, const CLargeInt&);
template int LargeIntToDigits<94>(std::uint32_t*, int, const CLargeInt&);

CLargeInt LargeIntFromDigits(const std::uint32_t* digits, int count, std::uint32_t radix)
{
    Limb a[kMaxLimbs];
    const int n = LimbsFromDigits(a, kMaxLimbs, digits, count, radix);
    // A negative n means the digits did not fit in kMaxLimbs limbs, and the whole array is then
    // wiped.
    CLargeInt r = n < 0 ? CLargeInt::Marked(1, kProductOverflowMarker) : LargeIntFromLimbs(1, a, n);
    SecureZero(a, n < 0 ? sizeof a : sizeof(Limb) * static_cast<std::size_t>(n));
    return r;
}

}  // namespace qavlin
