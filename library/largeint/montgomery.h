#pragma once
// Modular exponentiation by Montgomery multiplication, the engine's fast path
// for odd moduli. It computes the same value base^e mod m as the engine's
// exponentiation with long-division remainders; it only reaches it with far
// less work: no division per product, and a sliding window over the
// exponent's bits in place of one multiplication per set bit.
//
// Numbers cross this interface as 32-bit limbs, least significant first.
// Inside, values are held in 28-bit limbs so that the column sums of a
// product (64-bit products of two limbs, up to 2 * 120 of them plus a carry)
// never overflow 64 bits and need no carry handling in the inner loops.

#include <cstdint>

// Largest modulus (bits) the Montgomery path takes: 120 limbs of 28 bits.
constexpr int MONTGOMERY_MAX_BITS = 120 * 28;

// The exponent t of the Montgomery radix R = 2^t for a modulus of the given
// bit length (a multiple of 28, at least that length).
int MontgomeryRadixBits(int modulusBits);

// result = base^e mod m for an odd modulus 1 < m < 2^MONTGOMERY_MAX_BITS
// (nm limbs) and an exponent e >= 1 given by its eBits bits in base-65536
// digits (bit i is bit i % 16 of digit i / 16). The caller passes the base
// in Montgomery form, baseR = base * 2^MontgomeryRadixBits(bits of m) mod m
// (nBaseR limbs). Returns the limb count of the result; result has room
// for nm + 1 limbs.
int MontgomeryPowMod(std::uint32_t* result, const std::uint32_t* baseR, int nBaseR,
                     const std::uint32_t* eDigits, int eBits, const std::uint32_t* m, int nm);
