#include "largeint/modular_power.h"

#include <cstring>
#include <type_traits>

#include "common/secure_zero.h"
#include "largeint/limb_arith.h"
#include "largeint/limb_columns.h"
#include "largeint/special_modulus.h"

namespace qavlin {

namespace {

constexpr int kMaxWindow = 5;

// The window that needs the fewest products for an exponent of the given
// length: one per window plus the table of 2^w - 2 powers.
int WindowBits(int eBits)
{
    int best = 1;
    for (int w = 2; w <= kMaxWindow; ++w) {
        if ((eBits + w - 1) / w + (1 << w) < (eBits + best - 1) / best + (1 << best)) best = w;
    }
    return best;
}

// The w exponent bits from bit pos up. The positions are public; only the
// value read is secret.
std::uint32_t WindowValue(const Limb* e, int ne, int pos, int w)
{
    const int index = pos / kLimbBits;
    const int shift = pos % kLimbBits;
    Limb v = e[index] >> shift;
    if (shift + w > kLimbBits && index + 1 < ne) v |= e[index + 1] << (kLimbBits - shift);
    return static_cast<std::uint32_t>(v) & ((1u << w) - 1);
}

// All ones when a == b, else zero, for a, b below 2^31, without a branch.
inline Limb EqualMask(std::uint32_t a, std::uint32_t b)
{
    return Limb{0} - static_cast<Limb>(((a ^ b) - 1u) >> 31);
}

// Values reduced by a long-division remainder: for the moduli Montgomery
// cannot take (even ones, and 1).
struct SDivisionForm {
    const Limb* m;
    int n;
};

void Remainder(Limb* r, const Limb* a, int na, const SDivisionForm& f) { LimbRemainder(r, a, na, f.m, f.n); }

// Products, squares and 2^k + c reductions of the lengths given, unrolled
// for that length; false (nothing done) for any other length.
template <int... Sizes>
struct SSizedKernels {
    static bool Mul(Limb* r, const Limb* a, const Limb* b, int n)
    {
        return ((n == Sizes && (LimbMulSized<Sizes>(r, a, b), true)) || ...);
    }
    static bool Square(Limb* r, const Limb* a, int n)
    {
        return ((n == Sizes && (LimbSquareSized<Sizes>(r, a), true)) || ...);
    }
    // Kept out of line: inlined into the power loop next to the kernels it
    // ran fewer instructions but measured about 20 % slower.
    [[gnu::noinline]] static bool Reduce(Limb* r, Limb* x, const SSpecialModulus& mod)
    {
        return ((mod.n == Sizes &&
                 (SpecialModulusReduceRows(r, x, mod, std::integral_constant<int, Sizes - 1>{}), true)) ||
                ...);
    }
};

// The lengths of the key table's moduli: 2^k + c for k = 64, 128, 192, 256,
// 512, 768 and 1024 (one limb above k), and the two Montgomery moduli of 96
// and 384 bits. Other moduli (from a stream) take the loops.
using SizedKernels =
    SSizedKernels<LimbsForBits(64) + 1, LimbsForBits(128) + 1, LimbsForBits(192) + 1, LimbsForBits(256) + 1,
                  LimbsForBits(512) + 1, LimbsForBits(768) + 1, LimbsForBits(1024) + 1, LimbsForBits(96),
                  LimbsForBits(384)>;

void Reduce(Limb* r, Limb* t, const SDivisionForm& f) { Remainder(r, t, 2 * f.n, f); }
void Reduce(Limb* r, Limb* t, const SMontgomery& f) { MontgomeryReduce(r, t, f); }
void Reduce(Limb* r, Limb* t, const SSpecialModulus& f)
{
    if (!SizedKernels::Reduce(r, t, f)) SpecialModulusReduce(r, t, f);
}

// r = a * b and r = a * a in the form F: the product, then F's reduction.
template <class F>
void Mul(Limb* r, const Limb* a, const Limb* b, const F& f)
{
    Limb t[2 * kMaxPowerLimbs];
    if (!SizedKernels::Mul(t, a, b, f.n)) LimbMul(t, a, f.n, b, f.n);
    Reduce(r, t, f);
}

template <class F>
void Square(Limb* r, const Limb* a, const F& f)
{
    Limb t[2 * kMaxPowerLimbs];
    if (!SizedKernels::Square(t, a, f.n)) LimbSquare(t, a, f.n);
    Reduce(r, t, f);
}

// acc = x^e in the form F (n limbs), from x and one in that form: a fixed
// window from the top, w squarings and one product with the table entry
// of each window's value, selected by reading every entry under a mask.
template <class F>
void WindowPower(Limb* acc, const Limb* x, const Limb* one, int n, const Limb* e, int ne, int eBits,
                 const F& form)
{
    const int w = WindowBits(eBits);
    const int entries = 1 << w;
    Limb table[1 << kMaxWindow][kMaxPowerLimbs];
    std::memcpy(table[0], one, sizeof(Limb) * static_cast<std::size_t>(n));
    std::memcpy(table[1], x, sizeof(Limb) * static_cast<std::size_t>(n));
    // Even powers as squares, which cost less than products.
    for (int j = 2; j < entries; ++j) {
        if (j % 2 == 0) {
            Square(table[j], table[j / 2], form);
        } else {
            Mul(table[j], table[j - 1], x, form);
        }
    }

    Limb selected[kMaxPowerLimbs];
    const auto select = [&](Limb* r, std::uint32_t value) {
        for (int i = 0; i < n; ++i) r[i] = 0;
        for (int j = 0; j < entries; ++j) {
            const Limb mask = EqualMask(static_cast<std::uint32_t>(j), value);
            for (int i = 0; i < n; ++i) r[i] |= table[j][i] & mask;
        }
    };
    const int windows = (eBits + w - 1) / w;
    select(acc, WindowValue(e, ne, (windows - 1) * w, w));
    for (int k = windows - 2; k >= 0; --k) {
        for (int s = 0; s < w; ++s) Square(acc, acc, form);
        select(selected, WindowValue(e, ne, k * w, w));
        Mul(acc, acc, selected, form);
    }
    for (int j = 0; j < entries; ++j) SecureZero(table[j], sizeof(Limb) * static_cast<std::size_t>(n));
    SecureZero(selected, sizeof(Limb) * static_cast<std::size_t>(n));
}

}  // namespace

void ModularPower(Limb* result, const Limb* base, int nb, const Limb* e, int ne, int eBits,
                  const Limb* m, int nm)
{
    if (eBits == 0) {
        result[0] = 1;
        for (int i = 1; i < nm; ++i) result[i] = 0;
        return;
    }
    const Limb zero = 0;
    if (nb == 0) {
        base = &zero;
        nb = 1;
    }
    Limb x[kMaxPowerLimbs];
    Limb one[kMaxPowerLimbs];
    const Limb unit = 1;
    const SDivisionForm division{m, nm};
    SSpecialModulus special;
    if (SpecialModulusPrepare(special, m, nm)) {
        Remainder(x, base, nb, division);
        Remainder(one, &unit, 1, division);
        WindowPower(result, x, one, nm, e, ne, eBits, special);
        SpecialModulusCanonical(result, special);
    } else if ((m[0] & 1) != 0 && (nm > 1 || m[0] > 1)) {
        SMontgomery mont;
        MontgomeryPrepare(mont, m, nm);
        MontgomeryToForm(x, base, nb, mont);
        MontgomeryToForm(one, &unit, 1, mont);
        WindowPower(result, x, one, nm, e, ne, eBits, mont);
        MontgomeryFromForm(result, result, mont);
    } else {
        Remainder(x, base, nb, division);
        Remainder(one, &unit, 1, division);
        WindowPower(result, x, one, nm, e, ne, eBits, division);
    }
    SecureZero(x, sizeof x);
}

}  // namespace qavlin
