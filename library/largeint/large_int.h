#pragma once
// CLargeInt: the signed base-10000 multi-precision integer of the library
// with its decimal text. Sums, differences, products, quotients and
// remainders are computed on limbs (large_int_limbs.h, large_int_divide.h).
//
// Behaviour chosen for cases the arithmetic does not define itself. Every
// case is defined, never crashes, never loops without end, and never reads
// or writes outside the 410 digits or the 2000-byte text buffer:
//
// * The most negative int (-2147483648) is built exactly: sign -1, length 3,
//   digits 3648, 4748, 21.
// * Text constructor (also text assignment and every text operand): an
//   optional single leading '-' makes the value negative ("-0" is the normal
//   zero); then the decimal digits are read up to the first character that
//   is not '0'..'9' (or the end); whatever follows is ignored. A text with no
//   digits ("", "-", "abc", " 12") is zero; a null pointer is zero. Leading
//   zeros never count against the capacity. A text whose value is 10^1640 or
//   more gets the marker kProductOverflowMarker (-3) with the text's sign and
//   all digits 0.
// * Division and remainder truncate toward zero, as C++ does for int:
//   x / y = sign(x) sign(y) (|x| div |y|), x % y = sign(x) (|x| mod |y|), so
//   x == (x / y) * y + x % y and |x % y| < |y|. For non-negative operands this
//   is the plain definition of quotient and remainder.
// * Division or remainder by zero: x / 0 is 0 and x % 0 is x (the identity
//   above still holds). TryDivideViaFixed / TryRemainderViaFixed
//   (large_int_divide.h) report it as a failure.
// * Operations on a value carrying an error marker (length -2 or -3):
//   - + - * / % (every form, the compound assignments too) give a value that
//     carries a marker again, never a normal number: the marker of the left
//     operand if it has one, otherwise that of the right operand; all digits
//     0. Its sign is that operand's sign, reversed when it is the right
//     operand of '-', and multiplied by the other operand's sign (when that
//     is not zero) for '*' and '/'.
//   - Comparisons treat a marked value as lying beyond every representable
//     value in the direction of its sign (+infinity or -infinity). '==' is 1
//     only for equal sign, equal length field and equal digits, so two
//     marked values are equal exactly when sign and marker agree; '<' and
//     '>' between two marked values of the same sign are 0.
//   - ToInt gives 0 (the digits are 0); GetLength gives the marker.
//   - Format / GetText write "ERR-2" or "ERR-3" (no sign), which the text
//     constructor reads back as zero.
//   - Copy and assignment keep sign and marker.
//   - PowMod (pow_mod.h) of a marked operand returns a marked value and
//     TryPowMod reports failure.
//
// Cost of passing by value: the 2000-byte text buffer is allocated only when
// a text is first asked for (GetText), so constructing, copying and returning
// a CLargeInt allocates nothing. Copies and assignments never copy or share
// the buffer; a pointer from GetText stays valid until the next GetText on
// the same object or its destruction.

#include <cstddef>
#include <cstdint>

constexpr int kLargeIntBase = 10000;
constexpr int kLargeIntMaxDigits = 410;
// Decimal digits that fit: values below 10^1640.
constexpr int kLargeIntMaxDecimalDigits = 4 * kLargeIntMaxDigits;
constexpr int kLargeIntTextSize = 2000;
// Longest text Format writes: '-' and 1640 digits, plus the terminating zero.
constexpr int kLargeIntFormatSize = kLargeIntMaxDecimalDigits + 2;

constexpr int kSumOverflowMarker = -2;
constexpr int kProductOverflowMarker = -3;

class CLargeInt {
public:
    CLargeInt();
    CLargeInt(int nValue);             // NOLINT(google-explicit-constructor)
    CLargeInt(const char* pszText);    // NOLINT(google-explicit-constructor)
    CLargeInt(const CLargeInt& other);
    virtual ~CLargeInt();

    // Sign, length and digits are copied; the target's text buffer stays.
    CLargeInt& operator=(const CLargeInt& other);
    CLargeInt& operator=(int nValue);
    CLargeInt& operator=(const char* pszText);

    // Each stores the result in the target and returns a copy of it.
    CLargeInt operator+=(CLargeInt y);
    CLargeInt operator+=(int y);
    CLargeInt operator-=(CLargeInt y);
    CLargeInt operator-=(int y);
    CLargeInt operator*=(CLargeInt y);
    CLargeInt operator*=(int y);
    CLargeInt operator/=(CLargeInt y);
    CLargeInt operator/=(int y);

    // digit 1 * 10000 + digit 0: the low eight decimal digits of |value|.
    int ToInt() const;
    // Number of base-10000 digits in use, or the marker -2 / -3.
    int GetLength() const { return m_nLength; }
    // -1, 0 or +1 (a marked value keeps the sign it was computed with).
    int GetSign() const { return m_nSign; }
    // Base-10000 digit i (least significant first); 0 outside 0..409.
    int GetDigit(int i) const;
    // True when the length field carries an error marker (-2 or -3).
    bool HasErrorMarker() const { return m_nLength < 0; }

