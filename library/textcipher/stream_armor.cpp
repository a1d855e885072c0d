/*
 * Finds an armoured header in free text while ignoring every byte outside 33..125, and copies the
 * filtered bytes that follow it. The constructor stores each header's reader form as its lines
 * joined together, because filtering removes the line breaks between them. FindAfterHeader matches
 * against those forms, and ExtractAfterHeader filters onward from the position it returns.
 */
#include "textcipher/stream_armor.h"

CStreamArmor::CStreamArmor()
{
    m_headers[qavlin::kHeaderPublicKey].Assign(qavlin::kKeySystemLine);
    m_headers[qavlin::kHeaderPublicKey].Append(qavlin::kPublicKeyLine);
    m_headers[qavlin::kHeaderEncryptionKey].Assign(qavlin::kKeySystemLine);
    m_headers[qavlin::kHeaderEncryptionKey].Append(qavlin::kEncryptionKeyLine);
    m_headers[qavlin::kHeaderTextEncryption].Assign(qavlin::kTextEncryptionLine);
}

CStreamArmor::~CStreamArmor() = default;

namespace {

inline bool IsPrintable(unsigned char c) { return c >= 33 && c <= 125; }

constexpr std::size_t kMaxHeaderLength = 64;

}  // namespace

void CStreamArmor::FilterPrintable(CByteString& out, const char* input, std::size_t maxLength)
{
    out.Clear();
    // Room for every byte the filter may keep, so that out grows once.
    out.Reserve(qavlin::BoundedLength(input, maxLength));
    // Stops at the terminating zero or once maxLength bytes are kept; dropped bytes do not count
    // toward the limit.
    for (const unsigned char* p = reinterpret_cast<const unsigned char*>(input); *p && out.Length() < maxLength; ++p)
        if (IsPrintable(*p)) out.Append(static_cast<char>(*p));
}

void CStreamArmor::FilterHex(CByteString& out, const char* input, std::size_t maxLength)
{
    out.Clear();
    // Room for every byte the filter may keep, so that out grows once.
    out.Reserve(qavlin::BoundedLength(input, maxLength));
    for (const char* p = input; *p && out.Length() < maxLength; ++p)
        if ((*p >= '0' && *p <= '9') || (*p >= 'A' && *p <= 'F')) out.Append(*p);
}

const char* CStreamArmor::FindAfterHeader(const char* input, int number) const
{
    if (number < qavlin::kHeaderPublicKey || number > qavlin::kHeaderTextEncryption) return nullptr;
    const char* header = m_headers[number].CStr();
    const std::size_t length = m_headers[number].Length();
    // The 64-byte limit matches the size of the fixed fallback array below.
    if (length == 0 || length > kMaxHeaderLength) return nullptr;
    // Knuth-Morris-Pratt over the printable bytes: fallback[i] is the length
    // of the longest proper border of header[0 .. i].
    std::size_t fallback[kMaxHeaderLength];
    fallback[0] = 0;
    // Example: for a header "ABAB" the fallback values are 0, 0, 1, 2.
    for (std::size_t i = 1, k = 0; i < length; ++i) {
        while (k > 0 && header[i] != header[k]) k = fallback[k - 1];
        if (header[i] == header[k]) ++k;
        fallback[i] = k;
    }
    std::size_t matched = 0;
    for (const char* p = input; *p; ++p) {
        // Skipping here instead of filtering first lets the returned pointer index the raw input,
        // so a header that is indented or split across lines still matches.
        if (!IsPrintable(static_cast<unsigned char>(*p))) continue;
        while (matched > 0 && *p != header[matched]) matched = fallback[matched - 1];
        if (*p == header[matched]) ++matched;
        // Returning at the first full match picks the earliest header in the input.
        if (matched == length) return p + 1;
    }
    return nullptr;
}

bool CStreamArmor::ExtractAfterHeader(CByteString& out, const char* input, int number, std::size_t maxLength) const
{
    const char* after = FindAfterHeader(input, number);
    if (after == nullptr) return false;
    FilterPrintable(out, after, maxLength);
    return true;
}
