// The radix conversion between limbs and digits against GMP, for every
// radix the library converts in (the multiplying path and the bit-field
// path of the powers of two), at lengths around the limb boundaries, and
// its refusals when the value does not fit.
#include <gtest/gtest.h>
#include <gmpxx.h>

#include <cstdint>
#include <random>
#include <vector>

#include "largeint/limb.h"
#include "largeint/radix.h"

namespace {

using qavlin::Limb;

mpz_class FromDigits(const std::vector<std::uint32_t>& digits, std::uint32_t radix)
{
    mpz_class v = 0;
    for (auto d = digits.rbegin(); d != digits.rend(); ++d) v = v * radix + *d;
    return v;
}

mpz_class FromLimbs(const std::vector<Limb>& limbs, int n)
{
    mpz_class v = 0;
    for (int i = n - 1; i >= 0; --i) {
        const std::uint64_t limb = limbs[static_cast<std::size_t>(i)];
        for (int shift = qavlin::kLimbBits - 32; shift >= 0; shift -= 32) {
            v <<= 32;
            v += static_cast<unsigned long>((limb >> shift) & 0xffffffffu);
        }
    }
    return v;
}

template <std::uint32_t Radix>
std::vector<std::uint32_t> ToDigits(std::vector<Limb> limbs, int n)
{
    std::vector<std::uint32_t> out(4000);
    const int count = qavlin::LimbsToDigits<Radix>(out.data(), static_cast<int>(out.size()), limbs.data(), n);
    out.resize(static_cast<std::size_t>(count));
    return out;
}

std::vector<std::uint32_t> ToDigits(std::uint32_t radix, const std::vector<Limb>& limbs, int n)
{
    switch (radix) {
    case 16: return ToDigits<16>(limbs, n);
    case 94: return ToDigits<94>(limbs, n);
    case 10000: return ToDigits<10000>(limbs, n);
    default: return ToDigits<65536>(limbs, n);
    }
}

TEST(Radix, DigitsToLimbsAndBackAgainstGmp)
{
    std::mt19937 random(0x5eed0a11);
    for (std::uint32_t radix : {2u, 16u, 94u, 256u, 10000u, 65536u}) {
        for (int count : {0, 1, 2, 7, 15, 16, 17, 63, 64, 65, 257, 410}) {
            std::vector<std::uint32_t> digits(static_cast<std::size_t>(count));
            for (auto& d : digits) d = static_cast<std::uint32_t>(random() % radix);
            // Top digits of zero and of radix - 1 both occur.
            if (count > 0 && count % 2 == 0) digits.back() = 0;
            if (count > 0 && count % 3 == 0) digits.back() = radix - 1;
            const mpz_class expected = FromDigits(digits, radix);

            std::vector<Limb> limbs(qavlin::kMaxLimbs);
            const int n = qavlin::LimbsFromDigits(limbs.data(), qavlin::kMaxLimbs, digits.data(), count, radix);
            ASSERT_GE(n, 0) << radix << " " << count;
            EXPECT_TRUE(n == 0 || limbs[static_cast<std::size_t>(n - 1)] != 0) << "top limb stripped";
            EXPECT_EQ(FromLimbs(limbs, n), expected) << "radix " << radix << ", " << count << " digits";

            if (radix == 16 || radix == 94 || radix == 10000 || radix == 65536) {
                std::vector<std::uint32_t> stripped = digits;
                while (!stripped.empty() && stripped.back() == 0) stripped.pop_back();
                EXPECT_EQ(ToDigits(radix, limbs, n), stripped) << "radix " << radix << ", " << count << " digits";
            }
        }
    }
}

TEST(Radix, RefusesValuesLongerThanTheRoom)
{
    for (std::uint32_t radix : {16u, 256u, 10000u}) {
        // Room for one limb: the largest one-limb value fits, one more does not,
        // and zero digits above it do not count.
        const mpz_class limit = mpz_class(1) << qavlin::kLimbBits;
        for (const mpz_class& value : {mpz_class(limit - 1), limit}) {
            std::vector<std::uint32_t> digits;
            for (mpz_class v = value; v != 0; v /= radix) digits.push_back(static_cast<std::uint32_t>(mpz_class(v % radix).get_ui()));
            digits.resize(digits.size() + 40, 0);
            Limb limb[1] = {};
            const int n = qavlin::LimbsFromDigits(limb, 1, digits.data(), static_cast<int>(digits.size()), radix);
            EXPECT_EQ(n, value < limit ? 1 : -1) << radix << " " << value;
        }
    }
    std::vector<Limb> limbs = {0, 0, 1};
    std::vector<std::uint32_t> out(3);
    EXPECT_EQ(qavlin::LimbsToDigits<65536>(out.data(), 3, limbs.data(), 3), -1);
}

}  // namespace
