#include "largeint/random_decimal.h"

#include "largeint/random_source.h"

CLargeInt RandomDecimal(int n)
{
    const std::uint32_t nOffset = qavlin::RandomOffset();
    if (n == 0 || n >= RANDOM_DECIMAL_MAX_DIGITS) n = RANDOM_DECIMAL_MAX_DIGITS;
    qavlin::SeedRandom(static_cast<std::uint32_t>(qavlin::RandomClockSeconds()) + nOffset);
    char text[RANDOM_DECIMAL_MAX_DIGITS + 1];
    int i = 0;
    for (; i < n; ++i) text[i] = static_cast<char>('0' + qavlin::NextRandom() % 10);
    text[i] = 0;
    return CLargeInt(text);
}
