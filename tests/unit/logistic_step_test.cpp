#include "textcipher/logistic_step.h"

#include <gtest/gtest.h>

#include <cstdint>

namespace {

double FromFixed(std::uint32_t X) { return X / 4294967296.0; }
std::uint32_t ToFixed(double x) { return static_cast<std::uint32_t>(x * 4294967296.0); }

// Each pair pins one rounding decision that every build must share: the
// order of operations, no fused multiply-add and no wider intermediates.
TEST(LogisticStep, ReproducesReferenceValues)
{
    const struct { std::uint32_t in, out; } cases[] = {
        {2147483648u, 4294967186u},
        {1u, 3u},
        {996082003u, 3060288901u},   // exact rational arithmetic gives ...900
        {2104286493u, 4293229343u},  // x * (r * (1 - x)) would give ...344
    };
    for (const auto& c : cases) EXPECT_EQ(ToFixed(qavlin::LogisticStep(FromFixed(c.in))), c.out) << c.in;
}

TEST(LogisticStep, TopIsTheUpperTenBits)
{
    for (std::uint32_t X : {0u, 1u, 4194303u, 4194304u, 2147483648u, 4294967295u})
        EXPECT_EQ(qavlin::LogisticTop(FromFixed(X)), X >> 22) << X;
}

}  // namespace
