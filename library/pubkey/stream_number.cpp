#include "pubkey/stream_number.h"

#include <cstdint>

#include "largeint/large_int_limbs.h"
#include "largeint/pow_mod.h"
#include "pubkey/radix_digits.h"

namespace qavlin {

namespace {

constexpr int kCountChars = 4;

// PowMod needs bases and moduli below 2^4088; the longest stream number
// stays far below that, so no value read from a stream can take it out of
// its range.
static_assert(kMaxStreamDigits * 4 < kPowModMaxBits, "stream numbers must fit PowMod");

char HexDigitChar(int d) { return static_cast<char>(d < 10 ? '0' + d : 'A' + d - 10); }

// Any character outside 0-9 and A-F counts 0, as the count field is read.
// Without branches: digits and letters alternate at random in a stream,
// and the processor would mispredict a branch between them.
int HexDigitValue(char c)
{
    const auto u = static_cast<unsigned char>(c);
    const unsigned digit = u - '0';
    const unsigned letter = u - 'A';
    const unsigned isDigit = 0u - static_cast<unsigned>(digit < 10);
    const unsigned isLetter = 0u - static_cast<unsigned>(letter < 6);
    return static_cast<int>((digit & isDigit) | ((letter + 10) & isLetter));
}

CLargeInt Fail(int& pos)
{
    pos = -1;
    return CLargeInt();
}

// Whether n fits kMaxResultNumberDigits hex digits, that is n < 16^257.
bool FitsResultWidth(const CLargeInt& n)
{
    static const CLargeInt limit = [] {
        CLargeInt power(1);
        for (int i = 0; i < kMaxResultNumberDigits; ++i) power *= 16;
        return power;
    }();
    return n < limit;
}

}  // namespace

void WriteStreamNumber(CByteString& out, const CLargeInt& n)
{
    CByteString digits;
    AppendDigitsLeastFirst<16>(digits, n, HexDigitChar);
    int count = static_cast<int>(digits.Length());
    char countField[kCountChars + 1] = {};
    for (int i = kCountChars - 1; i >= 0; --i) {
        countField[i] = HexDigitChar(count % 16);
        count /= 16;
    }
    out.Append(countField);
    out.Append(digits);
}

CLargeInt ReadStreamNumber(const CByteString& text, int& pos)
{
    const int length = static_cast<int>(text.Length());
    if (pos < 0 || length - pos < kCountChars) return Fail(pos);
    const char* field = text.CStr() + pos;
    int count = 0;
    for (int i = 0; i < kCountChars; ++i) count = count * 16 + HexDigitValue(field[i]);
    if (count > kMaxStreamDigits || length - pos - kCountChars < count) return Fail(pos);

    const char* hexDigits = field + kCountChars;
    std::uint32_t digits[kMaxStreamDigits];
    for (int i = 0; i < count; ++i) digits[i] = static_cast<std::uint32_t>(HexDigitValue(hexDigits[i]));
    const CLargeInt value = qavlin::LargeIntFromDigits(digits, count, 16);
    pos += kCountChars + count;
    return value;
}

bool ReadPublicKeyNumbers(const CByteString& text, CLargeInt& g, CLargeInt& y, CLargeInt& p)
{
    int pos = 0;
    g = ReadStreamNumber(text, pos);
    if (pos >= 0) y = ReadStreamNumber(text, pos);
    if (pos >= 0) p = ReadStreamNumber(text, pos);
    return pos >= 0 && g > 1 && y > 1 && p > 1 && FitsResultWidth(g) && FitsResultWidth(p);
}

bool ReadEncryptKeyNumbers(const CByteString& text, CLargeInt& g, CLargeInt& c, CLargeInt& z,
                           CLargeInt& p)
{
    int pos = 0;
    g = ReadStreamNumber(text, pos);
    if (pos >= 0) c = ReadStreamNumber(text, pos);
    if (pos >= 0) z = ReadStreamNumber(text, pos);
    if (pos >= 0) p = ReadStreamNumber(text, pos);
    return pos >= 0 && g > 1 && c > 1 && p > 1 && FitsResultWidth(p);
}

}  // namespace qavlin
