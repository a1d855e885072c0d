// The CLargeInt text constructor on any text, checked against GMP: an
// optional '-', then the digits up to the first other character; values of
// 10^1640 or more carry the product-overflow marker.
#include <gmp.h>

#include <cstdint>
#include <string>

#include "fuzz_support.h"
#include "largeint/large_int.h"

using namespace qavlin_fuzz;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    const CLargeInt value(text.c_str());

    // What the text means: sign, then the leading run of digits.
    std::size_t at = text.size() > 0 && text[0] == '-' ? 1 : 0;
    const bool negative = at == 1;
    std::string digits;
    while (at < text.size() && text[at] >= '0' && text[at] <= '9') digits += text[at++];
    const std::size_t first = std::min(digits.find_first_not_of('0'), digits.size());
    const std::string significant = digits.substr(first);

    if (significant.size() > static_cast<std::size_t>(kLargeIntMaxDecimalDigits)) {
        Require(value.GetLength() == kProductOverflowMarker, "overflow marker beyond the capacity");
        return 0;
    }
    Require(!value.HasErrorMarker(), "no marker within the capacity");
    const std::string expected = significant.empty() ? "0" : (negative ? "-" : "") + significant;
    Require(expected == value.GetText(), "decimal text round trip");

    mpz_t oracle;
    mpz_init_set_str(oracle, significant.empty() ? "0" : significant.c_str(), 10);
    if (negative) mpz_neg(oracle, oracle);
    Require(mpz_sgn(oracle) == value.GetSign(), "sign");
    mpz_clear(oracle);
    return 0;
}
