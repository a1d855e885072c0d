/*
 * Divides and reduces CLargeInt values by moving their magnitudes into limb arrays, running the
 * limb long division and converting the result back with a sign. The Try functions first handle
 * marked operands and zero divisors, returning false for them. Only nonzero unmarked magnitudes
 * reach DivideMagnitudes, and the plain wrappers discard the flag. IsNontrivialResidue stays on
 * limbs throughout.
 */
#include "largeint/large_int_divide.h"

#include "common/secure_zero.h"
#include "largeint/large_int_limbs.h"
#include "largeint/limb_arith.h"

namespace qavlin {

namespace {

// A zero sign counts as positive, so a marked result keeps the marked operand's sign: a marked -1
// divided by 0 gets sign -1 * 1 = -1.
inline int SignOrOne(int nSign) { return nSign != 0 ? nSign : 1; }

// |x| divided by |y| (both nonzero, unmarked): the quotient or the
// remainder magnitude with the given sign.
CLargeInt DivideMagnitudes(const CLargeInt& x, const CLargeInt& y, int nSign, bool bRemainder)
{
    using qavlin::Limb;
    Limb a[qavlin::kMaxLimbs];
    Limb d[qavlin::kMaxLimbs];
    Limb q[qavlin::kMaxLimbs];
    Limb r[qavlin::kMaxLimbs];
    const int na = qavlin::MagnitudeToLimbs(a, x);
    const int nd = qavlin::MagnitudeToLimbs(d, y);
    CLargeInt result;
    // Fewer dividend limbs means the dividend is below the divisor, so the quotient is zero and
    // the remainder is the dividend. LimbDivide's na >= nd precondition is then never broken.
    if (na < nd) {
        result = bRemainder ? qavlin::LargeIntFromLimbs(nSign, a, na) : CLargeInt();
    } else {
        qavlin::LimbDivide(q, r, a, na, d, nd);
        // For na = 5 and nd = 2, the quotient takes 4 limbs and the remainder takes 2.
        result = bRemainder ? qavlin::LargeIntFromLimbs(nSign, r, nd) : qavlin::LargeIntFromLimbs(nSign, q, na - nd + 1);
    }
    qavlin::SecureZero(a, sizeof a);
    qavlin::SecureZero(q, sizeof q);
    qavlin::SecureZero(r, sizeof r);
    return result;
}

}  // namespace

bool TryDivideViaFixed(CLargeInt x, CLargeInt y, CLargeInt& quotient)
{
    if (x.HasErrorMarker()) {
        quotient = CLargeInt::Marked(x.GetSign() * SignOrOne(y.GetSign()), x.GetLength());
        return false;
    }
    if (y.HasErrorMarker()) {
        quotient = CLargeInt::Marked(y.GetSign() * SignOrOne(x.GetSign()), y.GetLength());
        return false;
    }
    if (y.GetSign() == 0) {
        quotient = CLargeInt();
        return false;
    }
    // The quotient's sign is the product of the signs, so -7 / 2 gives -(7 / 2) = -3, truncated
    // toward zero.
    quotient = x.GetSign() == 0 ? CLargeInt() : DivideMagnitudes(x, y, x.GetSign() * y.GetSign(), false);
    return true;
}

bool TryRemainderViaFixed(CLargeInt x, CLargeInt y, CLargeInt& remainder)
{
    if (x.HasErrorMarker()) {
        remainder = CLargeInt::Marked(x.GetSign(), x.GetLength());
        return false;
    }
    if (y.HasErrorMarker()) {
        remainder = CLargeInt::Marked(y.GetSign(), y.GetLength());
        return false;
    }
    if (y.GetSign() == 0) {
        remainder = x;
        return false;
    }
    if (x.GetSign() == 0) {
        remainder = CLargeInt();
    } else if (CLargeInt::CompareMagnitude(x, y) < 0) {
        // Below the divisor x is its own remainder: no trip through limbs
        // (the key exports reduce values that mostly are below p already).
        remainder = x;
    } else {
        remainder = DivideMagnitudes(x, y, x.GetSign(), true);
    }
    return true;
}

CLargeInt DivideViaFixed(CLargeInt x, CLargeInt y)
{
    CLargeInt q;
    TryDivideViaFixed(x, y, q);
    return q;
}

CLargeInt RemainderViaFixed(CLargeInt x, CLargeInt y)
{
    CLargeInt r;
    TryRemainderViaFixed(x, y, r);
    return r;
}

bool IsNontrivialResidue(const CLargeInt& x, const CLargeInt& m)
{
    if (x.HasErrorMarker() || m.HasErrorMarker() || x.GetSign() < 0 || m.GetSign() <= 0) return false;
    Limb a[kMaxLimbs];
    Limb d[kMaxLimbs];
    Limb r[kMaxLimbs];
    const int na = MagnitudeToLimbs(a, x);
    const int nd = MagnitudeToLimbs(d, m);
    LimbRemainder(r, a, na, d, nd);
    const Limb one = 1;
    // d becomes m - 1 in place. For m = 1 it is zero and so is the remainder, which makes the test
    // below false.
    LimbSub(d, d, nd, &one, 1);
    const int nr = LimbStrip(r, nd);
    const bool aboveOne = nr > 1 || (nr == 1 && r[0] > 1);
    const bool nontrivial = aboveOne && LimbCompare(r, d, nd) != 0;
    // x may be a shared value.
    SecureZero(a, sizeof(Limb) * static_cast<std::size_t>(na));
    SecureZero(r, sizeof(Limb) * static_cast<std::size_t>(nd));
    return nontrivial;
}

}  // namespace qavlin
