#pragma once
#include <cstdint>

namespace qavlin {

// The logistic map x -> r*x*(1-x) in 32-bit fixed point. The state is
// always X * 2^-32 for an unsigned 32-bit X (1.0 only as a start value).
// Every build that writes or reads ciphertexts must round each double
// operation identically, so the steps are written out one operation at a
// time and the build forbids contraction into fused multiply-adds.
double LogisticStep(double x);

// The scale between a state and its 32-bit integer X, both ways.
inline constexpr double kTwo32 = 4294967296.0;
inline constexpr double kTwoMinus32 = 1.0 / kTwo32;

// ⌊1024 x⌋ of a state, the table index the key stream draws from it.
inline std::uint32_t LogisticTop(double x)
{
    return static_cast<std::uint32_t>(x * 1024.0);
}

}  // namespace qavlin
