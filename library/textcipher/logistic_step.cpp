#include "textcipher/logistic_step.h"

namespace qavlin {

namespace {
// The growth rate r of the map. Below 4 it keeps the state below 2^32; its
// exact double value is part of the format, since every key stream and so
// every ciphertext follows from it.
constexpr double kR = 3.999999898;
}  // namespace

double LogisticStep(double x)
{
    double t = 1.0 - x;
    t = t * x;
    t = t * kR;
    t = t * kTwo32;
    const std::uint32_t next = static_cast<std::uint32_t>(t);
    return next * kTwoMinus32;
}

}  // namespace qavlin
