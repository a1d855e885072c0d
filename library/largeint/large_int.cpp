// CLargeInt construction, arithmetic and comparison. The
// decimal text is in large_int_text.cpp, division and remainder in
// large_int_divide.cpp; sums, differences and products are computed on limbs.
#include "largeint/large_int.h"

#include <algorithm>
#include <cstring>

#include "common/secure_zero.h"
#include "largeint/large_int_divide.h"
#include "largeint/large_int_limbs.h"
#include "largeint/limb_arith.h"

namespace {

// The length to use as a loop bound: a marker counts as no digits.
inline int UsedLength(int nLength) { return nLength > 0 ? nLength : 0; }

// Marked results go through this: a sign of 0 would read as the value zero in Add, Multiply and
// Less, so a marker built from a zero sign gets +1.
inline int SignOrOne(int nSign) { return nSign != 0 ? nSign : 1; }

}  // namespace

// ---------------------------------------------------------------------------
// Construction and assignment

CLargeInt::CLargeInt() : m_nSign(0), m_nLength(0), m_nDigit{}, m_pszText(nullptr) {}

CLargeInt::CLargeInt(int nValue) : CLargeInt()
{
    // Zero keeps sign 0 and length 0, the same form StripTop gives to a value that strips to
    // nothing.
    if (nValue == 0) return;
    m_nSign = nValue > 0 ? 1 : -1;
    // The magnitude in 64 bits: the most negative int has no 32-bit form.
    std::int64_t nMagnitude = nValue;
    if (nMagnitude < 0) nMagnitude = -nMagnitude;
    // Splits the magnitude into base-10000 digits, least significant first. Example -2147483648:
    // magnitude 2147483648 gives digit 2 = 21, digit 1 = 47483648 / 10000 = 4748, digit 0 = 3648,
    // length 3. An int's magnitude is below 10^12, so three digits are enough.
    if (nMagnitude >= 100000000) {
        m_nDigit[2] = static_cast<std::int32_t>(nMagnitude / 100000000);
        m_nDigit[1] = static_cast<std::int32_t>((nMagnitude % 100000000) / 10000);
        m_nDigit[0] = static_cast<std::int32_t>(nMagnitude % 10000);
        m_nLength = 3;
    } else if (nMagnitude >= 10000) {
        m_nDigit[1] = static_cast<std::int32_t>(nMagnitude / 10000);
        m_nDigit[0] = static_cast<std::int32_t>(nMagnitude % 10000);
        m_nLength = 2;
    } else {
        m_nDigit[0] = static_cast<std::int32_t>(nMagnitude);
        m_nLength = 1;
    }
}

// ReadText starts from the zero value that the delegated constructor sets.
CLargeInt::CLargeInt(const char* pszText) : CLargeInt() { ReadText(pszText); }

CLargeInt::CLargeInt(const CLargeInt& other)
    : m_nSign(other.m_nSign), m_nLength(other.m_nLength), m_pszText(nullptr)
{
    // The source's slots beyond its length are zero (a marked value has all
    // digits zero), so copying the whole array keeps the invariant.
    std::memcpy(m_nDigit, other.m_nDigit, sizeof m_nDigit);
}

CLargeInt::~CLargeInt()
{
    // The value may be a private exponent or a shared secret: neither its
    // digits nor its text outlive the object. The digits beyond the length
    // are zero already.
    if (m_nLength > 0) qavlin::SecureZero(m_nDigit, sizeof(std::int32_t) * static_cast<std::size_t>(m_nLength));
    if (m_pszText != nullptr) {
        qavlin::SecureZero(m_pszText, kLargeIntTextSize);
        delete[] m_pszText;
    }
}

CLargeInt& CLargeInt::operator=(const CLargeInt& other)
{
    // Self-assignment is skipped: memcpy with the same source and destination is undefined by the
    // standard.
    if (this != &other) {
        // Slots beyond both lengths are zero on both sides; copying up to the
        // longer length also clears what remains of this value's digits.
        const int used = std::max(std::max(m_nLength, other.m_nLength), 0);
        m_nSign = other.m_nSign;
        m_nLength = other.m_nLength;
        // Example: this value holds 5 digits and other holds 2, so used is 5 and other's zero
        // slots 2..4 overwrite the old digits. If other is marked (-3) and this has 4 digits, 4
        // zeros are copied.
        std::memcpy(m_nDigit, other.m_nDigit, sizeof(std::int32_t) * static_cast<std::size_t>(used));
    }
    return *this;
}

