// Memcheck as a timing oracle (the technique of ctgrind and TIMECOP): the
// exponent's limbs are marked undefined, so memcheck reports every
// conditional jump and every memory address that depends on them. The
// modular power must run through without one report, for the 1024 and the
// 128 entry of the moduli table (reduced through their form 2^k + c) and the
// 384 entry (reduced by Montgomery's method), with exponents of their full
// length. The
// results, marked defined again, must equal those of the same powers with
// a defined exponent. Outside valgrind the marks do nothing and only the
// results are compared.
#include <valgrind/memcheck.h>

#include <cstdio>
#include <cstring>

#include "largeint/large_int.h"
#include "largeint/large_int_limbs.h"
#include "largeint/limb_arith.h"
#include "largeint/modular_power.h"
#include "pubkey/moduli_table.h"

namespace {

using qavlin::Limb;

// One power with the exponent marked secret; false when its result differs
// from the one with the exponent in plain view.
bool SamePowerWithSecretExponent(int keyBits, Limb pattern)
{
    Limb m[qavlin::kMaxLimbs];
    const int nm = qavlin::MagnitudeToLimbs(m, CLargeInt(qavlin::ModulusDecimal(keyBits)));
    // Base p - 2; exponent: the pattern over every limb of p, the top limb
    // cut to p's top bits, so the exponent has p's bit length.
    Limb base[qavlin::kMaxLimbs];
    std::memcpy(base, m, sizeof(Limb) * nm);
    base[0] -= 2;
    Limb e[qavlin::kMaxLimbs];
    for (int i = 0; i < nm; ++i) e[i] = pattern ^ (static_cast<Limb>(i) * 0x9E3779B9u);
    e[nm - 1] = m[nm - 1];
    const int eBits = qavlin::LimbBitLength(e, nm);

    Limb plain[qavlin::kMaxPowerLimbs];
    qavlin::ModularPower(plain, base, nm, e, nm, eBits, m, nm);

    Limb secret[qavlin::kMaxPowerLimbs];
    VALGRIND_MAKE_MEM_UNDEFINED(e, sizeof(Limb) * nm);
    qavlin::ModularPower(secret, base, nm, e, nm, eBits, m, nm);
    VALGRIND_MAKE_MEM_DEFINED(secret, sizeof(Limb) * nm);
    VALGRIND_MAKE_MEM_DEFINED(e, sizeof(Limb) * nm);
    return std::memcmp(plain, secret, sizeof(Limb) * nm) == 0;
}

}  // namespace

int main()
{
    int failures = 0;
    for (const int keyBits : {1024, 128, 384}) {
        for (const Limb pattern : {static_cast<Limb>(0x5A5A5A5A5A5A5A5Aull), static_cast<Limb>(0x0F1E2D3C4B5A6978ull)}) {
            if (!SamePowerWithSecretExponent(keyBits, pattern)) {
                std::fprintf(stderr, "modular power of the %d-bit entry differs with a secret exponent\n", keyBits);
                ++failures;
            }
        }
    }
    std::printf("%s\n", failures == 0 ? "constant-time modular power: results equal" : "FAILED");
    return failures == 0 ? 0 : 1;
}
