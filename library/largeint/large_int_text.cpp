// The decimal text of CLargeInt in both directions.
//
// The text constructor gives the value of a text of digits read from its
// last character to its first (p = p + q * digit, q = q * 10), computed in
// one pass over the text. Format writes the top base-10000 digit without
// leading zeros and every other digit as exactly four decimal characters.
#include <cstring>

#include "largeint/base10000_text.h"
#include "largeint/large_int.h"

namespace {

inline bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

void CLargeInt::ReadText(const char* pszText)
{
    SetZero();
    if (pszText == nullptr) return;
    const char* p = pszText;
    int nSign = 1;
    if (*p == '-') {
        nSign = -1;
        ++p;
    }
    while (*p == '0') ++p;
    const char* pFirst = p;
    while (IsDigit(*p)) ++p;
    const std::size_t nDigits = static_cast<std::size_t>(p - pFirst);
    if (nDigits == 0) return;
    if (nDigits > static_cast<std::size_t>(kLargeIntMaxDecimalDigits)) {
        *this = Marked(nSign, kProductOverflowMarker);
        return;
    }
    // Groups of four characters from the end: digit 0 is the last group.
    int nIndex = 0;
    const char* pEnd = p;
    while (pEnd > pFirst) {
        // Compare lengths, not pointers: pEnd - 4 would point before the
        // buffer when the text starts there and its top group is short.
        const char* pStart = pEnd - pFirst >= 4 ? pEnd - 4 : pFirst;
        std::int32_t v = 0;
        for (const char* c = pStart; c < pEnd; ++c) v = v * 10 + (*c - '0');
        m_nDigit[nIndex++] = v;
        pEnd = pStart;
    }
    m_nLength = nIndex;
    m_nSign = nSign;
}

void CLargeInt::Format(char* pszDest) const
{
    if (pszDest == nullptr) return;
    if (m_nLength < 0) {
        std::memcpy(pszDest, m_nLength == kSumOverflowMarker ? "ERR-2" : "ERR-3", 6);
        return;
    }
    if (m_nSign == 0 || m_nLength == 0) {
        pszDest[0] = '0';
        pszDest[1] = 0;
        return;
    }
    char* d = pszDest;
    if (m_nSign < 0) *d++ = '-';
    d = qavlin::WriteBase10000Digits(d, m_nDigit, m_nLength);
    *d = 0;
}

const char* CLargeInt::GetText() const
{
    if (m_pszText == nullptr) m_pszText = new char[kLargeIntTextSize];
    Format(m_pszText);
    return m_pszText;
}
