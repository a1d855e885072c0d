#include "textcipher/text_cipher.h"

#include <algorithm>

#include "qavlin32.h"
#include "textcipher/stream_armor.h"

CTextCipher::CTextCipher() = default;

CTextCipher::~CTextCipher() = default;

int CTextCipher::Encrypt(const char* text, int textSize, const char* password)
{
    // Only one byte beyond the longest text is looked at: a longer text is
    // refused without being read to its end.
    std::uint32_t length = 0;
    while (length <= QAVLIN_MAX_TEXT_LENGTH && text[length] != 0) ++length;
    if (length > QAVLIN_MAX_TEXT_LENGTH) return QAVLIN_ERR_TEXT_TOO_LONG;
    if (textSize <= 0 || static_cast<std::uint32_t>(textSize) > CDigramPacker::kMaxTextPositions)
        return QAVLIN_ERR_TEXT_TOO_LONG;

    // A textSize beyond the terminating zero would make the packer read
    // past the caller's text; the zero byte is the last one it may take.
    const std::uint32_t size = std::min(static_cast<std::uint32_t>(textSize), length + 1);
    if (Pack(text, size) != 0) return QAVLIN_ERR_TEXT_TOO_LONG;

    m_strResult.Clear();
    SetPassword(password);
    MakeCheckString();
    ShiftOut(m_strPacked);
    m_strResult.Reserve(kHeadLength + m_strCipher.Length());
    m_strResult.Append(m_strPrefix);
    m_strResult.Append(m_strCheck);
    m_strResult.Append(m_strCipher);
    WriteArmor(m_strResult);
    return QAVLIN_OK;
}

int CTextCipher::Decrypt(const char* armouredText, const char* password)
{
    SetPassword(password);
    MakeCheckString();
    // The payload is the head and at most kMaxPackedLength - 1 characters:
    // a longer count is refused by Unpack, so characters beyond that length
    // never decide a result and a long pasted text is not copied.
    CByteString payload;
    if (!CStreamArmor().ExtractAfterHeader(payload, armouredText, qavlin::kHeaderTextEncryption,
                                           kHeadLength + kMaxPackedLength - 1))
        return QAVLIN_ERR_NO_CIPHERTEXT;
    if (!CheckMatches(payload)) return QAVLIN_ERR_WRONG_PASSWORD;
    if (!ShiftIn(payload) || Unpack(m_strCipher) != 0) return QAVLIN_ERR_DAMAGED;
    m_strResult = m_strPacked;
    return QAVLIN_OK;
}