// Builds a temporary and copy-assigns it, so this object's text buffer stays and the temporary's
// destructor wipes its digits.
CLargeInt& CLargeInt::operator=(int nValue) { return *this = CLargeInt(nValue); }

CLargeInt& CLargeInt::operator=(const char* pszText) { return *this = CLargeInt(pszText); }

void CLargeInt::SetZero()
{
    m_nSign = 0;
    m_nLength = 0;
    // Clears all 410 slots, not only the used ones, so the value meets the rule that slots beyond
    // the length are zero.
    std::memset(m_nDigit, 0, sizeof m_nDigit);
}

// Drops zero top digits so the length counts only significant digits; CompareMagnitude depends on
// this to rank by length first. Example: length 3 with digits 7, 0, 0 becomes length 1, and length
// 0 also resets the sign to 0.
void CLargeInt::StripTop()
{
    int n = m_nLength;
    while (n > 0 && m_nDigit[n - 1] == 0) --n;
    m_nLength = n;
    if (n == 0) m_nSign = 0;
}

// Any marker other than kSumOverflowMarker becomes kProductOverflowMarker, so Marked stores only
// -2 or -3. The digits stay zero from the default constructor.
CLargeInt CLargeInt::Marked(int nSign, int nMarker)
{
    CLargeInt r;
    r.m_nSign = SignOrOne(nSign);
    r.m_nLength = nMarker == kSumOverflowMarker ? kSumOverflowMarker : kProductOverflowMarker;
    return r;
}

// Top zero words are dropped before the capacity test, so leading zeros never cause a marker.
// Digits are then reduced modulo 10000 and the top is stripped again: the words {5, 10000} keep n
// = 2, become 5, 0, and end with length 1.
CLargeInt CLargeInt::FromBase10000(int nSign, const std::uint32_t* digits, int nCount)
{
    CLargeInt r;
    int n = nCount;
    while (n > 0 && digits[n - 1] == 0) --n;
    // An all-zero input gives the normal zero with sign 0, whatever nSign is.
    if (n == 0) return r;
    if (n > kLargeIntMaxDigits) return Marked(nSign, kProductOverflowMarker);
    for (int i = 0; i < n; ++i) r.m_nDigit[i] = static_cast<std::int32_t>(digits[i] % 10000);
    r.m_nLength = n;
    r.m_nSign = SignOrOne(nSign);
    r.StripTop();
    return r;
}

// The sign and all higher digits are ignored. Digits of at most 9999 keep the sum at or below
// 99999999, inside int, and a marked value gives 0 because its digits are zero.
int CLargeInt::ToInt() const { return m_nDigit[1] * 10000 + m_nDigit[0]; }

int CLargeInt::GetDigit(int i) const
{
    // Any out-of-range index, including a negative one, reads as 0 and never touches the array.
    return i >= 0 && i < kLargeIntMaxDigits ? m_nDigit[i] : 0;
}

// ---------------------------------------------------------------------------
// Comparison of magnitudes

int CLargeInt::CompareMagnitude(const CLargeInt& x, const CLargeInt& y)
{
    // UsedLength maps a marker to 0 digits, so marked values compare as zero here. The longer
    // value wins first, and then digits decide from the top down: {1234, 5} against {9999, 4} has
    // equal lengths, and digit 1 gives 5 > 4, so the result is 1.
    const int lenA = UsedLength(x.m_nLength);
    const int lenB = UsedLength(y.m_nLength);
    if (lenA > lenB) return 1;
    if (lenA < lenB) return -1;
    for (int i = lenA - 1; i >= 0; --i) {
        if (x.m_nDigit[i] != y.m_nDigit[i]) return x.m_nDigit[i] > y.m_nDigit[i] ? 1 : -1;
    }
    return 0;
}

namespace {

// Limb images of the two operands' magnitudes and room for a result; the
// values may be secrets, so the used limbs are wiped when it goes.
struct SOperands {
    // x and y hold the operands' magnitudes. r is twice as wide because a product needs up to nx +
    // ny limbs.
    qavlin::Limb x[qavlin::kMaxLimbs];
    qavlin::Limb y[qavlin::kMaxLimbs];
    qavlin::Limb r[2 * qavlin::kMaxLimbs];
    int nx;
    int ny;
    // Only the first nr limbs of r are wiped, so each operation sets nr to the number of result
    // limbs it writes. It starts at 0 for paths that write none.
    int nr = 0;

