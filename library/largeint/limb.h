#pragma once
// The limb: the machine word every number of the arithmetic is computed in,
// least significant limb first. Its width is chosen at compile time: 64 bits
// where the compiler offers a 64 x 64 -> 128-bit product, 32 bits with
// 64-bit products everywhere else (and wherever QAVLIN_LIMB32 is defined,
// so that the portable width is built and tested on every machine).
#include <cstdint>

namespace qavlin {

#if defined(__SIZEOF_INT128__) && !defined(QAVLIN_LIMB32)
using Limb = std::uint64_t;
__extension__ typedef unsigned __int128 LimbProduct;
#else
using Limb = std::uint32_t;
using LimbProduct = std::uint64_t;
#endif

inline constexpr int kLimbBits = 8 * static_cast<int>(sizeof(Limb));

// Limbs that hold a value of the given number of bits.
constexpr int LimbsForBits(int bits) { return (bits + kLimbBits - 1) / kLimbBits; }

// The widest value the arithmetic works on: 8192 bits, the fixed-width
// engine's numbers; a product of two operands of the modular power stays
// below it too.
inline constexpr int kMaxLimbs = LimbsForBits(8192);

}  // namespace qavlin
