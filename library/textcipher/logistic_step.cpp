#include "textcipher/logistic_step.h"

namespace {
// The one value of r for which the state stays below 2^32 and peers agree.
constexpr double kR = 3.999999898;
constexpr double kTwo32 = 4294967296.0;
constexpr double kTwoMinus32 = 1.0 / 4294967296.0;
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
