#pragma once
// Routines on arrays of limbs (limb.h), the layer every other arithmetic
// file is written over. An operand is a pointer and a limb count; results
// go to caller arrays of the stated size. Unless a routine says otherwise,
// the output may be the same array as an input but must not overlap it
// partly. None of these routines branches on the values of the limbs (only
// on the counts), so they serve the constant-time exponentiation as well.
#include "largeint/limb.h"

namespace qavlin {

// The count without the zero limbs at the top (0 for zero). Branches on the
// values: not for secrets.
int LimbStrip(const Limb* a, int n);
// -1, 0, 1 for a < b, a == b, a > b, both n limbs. Branches on the values.
int LimbCompare(const Limb* a, const Limb* b, int n);
// Number of leading zero bits of a nonzero limb.
int LimbLeadingZeros(Limb x);
// Number of bits of the value (0 for zero). Branches on the values.
int LimbBitLength(const Limb* a, int n);

// r = a + b, all n limbs; returns the carry out (0 or 1).
Limb LimbAddN(Limb* r, const Limb* a, const Limb* b, int n);
// r = a + b for na >= nb (r has na limbs); returns the carry out.
Limb LimbAdd(Limb* r, const Limb* a, int na, const Limb* b, int nb);
// r = a - b, all n limbs; returns the borrow out (0 or 1).
Limb LimbSubN(Limb* r, const Limb* a, const Limb* b, int n);
// r = a - b for na >= nb (r has na limbs); returns the borrow out.
Limb LimbSub(Limb* r, const Limb* a, int na, const Limb* b, int nb);

// r = a * b + add (n limbs); returns the limb carried out.
Limb LimbMul1(Limb* r, const Limb* a, int n, Limb b, Limb add = 0);
// r += a * b (n limbs); returns the limb carried out.
Limb LimbAddMul1(Limb* r, const Limb* a, int n, Limb b);
// r -= a * b (n limbs); returns the limb borrowed out.
Limb LimbSubMul1(Limb* r, const Limb* a, int n, Limb b);
// r = a * b (na + nb limbs), na, nb >= 1; r overlaps neither input.
void LimbMul(Limb* r, const Limb* a, int na, const Limb* b, int nb);
// r = a * a (2n limbs), n >= 1; r does not overlap a.
void LimbSquare(Limb* r, const Limb* a, int n);

// r = a << bits, 0 < bits < kLimbBits (n limbs); returns the bits shifted
// out, in the low end of a limb.
Limb LimbShiftLeft(Limb* r, const Limb* a, int n, int bits);
// r = a >> bits, 0 < bits < kLimbBits (n limbs); returns the bits shifted
// out, in the high end of a limb.
Limb LimbShiftRight(Limb* r, const Limb* a, int n, int bits);

// Long division (Knuth, TAOCP vol. 2, 4.3.1, Algorithm D): q = a / d and
// r = a mod d for na >= nd >= 1 and a nonzero top limb of d. q receives
// na - nd + 1 limbs (null: not wanted), r receives nd limbs; na is at most
// kMaxLimbs. The inputs are
// not changed; q and r overlap neither input nor each other. Branches on
// the values.
void LimbDivide(Limb* q, Limb* r, const Limb* a, int na, const Limb* d, int nd);
// r = a mod d (nd limbs, top zeros kept) for any na >= 0: a itself when it
// has fewer limbs than d, else LimbDivide's remainder. The same conditions
// on d, and r overlaps neither input.
void LimbRemainder(Limb* r, const Limb* a, int na, const Limb* d, int nd);

// Every limb of r[0 .. n) set to a[i] where mask is all ones, kept where it
// is zero: a selection without a branch.
void LimbSelect(Limb* r, const Limb* a, int n, Limb mask);

}  // namespace qavlin