    SOperands(const CLargeInt& a, const CLargeInt& b)
        : nx(qavlin::MagnitudeToLimbs(x, a)), ny(qavlin::MagnitudeToLimbs(y, b))
    {
    }
    ~SOperands()
    {
        qavlin::SecureZero(x, sizeof(qavlin::Limb) * static_cast<std::size_t>(nx));
        qavlin::SecureZero(y, sizeof(qavlin::Limb) * static_cast<std::size_t>(ny));
        qavlin::SecureZero(r, sizeof(qavlin::Limb) * static_cast<std::size_t>(nr));
    }
    // Copying is disabled so the wipe runs for one object only and the arrays are not duplicated.
    SOperands(const SOperands&) = delete;
    SOperands& operator=(const SOperands&) = delete;
};

}  // namespace

// ---------------------------------------------------------------------------
// Addition, subtraction, multiplication

CLargeInt CLargeInt::Add(const CLargeInt& x, const CLargeInt& y)
{
    // A marker on either side is passed on with that operand's sign, and the left one takes
    // precedence. Subtract arrives here with the right operand's sign already flipped.
    if (x.HasErrorMarker()) return Marked(x.m_nSign, x.m_nLength);
    if (y.HasErrorMarker()) return Marked(y.m_nSign, y.m_nLength);
    // Zero has sign 0, so the other operand is returned as it is.
    if (x.m_nSign == 0) return y;
    if (y.m_nSign == 0) return x;
    SOperands op(x, y);
    if (x.m_nSign == y.m_nSign) {
        // With equal signs the magnitudes are added and the common sign is kept. The longer limb
        // array goes first, and the top limb receives LimbAdd's return value, so r holds nBig + 1
        // limbs.
        const bool xLonger = op.nx >= op.ny;
        const qavlin::Limb* big = xLonger ? op.x : op.y;
        const qavlin::Limb* small = xLonger ? op.y : op.x;
        const int nBig = xLonger ? op.nx : op.ny;
        op.nr = nBig + 1;
        op.r[nBig] = qavlin::LimbAdd(op.r, big, nBig, small, xLonger ? op.ny : op.nx);
        return qavlin::LargeIntFromLimbs(x.m_nSign, op.r, op.nr, kSumOverflowMarker);
    }
    // With opposite signs the smaller magnitude is subtracted from the larger, and the result
    // takes the larger one's sign. Example 3 + (-5): c = -1, r = 5 - 3 = 2, y's sign gives -2.
    // Equal magnitudes give the normal zero.
    const int c = CompareMagnitude(x, y);
    if (c == 0) return CLargeInt();
    op.nr = c > 0 ? op.nx : op.ny;
    if (c > 0) {
        qavlin::LimbSub(op.r, op.x, op.nx, op.y, op.ny);
    } else {
        qavlin::LimbSub(op.r, op.y, op.ny, op.x, op.nx);
    }
    // No marker is passed on this path: the difference is below the larger magnitude, so it fits
    // whenever the operands fit.
    return qavlin::LargeIntFromLimbs(c > 0 ? x.m_nSign : y.m_nSign, op.r, op.nr);
}

CLargeInt CLargeInt::Subtract(const CLargeInt& x, const CLargeInt& y)
{
    // x - y is x + (-y); negating a marked value flips the marker's sign.
    CLargeInt negated(y);
    // Only the sign changes. A zero y keeps sign 0, because -0 is 0.
    negated.m_nSign = -y.m_nSign;
    return Add(x, negated);
}

CLargeInt CLargeInt::Multiply(const CLargeInt& x, const CLargeInt& y)
{
    // A marked operand's sign is multiplied by the other operand's sign unless that sign is zero.
    // Example: marked -1 times -7 gives marked +1, and times 0 it stays -1.
    if (x.HasErrorMarker()) return Marked(x.m_nSign * SignOrOne(y.m_nSign), x.m_nLength);
    if (y.HasErrorMarker()) return Marked(y.m_nSign * SignOrOne(x.m_nSign), y.m_nLength);
    if (x.m_nSign == 0 || y.m_nSign == 0) return CLargeInt();
    const int nSign = x.m_nSign * y.m_nSign;
    // A product of more than 411 digits' room cannot fit: marked at once.
    if (x.m_nLength + y.m_nLength > kLargeIntMaxDigits + 1) return Marked(nSign, kProductOverflowMarker);
    SOperands op(x, y);
    // nx + ny is the most limbs a product of these lengths can have, and r has room for that many.
    op.nr = op.nx + op.ny;
    qavlin::LimbMul(op.r, op.x, op.nx, op.y, op.ny);
    return qavlin::LargeIntFromLimbs(nSign, op.r, op.nr, kProductOverflowMarker);
}

