#pragma once

#include "common/byte_string.h"
#include "largeint/large_int.h"

namespace qavlin {

// Numbers inside the key streams: a four-digit hexadecimal count, most
// significant first, then that many hexadecimal digits of the value, least
// significant first. Zero is "0000". Numbers follow each other directly.

// A count of 682 or more is refused, so a number has at most 681 digits.
inline constexpr int kMaxStreamDigits = 681;

// Numbers that a reader copies into a result (g and p of a public-key
// stream, p of an encryption-key stream, which bounds every result) may have
// at most as many digits as the largest table modulus, so that the results
// fit the buffer sizes the C interface documents.
inline constexpr int kMaxResultNumberDigits = 257;

// Appends the stream number for the non-negative n.
void WriteStreamNumber(CByteString& out, const CLargeInt& n);

// Reads the number at pos and advances pos past it. A count of 682 or more,
// a text that ends inside the number, or a negative pos sets pos to -1 and
// gives zero.
CLargeInt ReadStreamNumber(const CByteString& text, int& pos);

// g, y, p of a public-key stream's filtered content; false when a number
// cannot be read, when g, y or p is 1 or less, or when g or p is longer
// than kMaxResultNumberDigits. Whatever follows p is ignored.
bool ReadPublicKeyNumbers(const CByteString& text, CLargeInt& g, CLargeInt& y, CLargeInt& p);

// g, c, z, p of an encryption-key stream's filtered content; false when a
// number cannot be read, when g, c or p is 1 or less, or when p is longer
// than kMaxResultNumberDigits. z is not tested.
bool ReadEncryptKeyNumbers(const CByteString& text, CLargeInt& g, CLargeInt& c, CLargeInt& z,
                           CLargeInt& p);

}  // namespace qavlin