    // Writes the decimal text with its terminating zero into
    // pszDest, which must hold kLargeIntFormatSize (1642) bytes; a marked
    // value writes "ERR-2" or "ERR-3". A null pointer writes nothing.
    void Format(char* pszDest) const;
    // Format into the object's own 2000-byte buffer (allocated on the first
    // call) and return it.
    const char* GetText() const;

    // Magnitude comparison (both values must be unmarked).
    static int CompareMagnitude(const CLargeInt& x, const CLargeInt& y);

    // The arithmetic used by the operators below.
    static CLargeInt Add(const CLargeInt& x, const CLargeInt& y);
    static CLargeInt Subtract(const CLargeInt& x, const CLargeInt& y);
    static CLargeInt Multiply(const CLargeInt& x, const CLargeInt& y);
    static bool Equal(const CLargeInt& x, const CLargeInt& y);
    static bool Less(const CLargeInt& x, const CLargeInt& y);

    // Building blocks for the conversion to and from limbs: the raw digit
    // array (410 words) and a value set from base-10000 digits.
    const std::int32_t* Digits() const { return m_nDigit; }
    // Builds sign * (digits[0] + digits[1] * 10000 + ...) from nCount digits
    // of 0..9999 (more than 410 significant digits: marker -3).
    static CLargeInt FromBase10000(int nSign, const std::uint32_t* digits, int nCount);
    // A value carrying the given marker (-2 or -3) with the given sign.
    static CLargeInt Marked(int nSign, int nMarker);

private:
    void SetZero();
    void ReadText(const char* pszText);
    void StripTop();

    std::int32_t m_nSign;
    std::int32_t m_nLength;
    std::int32_t m_nDigit[kLargeIntMaxDigits];
    mutable char* m_pszText;
};

// Arithmetic: every operator form. Operands by value.
CLargeInt operator+(CLargeInt x, CLargeInt y);
CLargeInt operator+(CLargeInt x, int y);
CLargeInt operator+(CLargeInt x, const char* y);
CLargeInt operator+(int x, CLargeInt y);
CLargeInt operator+(const char* x, CLargeInt y);

CLargeInt operator-(CLargeInt x, CLargeInt y);
CLargeInt operator-(CLargeInt x, int y);
CLargeInt operator-(CLargeInt x, const char* y);
CLargeInt operator-(int x, CLargeInt y);
CLargeInt operator-(const char* x, CLargeInt y);

CLargeInt operator*(CLargeInt x, CLargeInt y);
CLargeInt operator*(CLargeInt x, int y);
CLargeInt operator*(CLargeInt x, const char* y);
CLargeInt operator*(int x, CLargeInt y);
CLargeInt operator*(const char* x, CLargeInt y);

CLargeInt operator/(CLargeInt x, CLargeInt y);
CLargeInt operator/(CLargeInt x, int y);
CLargeInt operator/(CLargeInt x, const char* y);
CLargeInt operator/(int x, CLargeInt y);
CLargeInt operator/(const char* x, CLargeInt y);

CLargeInt operator%(CLargeInt x, CLargeInt y);
CLargeInt operator%(CLargeInt x, int y);
CLargeInt operator%(CLargeInt x, const char* y);
CLargeInt operator%(int x, CLargeInt y);
CLargeInt operator%(const char* x, CLargeInt y);

// Comparisons (1 or 0). Int or text on the left: ==, != as with x on the
// left; a < x is x > a, a >= x is x <= a, a > x is x < a, a <= x is x >= a.
bool operator==(CLargeInt x, CLargeInt y);
bool operator==(CLargeInt x, int y);
bool operator==(CLargeInt x, const char* y);
bool operator==(int x, CLargeInt y);
bool operator==(const char* x, CLargeInt y);

bool operator!=(CLargeInt x, CLargeInt y);
bool operator!=(CLargeInt x, int y);
bool operator!=(CLargeInt x, const char* y);
bool operator!=(int x, CLargeInt y);
bool operator!=(const char* x, CLargeInt y);

bool operator<(CLargeInt x, CLargeInt y);
bool operator<(CLargeInt x, int y);
bool operator<(CLargeInt x, const char* y);
bool operator<(int x, CLargeInt y);
bool operator<(const char* x, CLargeInt y);

bool operator>(CLargeInt x, CLargeInt y);
bool operator>(CLargeInt x, int y);
bool operator>(CLargeInt x, const char* y);
bool operator>(int x, CLargeInt y);
bool operator>(const char* x, CLargeInt y);

bool operator<=(CLargeInt x, CLargeInt y);
bool operator<=(CLargeInt x, int y);
bool operator<=(CLargeInt x, const char* y);
bool operator<=(int x, CLargeInt y);
bool operator<=(const char* x, CLargeInt y);

bool operator>=(CLargeInt x, CLargeInt y);
bool operator>=(CLargeInt x, int y);
bool operator>=(CLargeInt x, const char* y);
bool operator>=(int x, CLargeInt y);
bool operator>=(const char* x, CLargeInt y);
