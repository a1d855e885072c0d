// The fixed-width engine against GMP on fuzzed operands: FixedDivMod for
// every pair of 512-word numbers, and PowModDecimal for bases and moduli
// below 2^4088 (exponents kept short so that a run stays fast).
#include <gmp.h>

#include <cstdint>
#include <string>

#include "common/byte_string.h"
#include "fuzz_support.h"
#include "largeint/fixed_width.h"

using namespace qavlin_fuzz;
using qavlin::FixedClear;
using qavlin::FixedDivMod;
using qavlin::FixedNum;
using qavlin::FixedToDecimal;
using qavlin::kFixedDecimalSize;
using qavlin::kFixedDigits;
using qavlin::PowModDecimal;

namespace {

// Takes up to `words` 16-bit digits from the data, least significant first.
void Take(FixedNum& a, const std::uint8_t*& p, const std::uint8_t* end, std::size_t words)
{
    FixedClear(a);
    for (std::size_t i = 0; i < words && p + 1 < end; ++i, p += 2) a[i] = p[0] | (p[1] << 8);
}

// Each 32-bit word holds one base-65536 digit: its upper 16 bits are nails.
void ToMpz(mpz_t out, const FixedNum& a)
{
    mpz_import(out, kFixedDigits, -1, sizeof(std::uint32_t), 0, 16, a);
}

std::string Decimal(const FixedNum& a)
{
    char text[kFixedDecimalSize];
    FixedToDecimal(text, a);
    return text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 3) return 0;
    const std::uint8_t* p = data + 3;
    const std::uint8_t* end = data + size;
    FixedNum a, b, c, q, r;
    mpz_t ma, mb, mc, mq, mr;
    mpz_inits(ma, mb, mc, mq, mr, nullptr);

    if (data[0] & 1) {
        Take(a, p, end, 1 + data[1] % kFixedDigits);
        Take(b, p, end, 1 + data[2] % kFixedDigits);
        ToMpz(ma, a);
        ToMpz(mb, b);
        const bool ok = FixedDivMod(a, b, q, r);
        Require(ok == (mpz_sgn(mb) != 0), "division fails exactly for a zero divisor");
        if (ok) {
            mpz_tdiv_qr(mq, mr, ma, mb);
            ToMpz(ma, q);
            ToMpz(mb, r);
            Require(mpz_cmp(ma, mq) == 0 && mpz_cmp(mb, mr) == 0, "FixedDivMod agrees with GMP");
        }
    } else {
        Take(a, p, end, 1 + data[1] % 255);  // base below 2^4080
        Take(b, p, end, 1 + data[2] % 8);    // exponent below 2^128
        Take(c, p, end, 255);                // modulus below 2^4080
        ToMpz(ma, a);
        ToMpz(mb, b);
        ToMpz(mc, c);
        CByteString result;
        const bool ok = PowModDecimal(result, Decimal(a).c_str(), Decimal(b).c_str(), Decimal(c).c_str());
        Require(ok == (mpz_sgn(mc) != 0), "PowModDecimal fails exactly for a zero modulus");
        if (ok) {
            if (mpz_sgn(mb) == 0) mpz_set_ui(mr, 1);  // exponent 0 gives 1, even modulo 1
            else mpz_powm(mr, ma, mb, mc);
            char* expected = mpz_get_str(nullptr, 10, mr);
            Require(std::string(expected) == result.CStr(), "PowModDecimal agrees with GMP");
            free(expected);
        }
    }
    mpz_clears(ma, mb, mc, mq, mr, nullptr);
    return 0;
}
