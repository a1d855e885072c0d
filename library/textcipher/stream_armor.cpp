#include "textcipher/stream_armor.h"

#include <cstring>
#include <string_view>

CStreamArmor::CStreamArmor()
{
    m_headers[HEADER_PUBLIC_KEY].Assign(kKeySystemLine);
    m_headers[HEADER_PUBLIC_KEY].Append(kPublicKeyLine);
    m_headers[HEADER_ENCRYPTION_KEY].Assign(kKeySystemLine);
    m_headers[HEADER_ENCRYPTION_KEY].Append(kEncryptionKeyLine);
    m_headers[HEADER_TEXT_ENCRYPTION].Assign(kTextEncryptionLine);
}

CStreamArmor::~CStreamArmor() = default;

void CStreamArmor::FilterPrintable(CByteString& out, const char* input)
{
    out.Clear();
    for (const unsigned char* p = reinterpret_cast<const unsigned char*>(input); *p; ++p)
        if (*p >= 33 && *p <= 125) out.Append(static_cast<char>(*p));
}

void CStreamArmor::FilterHex(CByteString& out, const char* input)
{
    out.Clear();
    for (const char* p = input; *p; ++p)
        if ((*p >= '0' && *p <= '9') || (*p >= 'A' && *p <= 'F')) out.Append(*p);
}

bool CStreamArmor::ExtractAfterHeader(CByteString& out, const char* input, int number) const
{
    if (number < HEADER_PUBLIC_KEY || number > HEADER_TEXT_ENCRYPTION) return false;
    CByteString filtered;
    FilterPrintable(filtered, input);
    const std::string_view text(filtered.CStr(), filtered.Length());
    const std::string_view header(m_headers[number].CStr(), m_headers[number].Length());
    const std::size_t at = text.find(header);
    if (at == std::string_view::npos) return false;
    out.Assign(filtered.CStr() + at + header.size());
    return true;
}
