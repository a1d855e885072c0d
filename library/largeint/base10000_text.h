#pragma once
#include <cstdint>

namespace qavlin {

// Writes base-10000 digits (least significant first, count >= 1, top digit
// nonzero) as decimal text: the top digit without leading zeros, every other
// digit as exactly four characters. Returns the end of the text written (no
// terminating zero). Shared by CLargeInt's text and the engine's.
template <typename Digit>
char* WriteBase10000Digits(char* d, const Digit* digits, int count)
{
    char top[4];
    int n = 0;
    for (std::uint32_t v = static_cast<std::uint32_t>(digits[count - 1]); v != 0; v /= 10)
        top[n++] = static_cast<char>('0' + v % 10);
    while (n > 0) *d++ = top[--n];
    for (int i = count - 2; i >= 0; --i) {
        std::uint32_t v = static_cast<std::uint32_t>(digits[i]);
        d[3] = static_cast<char>('0' + v % 10);
        v /= 10;
        d[2] = static_cast<char>('0' + v % 10);
        v /= 10;
        d[1] = static_cast<char>('0' + v % 10);
        d[0] = static_cast<char>('0' + v / 10);
        d += 4;
    }
    return d;
}

}  // namespace qavlin
