#pragma once

#include "common/byte_string.h"
#include "textcipher/digram_packer.h"
#include "textcipher/logistic_shifter.h"
#include "textcipher/text_armor_writer.h"

// The engine behind TextEncrypt and TextDecrypt: packing, shifting, payload
// assembly and armour. One object serves one call.
class CTextCipher : public CDigramPacker, public CLogisticShifter, public CTextArmorWriter {
public:
    CTextCipher();
    ~CTextCipher() override;

    // Encrypts text (textSize is its length plus one) into m_strResult.
    // Returns QAVLIN_OK or QAVLIN_ERR_TEXT_TOO_LONG.
    int Encrypt(const char* text, int textSize, const char* password);
    // Finds the first ciphertext in armouredText and decrypts it into
    // m_strResult. Returns QAVLIN_OK, QAVLIN_ERR_NO_CIPHERTEXT,
    // QAVLIN_ERR_WRONG_PASSWORD or QAVLIN_ERR_DAMAGED.
    int Decrypt(const char* armouredText, const char* password);

    const CByteString& Result() const { return m_strResult; }
    // The unpacker's byte count minus one, as TextDecrypt reports it.
    int DecryptedCount() const { return static_cast<int>(m_nCount) - 1; }

private:
    CByteString m_strResult;
};
