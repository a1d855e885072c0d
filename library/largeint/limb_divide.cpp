// Long division on limbs, the one division of the arithmetic.
#include <cstring>

#include "common/secure_zero.h"
#include "largeint/limb_arith.h"

namespace qavlin {

namespace {

// dst = src << shift (shift 0 copies); returns the bits shifted out. The
// normalising step: the divisor's top bit set makes every estimated
// quotient limb at most two too large.
Limb Normalise(Limb* dst, const Limb* src, int n, int shift)
{
    if (shift == 0) {
        std::memcpy(dst, src, sizeof(Limb) * static_cast<std::size_t>(n));
        return 0;
    }
    return LimbShiftLeft(dst, src, n, shift);
}

}  // namespace

void LimbDivide(Limb* q, Limb* r, const Limb* a, int na, const Limb* d, int nd)
{
    Limb dn[kMaxLimbs];
    Limb un[kMaxLimbs + 1];
    const int shift = LimbLeadingZeros(d[nd - 1]);
    Normalise(dn, d, nd, shift);
    un[na] = Normalise(un, a, na, shift);
    const Limb dTop = dn[nd - 1];
    const Limb dNext = nd >= 2 ? dn[nd - 2] : 0;
    for (int j = na - nd; j >= 0; --j) {
        // Estimate the quotient limb from the top two limbs of the partial
        // remainder and the top limb of the divisor (step D3), refined with
        // the next limb of each.
        const LimbProduct top = static_cast<LimbProduct>(un[j + nd]) << kLimbBits | un[j + nd - 1];
        LimbProduct qhat = top / dTop;
        LimbProduct rhat = top % dTop;
        const Limb below = nd >= 2 ? un[j + nd - 2] : 0;
        while ((qhat >> kLimbBits) != 0 || qhat * dNext > (rhat << kLimbBits | below)) {
            --qhat;
            rhat += dTop;
            if ((rhat >> kLimbBits) != 0) break;
        }
        // Multiply and subtract (D4); the estimate is still one too large
        // when the subtraction borrows: add the divisor back (D6).
        Limb qj = static_cast<Limb>(qhat);
        const Limb borrow = LimbSubMul1(un + j, dn, nd, qj);
        const Limb topLimb = un[j + nd];
        un[j + nd] = topLimb - borrow;
        if (topLimb < borrow) {
            --qj;
            un[j + nd] += LimbAddN(un + j, un + j, dn, nd);
        }
        if (q != nullptr) q[j] = qj;
    }
    if (shift == 0) {
        std::memcpy(r, un, sizeof(Limb) * static_cast<std::size_t>(nd));
    } else {
        LimbShiftRight(r, un, nd, shift);
    }
    // The dividend may be a secret product.
    SecureZero(un, sizeof(Limb) * static_cast<std::size_t>(na + 1));
}

void LimbRemainder(Limb* r, const Limb* a, int na, const Limb* d, int nd)
{
    if (na >= nd) {
        LimbDivide(nullptr, r, a, na, d, nd);
        return;
    }
    for (int i = 0; i < nd; ++i) r[i] = i < na ? a[i] : 0;
}

}  // namespace qavlin
