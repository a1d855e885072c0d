#pragma once
#include <cstdint>

// The logistic map x -> r*x*(1-x) in 32-bit fixed point. The state is
// always X * 2^-32 for an unsigned 32-bit X (1.0 only as a start value).
// Every peer must round each double operation identically, so the steps are
// written out one operation at a time and the build forbids contraction.
double LogisticStep(double x);

// ⌊1024 x⌋ of a state, the table index the key stream draws from it.
inline std::uint32_t LogisticTop(double x)
{
    return static_cast<std::uint32_t>(x * 1024.0);
}
