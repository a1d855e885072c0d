/*
 * Implements the limb routines declared in limb_arith.h with loops over double-width sums and
 * products. Subtraction, multiply-subtract and selection are handed to the row templates, and full
 * products to the column kernels, which run here with a run-time length. Carries and borrows pass
 * from limb to limb as the high half of each double-width value.
 */
#include "largeint/limb_arith.h"

#include "largeint/limb_columns.h"
#include "largeint/limb_rows.h"

namespace qavlin {

using columns::High;
using columns::Low;

int LimbStrip(const Limb* a, int n)
{
    while (n > 0 && a[n - 1] == 0) --n;
    return n;
}

int LimbCompare(const Limb* a, const Limb* b, int n)
{
    for (int i = n - 1; i >= 0; --i) {
        if (a[i] != b[i]) return a[i] > b[i] ? 1 : -1;
    }
    return 0;
}

int LimbLeadingZeros(Limb x)
{
    int n = 0;
    for (Limb bit = Limb{1} << (kLimbBits - 1); (x & bit) == 0; bit >>= 1) ++n;
    return n;
}

int LimbBitLength(const Limb* a, int n)
{
    n = LimbStrip(a, n);
    // The bit count is whole limbs minus the top limb's leading zeros: two 64-bit limbs with top
    // limb 1 give 2 * 64 - 63 = 65.
    return n == 0 ? 0 : n * kLimbBits - LimbLeadingZeros(a[n - 1]);
}

// Sums and differences go through the double-width type, whose carry or
// borrow compilers keep in the flags (add with carry, subtract with borrow).
Limb LimbAddN(Limb* r, const Limb* a, const Limb* b, int n)
{
    Limb carry = 0;
    for (int i = 0; i < n; ++i) {
        const LimbProduct t = static_cast<LimbProduct>(a[i]) + b[i] + carry;
        r[i] = Low(t);
        carry = High(t);
    }
    return carry;
}

Limb LimbAdd(Limb* r, const Limb* a, int na, const Limb* b, int nb)
{
    Limb carry = LimbAddN(r, a, b, nb);
    // Beyond nb, only the carry is added to a's limbs; a carry out of the top is returned, not
    // stored.
    for (int i = nb; i < na; ++i) {
        const LimbProduct t = static_cast<LimbProduct>(a[i]) + carry;
        r[i] = Low(t);
        carry = High(t);
    }
    return carry;
}

Limb LimbSubN(Limb* r, const Limb* a, const Limb* b, int n)
{
    return rows::SubN(r, a, b, n);
}

Limb LimbSub(Limb* r, const Limb* a, int na, const Limb* b, int nb)
{
    Limb borrow = LimbSubN(r, a, b, nb);
    for (int i = nb; i < na; ++i) {
        const LimbProduct t = static_cast<LimbProduct>(a[i]) - borrow;
        r[i] = Low(t);
        // When a[i] is 0 and the borrow is 1, the double-width difference wraps to all ones, and
        // its high half masked to one bit is the new borrow, 1.
        borrow = High(t) & 1;
    }
    return borrow;
}

Limb LimbMul1(Limb* r, const Limb* a, int n, Limb b, Limb add)
{
    Limb carry = add;
    for (int i = 0; i < n; ++i) {
        const LimbProduct p = static_cast<LimbProduct>(a[i]) * b + carry;
        r[i] = Low(p);
        carry = High(p);
    }
    return carry;
}

Limb LimbAddMul1(Limb* r, const Limb* a, int n, Limb b)
{
    Limb carry = 0;
    for (int i = 0; i < n; ++i) {
        const LimbProduct p = static_cast<LimbProduct>(a[i]) * b + r[i] + carry;
        r[i] = Low(p);
        carry = High(p);
    }
    return carry;
}

Limb LimbSubMul1(Limb* r, const Limb* a, int n, Limb b)
{
    return rows::SubMul1(r, a, n, b);
}

// The products are summed column by column (see limb_columns.h).
void LimbMul(Limb* r, const Limb* a, int na, const Limb* b, int nb)
{
    LimbProduct acc = 0;
    Limb top = 0;
    for (int k = 0; k < na + nb - 1; ++k) columns::MulColumn(r, a, na, b, nb, k, acc, top);
    // After the na + nb - 1 columns have stored the limbs below it, the accumulator's low half is
    // the product's top limb.
    r[na + nb - 1] = Low(acc);
}

void LimbSquare(Limb* r, const Limb* a, int n)
{
    LimbProduct acc = 0;
    Limb top = 0;
    for (int k = 0; k < 2 * n - 1; ++k) columns::SquareColumn(r, a, n, k, acc, top);
    r[2 * n - 1] = Low(acc);
}

Limb LimbShiftLeft(Limb* r, const Limb* a, int n, int bits)
{
    // bits must be above 0; otherwise back equals kLimbBits and shifting a limb by back is
    // undefined in C++.
    const int back = kLimbBits - bits;
    const Limb out = a[n - 1] >> back;
    for (int i = n - 1; i > 0; --i) r[i] = a[i] << bits | a[i - 1] >> back;
    r[0] = a[0] << bits;
    return out;
}

Limb LimbShiftRight(Limb* r, const Limb* a, int n, int bits)
{
    const int back = kLimbBits - bits;
    const Limb out = a[0] << back;
    for (int i = 0; i + 1 < n; ++i) r[i] = a[i] >> bits | a[i + 1] << back;
    r[n - 1] = a[n - 1] >> bits;
    return out;
}

void LimbSelect(Limb* r, const Limb* a, int n, Limb mask)
{
    rows::Select(r, a, n, mask);
}

}  // namespace qavlin
