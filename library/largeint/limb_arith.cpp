#include "largeint/limb_arith.h"

namespace qavlin {

namespace {

inline Limb Low(LimbProduct p) { return static_cast<Limb>(p); }
inline Limb High(LimbProduct p) { return static_cast<Limb>(p >> kLimbBits); }

}  // namespace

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
    return n == 0 ? 0 : n * kLimbBits - LimbLeadingZeros(a[n - 1]);
}

Limb LimbAddN(Limb* r, const Limb* a, const Limb* b, int n)
{
    Limb carry = 0;
    for (int i = 0; i < n; ++i) {
        const Limb y = b[i];
        Limb s = a[i] + carry;
        carry = static_cast<Limb>(s < carry);
        s += y;
        carry += static_cast<Limb>(s < y);
        r[i] = s;
    }
    return carry;
}

Limb LimbAdd(Limb* r, const Limb* a, int na, const Limb* b, int nb)
{
    Limb carry = LimbAddN(r, a, b, nb);
    for (int i = nb; i < na; ++i) {
        const Limb s = a[i] + carry;
        carry = static_cast<Limb>(s < carry);
        r[i] = s;
    }
    return carry;
}

Limb LimbSubN(Limb* r, const Limb* a, const Limb* b, int n)
{
    Limb borrow = 0;
    for (int i = 0; i < n; ++i) {
        const Limb x = a[i];
        const Limb y = b[i] + borrow;
        borrow = static_cast<Limb>(y < borrow);
        borrow += static_cast<Limb>(x < y);
        r[i] = x - y;
    }
    return borrow;
}

Limb LimbSub(Limb* r, const Limb* a, int na, const Limb* b, int nb)
{
    Limb borrow = LimbSubN(r, a, b, nb);
    for (int i = nb; i < na; ++i) {
        const Limb x = a[i];
        r[i] = x - borrow;
        borrow = static_cast<Limb>(x < borrow);
    }
    return borrow;
}

Limb LimbMul1(Limb* r, const Limb* a, int n, Limb b)
{
    Limb carry = 0;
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
    Limb carry = 0;
    for (int i = 0; i < n; ++i) {
        const LimbProduct p = static_cast<LimbProduct>(a[i]) * b + carry;
        const Limb low = Low(p);
        const Limb x = r[i];
        carry = High(p) + static_cast<Limb>(x < low);
        r[i] = x - low;
    }
    return carry;
}

void LimbMul(Limb* r, const Limb* a, int na, const Limb* b, int nb)
{
    r[na] = LimbMul1(r, a, na, b[0]);
    for (int j = 1; j < nb; ++j) r[na + j] = LimbAddMul1(r + j, a, na, b[j]);
}

void LimbSquare(Limb* r, const Limb* a, int n)
{
    // The cross products a[i] * a[j], i < j, once; doubled; then the squares.
    for (int k = 0; k < 2 * n; ++k) r[k] = 0;
    for (int i = 0; i + 1 < n; ++i) r[n + i] = LimbAddMul1(r + 2 * i + 1, a + i + 1, n - i - 1, a[i]);
    if (n > 1) r[2 * n - 1] = LimbShiftLeft(r + 1, r + 1, 2 * n - 2, 1);
    Limb carry = 0;
    for (int i = 0; i < n; ++i) {
        const LimbProduct sq = static_cast<LimbProduct>(a[i]) * a[i];
        LimbProduct t = static_cast<LimbProduct>(r[2 * i]) + Low(sq) + carry;
        r[2 * i] = Low(t);
        t = static_cast<LimbProduct>(r[2 * i + 1]) + High(sq) + High(t);
        r[2 * i + 1] = Low(t);
        carry = High(t);
    }
}

Limb LimbShiftLeft(Limb* r, const Limb* a, int n, int bits)
{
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
    for (int i = 0; i < n; ++i) r[i] = (r[i] & ~mask) | (a[i] & mask);
}

}  // namespace qavlin
