#include "textcipher/digram_packer.h"

#include <algorithm>
#include <memory>

#include "common/secure_zero.h"
#include "qavlin32.h"

namespace {

constexpr double kPairShare = 0.00175;
constexpr char kFirstCode = '1';

char Base50Digit(std::uint32_t v) { return static_cast<char>(v % 50 + 33); }

}  // namespace

CDigramPacker::CDigramPacker() { Reset(); }

// For a short text the dictionary holds every byte pair of it, which spells
// the text out, so it goes with the other secrets of a call.
CDigramPacker::~CDigramPacker() { qavlin::SecureZero(m_dict, sizeof m_dict); }

void CDigramPacker::Reset()
{
    m_strPacked.Clear();
    std::fill(std::begin(m_dict), std::end(m_dict), 0u);
    m_pInput = nullptr;
    m_nDictCount = 0;
    m_nCount = 0;
}

namespace {

// One pair table per thread, all zero between calls. While a text is packed
// it first counts the text's pairs, then marks the dictionary's pairs with
// their codes; afterwards exactly the entries the text touched are cleared
// again. So a call neither allocates nor clears 65,536 counters, and leaves
// none of the text's pair statistics behind. L < 7168 fits 15 bits.
constexpr std::uint16_t kEntryMark = 0x8000;

std::uint16_t* PairTable()
{
    thread_local std::unique_ptr<std::uint16_t[]> t_table(new std::uint16_t[65536]());
    return t_table.get();
}

}  // namespace

int CDigramPacker::Pack(const char* text, std::uint32_t textSize)
{
    Reset();
    m_pInput = reinterpret_cast<const unsigned char*>(text);
    m_nCount = textSize - 1;  // textSize 0 wraps to a huge count and is refused
    if (m_nCount >= kMaxTextPositions) return QAVLIN_ERR_DAMAGED;

    std::uint16_t* table = PairTable();
    ChooseDictionary(table);

    const std::uint32_t L = m_nCount;
    m_strPacked.Reserve(1 + 3 * m_nDictCount + 2 * L);
    m_strPacked.Append(static_cast<char>(m_nDictCount + 33));
    for (std::uint32_t k = 0; k < m_nDictCount; ++k) {
        const std::uint32_t v = m_dict[k];
        m_strPacked.Append(Base50Digit(v));
        m_strPacked.Append(Base50Digit(v / 50));
        m_strPacked.Append(static_cast<char>(v / 2500 + 33));
    }
    std::uint32_t i = 0;
    while (i < L) {
        const std::uint16_t entry = table[m_pInput[i] * 256u + m_pInput[i + 1]];
        if (entry & kEntryMark) {
            m_strPacked.Append(static_cast<char>(kFirstCode + (entry & ~kEntryMark)));
            i += 2;
        } else {
            m_strPacked.Append(static_cast<char>((m_pInput[i] >> 4) + 33));
            m_strPacked.Append(static_cast<char>((m_pInput[i] & 15) + 33));
            i += 1;
        }
    }
    for (std::uint32_t k = 0; k < L; ++k) table[m_pInput[k] * 256u + m_pInput[k + 1]] = 0;
    return 0;
}

void CDigramPacker::ChooseDictionary(std::uint16_t* table)
{
    bool rowUsed[256] = {};
    const std::uint32_t L = m_nCount;
    for (std::uint32_t i = 0; i < L; ++i) {
        ++table[m_pInput[i] * 256u + m_pInput[i + 1]];
        rowUsed[m_pInput[i]] = true;
    }

    // Ascending v, row by row. The bound is the double-precision product of
    // L and 0.00175 and the count is compared with it as a double, since that
    // decides the dictionary and so the ciphertext: at L = 4000 the bound is
    // exactly 7.0 and a pair needs 8 occurrences.
    const double bound = static_cast<double>(L) * kPairShare;
    for (std::uint32_t row = 0; row < 256 && m_nDictCount < kMaxDictEntries; ++row) {
        if (!rowUsed[row]) continue;
        for (std::uint32_t v = row * 256; v < row * 256 + 256 && m_nDictCount < kMaxDictEntries; ++v)
            if (table[v] > bound) m_dict[m_nDictCount++] = v;
    }
    for (std::uint32_t k = 0; k < m_nDictCount; ++k)
        table[m_dict[k]] = static_cast<std::uint16_t>(kEntryMark | k);
}

int CDigramPacker::Unpack(const CByteString& stream)
{
    Reset();
    const std::size_t length = stream.Length();
    if (length >= kMaxPackedLength || length == 0) return Refuse();
    const unsigned char* s = reinterpret_cast<const unsigned char*>(stream.CStr());
    m_pInput = s;

    // Every check comes before the dictionary is written, so a refused
    // stream leaves no partial state behind.
    const std::uint32_t count = s[0] - 33u;
    if (s[0] < 33 || count > kMaxDictEntries || 1 + 3 * std::size_t{count} > length) return Refuse();
    m_nDictCount = count;
    for (std::uint32_t k = 0; k < count; ++k)
        m_dict[k] = (s[1 + 3 * k] - 33u) + 50u * (s[2 + 3 * k] - 33u) + 2500u * (s[3 + 3 * k] - 33u);

    std::uint32_t n = 0;
    m_strPacked.Reserve(2 * length);
    for (std::size_t i = 1 + 3 * std::size_t{count}; i < length;) {
        const unsigned char c = s[i];
        if (c < kFirstCode) {
            if (i + 1 >= length) return Refuse();
            m_strPacked.Append(static_cast<char>(((c - 33u) * 16u + (s[i + 1] - 33u)) & 0xFF));
            i += 2;
            n += 1;
        } else {
            const std::uint32_t j = c - static_cast<std::uint32_t>(kFirstCode);
            if (j >= count) return Refuse();
            m_strPacked.Append(static_cast<char>((m_dict[j] >> 8) & 0xFF));
            m_strPacked.Append(static_cast<char>(m_dict[j] & 0xFF));
            i += 1;
            n += 2;
        }
    }
    m_nCount = n;
    return 0;
}

int CDigramPacker::Refuse()
{
    Reset();
    return QAVLIN_ERR_DAMAGED;
}