// ---------------------------------------------------------------------------
// Comparison

bool CLargeInt::Equal(const CLargeInt& x, const CLargeInt& y)
{
    // Sign and length are compared before the digits. A marked value therefore never equals a
    // normal one, and two marked values are equal exactly when sign and marker agree, since
    // CompareMagnitude sees both as empty.
    if (x.m_nSign != y.m_nSign || x.m_nLength != y.m_nLength) return false;
    return CompareMagnitude(x, y) == 0;
}

bool CLargeInt::Less(const CLargeInt& x, const CLargeInt& y)
{
    // Different signs decide on their own in the order -1 < 0 < 1, so -5 < 3 is true without
    // reading digits. Two zeros give false.
    if (x.m_nSign != y.m_nSign) return x.m_nSign < y.m_nSign;
    if (x.m_nSign == 0) return false;
    // Equal nonzero signs. A marked value lies beyond every normal value in
    // the direction of its sign; two marked values are not ordered.
    const bool mx = x.HasErrorMarker();
    const bool my = y.HasErrorMarker();
    int c;
    if (mx || my) {
        if (mx && my) return false;
        // With exactly one marked side, that side counts as the larger magnitude.
        c = mx ? 1 : -1;
    } else {
        c = CompareMagnitude(x, y);
    }
    // For negative values a larger magnitude is the smaller value, so the test is reversed: x = -7
    // and y = -3 give c = 1, and the result is true.
    return x.m_nSign > 0 ? c < 0 : c > 0;
}

// ---------------------------------------------------------------------------
// Compound assignment

CLargeInt CLargeInt::operator+=(CLargeInt y) { *this = Add(*this, y); return *this; }
// The int operand is built by the int constructor, which is exact even for the most negative int.
CLargeInt CLargeInt::operator+=(int y) { *this = Add(*this, CLargeInt(y)); return *this; }
CLargeInt CLargeInt::operator-=(CLargeInt y) { *this = Subtract(*this, y); return *this; }
CLargeInt CLargeInt::operator-=(int y) { *this = Subtract(*this, CLargeInt(y)); return *this; }
CLargeInt CLargeInt::operator*=(CLargeInt y) { *this = Multiply(*this, y); return *this; }
CLargeInt CLargeInt::operator*=(int y) { *this = Multiply(*this, CLargeInt(y)); return *this; }
CLargeInt CLargeInt::operator/=(CLargeInt y) { *this = qavlin::DivideViaFixed(*this, y); return *this; }
CLargeInt CLargeInt::operator/=(int y) { *this = qavlin::DivideViaFixed(*this, CLargeInt(y)); return *this; }

// ---------------------------------------------------------------------------
// Operator forms

CLargeInt operator+(CLargeInt x, CLargeInt y) { return CLargeInt::Add(x, y); }
// A text operand is parsed again on every call by the text constructor, so a text that is not a
// number acts as zero.
CLargeInt operator+(CLargeInt x, int y) { return CLargeInt::Add(x, CLargeInt(y)); }
CLargeInt operator+(CLargeInt x, const char* y) { return CLargeInt::Add(x, CLargeInt(y)); }
CLargeInt operator+(int x, CLargeInt y) { return CLargeInt::Add(CLargeInt(x), y); }
CLargeInt operator+(const char* x, CLargeInt y) { return CLargeInt::Add(CLargeInt(x), y); }

CLargeInt operator-(CLargeInt x, CLargeInt y) { return CLargeInt::Subtract(x, y); }
CLargeInt operator-(CLargeInt x, int y) { return CLargeInt::Subtract(x, CLargeInt(y)); }
CLargeInt operator-(CLargeInt x, const char* y) { return CLargeInt::Subtract(x, CLargeInt(y)); }
CLargeInt operator-(int x, CLargeInt y) { return CLargeInt::Subtract(CLargeInt(x), y); }
CLargeInt operator-(const char* x, CLargeInt y) { return CLargeInt::Subtract(CLargeInt(x), y); }

CLargeInt operator*(CLargeInt x, CLargeInt y) { return CLargeInt::Multiply(x, y); }
CLargeInt operator*(CLargeInt x, int y) { return CLargeInt::Multiply(x, CLargeInt(y)); }
CLargeInt operator*(CLargeInt x, const char* y) { return CLargeInt::Multiply(x, CLargeInt(y)); }
CLargeInt operator*(int x, CLargeInt y) { return CLargeInt::Multiply(CLargeInt(x), y); }
CLargeInt operator*(const char* x, CLargeInt y) { return CLargeInt::Multiply(CLargeInt(x), y); }

