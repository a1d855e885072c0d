/*
 * Wraps a payload in a header line, 60-character lines each ending in CRLF, and the closing block
 * from AppendMakerBlock, then puts the result in place of the payload.
 */
#include "textcipher/text_armor_writer.h"

#include "textcipher/armor_headers.h"
#include "textcipher/closing_block.h"

namespace {
constexpr std::size_t kLineWidth = 60;
}

CTextArmorWriter::CTextArmorWriter() : m_strHeader(qavlin::kTextEncryptionLine) {}

CTextArmorWriter::~CTextArmorWriter() = default;

void CTextArmorWriter::WriteArmor(CByteString& payload) const
{
    const std::size_t n = payload.Length();
    CByteString out;
    out.Reserve(m_strHeader.Length() + n + 2 * (n / kLineWidth + 1) + 128);
    out.Append(m_strHeader);
    out.Append("\r\n");
    for (std::size_t at = 0; at < n; at += kLineWidth) {
        out.Append(payload.CStr() + at, kLineWidth);
        out.Append("\r\n");
    }
    qavlin::AppendMakerBlock(out);
    payload = out;
}
