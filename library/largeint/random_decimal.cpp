/*
 * Builds a text of n random decimal digits, first digit first, seeded by clock second plus process
 * offset, and parses it as a CLargeInt.
 */
#include "largeint/random_decimal.h"

#include "largeint/random_source.h"

namespace qavlin {

CLargeInt RandomDecimal(int n)
{
    const std::uint32_t nOffset = qavlin::RandomOffset();
    if (n == 0 || n >= kRandomDecimalMaxDigits) n = kRandomDecimalMaxDigits;
    qavlin::SeedRandom(static_cast<std::uint32_t>(qavlin::RandomClockSeconds()) + nOffset);
    char text[kRandomDecimalMaxDigits + 1];
    int i = 0;
    for (; i < n; ++i) text[i] = static_cast<char>('0' + qavlin::NextRandom() % 10);
    text[i] = 0;
    return CLargeInt(text);
}

}  // namespace qavlin