CLargeInt operator/(CLargeInt x, CLargeInt y) { return qavlin::DivideViaFixed(x, y); }
CLargeInt operator/(CLargeInt x, int y) { return qavlin::DivideViaFixed(x, CLargeInt(y)); }
CLargeInt operator/(CLargeInt x, const char* y) { return qavlin::DivideViaFixed(x, CLargeInt(y)); }
CLargeInt operator/(int x, CLargeInt y) { return qavlin::DivideViaFixed(CLargeInt(x), y); }
CLargeInt operator/(const char* x, CLargeInt y) { return qavlin::DivideViaFixed(CLargeInt(x), y); }

CLargeInt operator%(CLargeInt x, CLargeInt y) { return qavlin::RemainderViaFixed(x, y); }
CLargeInt operator%(CLargeInt x, int y) { return qavlin::RemainderViaFixed(x, CLargeInt(y)); }
CLargeInt operator%(CLargeInt x, const char* y) { return qavlin::RemainderViaFixed(x, CLargeInt(y)); }
CLargeInt operator%(int x, CLargeInt y) { return qavlin::RemainderViaFixed(CLargeInt(x), y); }
CLargeInt operator%(const char* x, CLargeInt y) { return qavlin::RemainderViaFixed(CLargeInt(x), y); }

bool operator==(CLargeInt x, CLargeInt y) { return CLargeInt::Equal(x, y); }
bool operator==(CLargeInt x, int y) { return CLargeInt::Equal(x, CLargeInt(y)); }
bool operator==(CLargeInt x, const char* y) { return CLargeInt::Equal(x, CLargeInt(y)); }
// The operands are swapped, which changes nothing because Equal compares sign, length and digits
// the same way in either order.
bool operator==(int x, CLargeInt y) { return CLargeInt::Equal(y, CLargeInt(x)); }
bool operator==(const char* x, CLargeInt y) { return CLargeInt::Equal(y, CLargeInt(x)); }

bool operator!=(CLargeInt x, CLargeInt y) { return !(x == y); }
bool operator!=(CLargeInt x, int y) { return !(x == y); }
bool operator!=(CLargeInt x, const char* y) { return !(x == y); }
bool operator!=(int x, CLargeInt y) { return !(x == y); }
bool operator!=(const char* x, CLargeInt y) { return !(x == y); }

bool operator<(CLargeInt x, CLargeInt y) { return CLargeInt::Less(x, y); }
bool operator<(CLargeInt x, int y) { return CLargeInt::Less(x, CLargeInt(y)); }
bool operator<(CLargeInt x, const char* y) { return CLargeInt::Less(x, CLargeInt(y)); }
// The mirrored operator is reused: 5 < y becomes y > 5, which calls Less(CLargeInt(5), y).
bool operator<(int x, CLargeInt y) { return y > x; }
bool operator<(const char* x, CLargeInt y) { return y > x; }

bool operator>(CLargeInt x, CLargeInt y) { return CLargeInt::Less(y, x); }
bool operator>(CLargeInt x, int y) { return CLargeInt::Less(CLargeInt(y), x); }
bool operator>(CLargeInt x, const char* y) { return CLargeInt::Less(CLargeInt(y), x); }
bool operator>(int x, CLargeInt y) { return y < x; }
bool operator>(const char* x, CLargeInt y) { return y < x; }

// <= is the negation of >. Between two marked values of the same sign, where Less is false both
// ways, x <= y and x >= y are both true.
bool operator<=(CLargeInt x, CLargeInt y) { return !(x > y); }
bool operator<=(CLargeInt x, int y) { return !(x > y); }
bool operator<=(CLargeInt x, const char* y) { return !(x > y); }
bool operator<=(int x, CLargeInt y) { return y >= x; }
bool operator<=(const char* x, CLargeInt y) { return y >= x; }

bool operator>=(CLargeInt x, CLargeInt y) { return !(x < y); }
bool operator>=(CLargeInt x, int y) { return !(x < y); }
bool operator>=(CLargeInt x, const char* y) { return !(x < y); }
bool operator>=(int x, CLargeInt y) { return y <= x; }
bool operator>=(const char* x, CLargeInt y) { return y <= x; }
