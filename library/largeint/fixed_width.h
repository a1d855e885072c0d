#pragma once
// The fixed-width base-65536 engine: free functions on caller-provided
// arrays of kFixedDigits (512) words, least significant digit first, that
// compute quotients, remainders and modular powers, with no state and no
// heap. They compute on limbs like everything else; CLargeInt and PowMod
// work on limbs directly, so nothing on the path of the C interface calls
// them: they serve callers that hold numbers in this word form.
//
// Range. Values are below 2^8192, the width of an array. Every function is
// defined for every input and never reads or writes outside the 512 words
// of its arrays (nor the text it is given, read up to its terminating zero):
// * Each word is read modulo 65536 (upper 16 bits ignored); every word a
//   function writes holds 0..65535.
// * The functions that can leave that range return bool: true when the
//   result is exact, false when it is not (what the array then holds is
//   stated per function). A caller that must not go on with a wrong value
//   tests it.
// * FixedPowMod's condition (base and modulus below 2^kPowModMaxBits,
//   modulus nonzero), under which no intermediate product leaves the range,
//   is checked up front: outside it FixedPowMod computes nothing and
//   returns false.
//
// Division by zero (FixedDivMod, FixedDivSmall, DivideViaFixed,
// RemainderViaFixed): quotient 0; FixedDivMod's remainder is the dividend;
// the remainder of the CLargeInt functions is the dividend (x % 0 == x).

#include <cstdint>

#include "largeint/pow_mod.h"

class CByteString;

namespace qavlin {

constexpr int kFixedDigits = 512;
using FixedNum = std::uint32_t[kFixedDigits];

// Buffer size that holds the decimal text of any FixedNum (2467 digits
// for 2^8192 - 1) with its terminating zero.
constexpr int kFixedDecimalSize = 2468;

// a = 0.
void FixedClear(FixedNum& a);
// -1, 0, 1 for a < b, a == b, a > b.
int FixedCompare(const FixedNum& a, const FixedNum& b);
// Index of the highest nonzero digit (0 for zero).
int FixedTopIndex(const FixedNum& a);
// a = a + b. false: the sum reached 2^8192; a holds it modulo 2^8192.
bool FixedAdd(FixedNum& a, const FixedNum& b);
// a = a - b. false: a < b; a then holds a - b + 2^8192.
bool FixedSub(FixedNum& a, const FixedNum& b);
// a = a * k for any k (the engine uses 0..65535). false: the product reached
// 2^8192; a holds it modulo 2^8192.
bool FixedMulSmall(FixedNum& a, std::uint32_t k);
// a = a / k, returns a mod k, for any k >= 1 (the engine uses 1..65536).
// k == 0: a becomes 0 and the function returns 0.
std::uint32_t FixedDivSmall(FixedNum& a, std::uint32_t k);
// a = a * b. false: the product reached 2^8192; a holds its low 512 digits.
bool FixedMul(FixedNum& a, const FixedNum& b);
// q = a / d, r = a mod d, exact for every a (the normalised dividend is kept
// in a work array one digit wider than a FixedNum). d is not changed (the
// algorithm would allow changing it and restoring it). q and r may be the same
// arrays as a or d; if q and r are the same array it receives r.
// d == 0: q = 0, r = a, returns false.
bool FixedDivMod(const FixedNum& a, const FixedNum& d, FixedNum& q, FixedNum& r);
// a shifted left / right by s bits, 0 <= s <= 15. Another s: a unchanged,
// false. ShiftLeft: false also when bits leave digit 511 (they are lost).
bool FixedShiftLeft(FixedNum& a, int s);
bool FixedShiftRight(FixedNum& a, int s);
// result = base^exponent mod modulus, the value of binary exponentiation
// from the low bit (exponent 0 gives 1, even for modulus 1; an unreduced
// base gives the power of its remainder), computed by the library's modular
// power (modular_power.h).
// false, result 0 and nothing computed: modulus zero, or base or modulus at
// or above 2^4088 (the engine's range). result may be one of the operands.
bool FixedPowMod(FixedNum& result, const FixedNum& base, const FixedNum& exponent,
                 const FixedNum& modulus);
// a = value of a decimal text read from its last character to its first.
// A leading '-' counts as a factor -3 (the texts "-32" and
// "-24702" give 4294967028 and 4294691998), which the key system relies on.
// The empty text and a null pointer give 0. false, a = 0: a character other
// than '0'..'9' (apart from that leading '-'), or a value of 2^8192 or more.
bool FixedFromDecimal(FixedNum& a, const char* pszText);
// digits = the base-10000 digits of a, least significant first (512 words).
// A FixedNum can have up to 617 base-10000 digits: false when a is 10^2048
// or more, digits then holds the low 512 of them.
bool FixedToBase10000(const FixedNum& a, FixedNum& digits);
// Writes the decimal text of a ("0" for zero) with its terminating zero into
// pszDest (kFixedDecimalSize bytes); returns the text's length. A null
// pointer writes nothing and returns 0.
int FixedToDecimal(char* pszDest, const FixedNum& a);
// The same into the library's byte string (the engine's output form).
void FixedToDecimal(CByteString& strDest, const FixedNum& a);
// strDest = decimal text of a^b mod c, the three texts read with
// FixedFromDecimal. false (and the text "0"): a text is not readable, or
// FixedPowMod is out of range.
bool PowModDecimal(CByteString& strDest, const char* pszA, const char* pszB, const char* pszC);

}  // namespace qavlin
