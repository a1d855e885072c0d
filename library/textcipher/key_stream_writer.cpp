/*
 * Builds the text form of key streams in m_strStream: a two-line header, the hex content as pairs,
 * then a closing that depends on the stream kind. WritePairs pads odd content with a '0' and
 * follows every pair with ':', except each twentieth pair, which ends its line with CRLF.
 */
#include "textcipher/key_stream_writer.h"

#include "textcipher/armor_headers.h"
#include "textcipher/closing_block.h"

namespace {
constexpr std::size_t kCharsPerLine = 40;

void WriteKeyHeader(CByteString& out, const char* kindLine)
{
    out.Assign(qavlin::kKeySystemLine);
    out.Append("\r\n");
    out.Append(kindLine);
    out.Append("\r\n");
}
}  // namespace

CKeyStreamWriter::CKeyStreamWriter() = default;

CKeyStreamWriter::~CKeyStreamWriter() = default;

void CKeyStreamWriter::WritePublicKeyStream(CByteString& content)
{
    WriteKeyHeader(m_strStream, qavlin::kPublicKeyLine);
    WritePairs(content);
    m_strStream.Append("\r\n-END-OF-KEY-STREAM-");
    qavlin::AppendMakerBlock(m_strStream);
}

void CKeyStreamWriter::WriteEncryptionKeyStream(CByteString& content)
{
    WriteKeyHeader(m_strStream, qavlin::kEncryptionKeyLine);
    WritePairs(content);
    m_strStream.Append("\r\n");
}

void CKeyStreamWriter::WritePairs(CByteString& content)
{
    if (content.Length() % 2 != 0) content.Append('0');
    for (std::size_t n = 2; n <= content.Length(); n += 2) {
        m_strStream.Append(content.CStr() + n - 2, 2);
        // n counts characters up to the end of this pair, so n = 40, 80 and so on end a line: pair
        // 20 takes CRLF and pair 21 starts the next line.
        m_strStream.Append(n % kCharsPerLine == 0 ? "\r\n" : ":");
    }
}
