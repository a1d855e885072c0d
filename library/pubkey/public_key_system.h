#pragma once

#include "common/byte_string.h"
#include "largeint/large_int.h"
#include "textcipher/key_stream_writer.h"

// Static-ephemeral Diffie-Hellman over the safe-prime moduli of the table:
// the recipient's private exponent comes from a password, the sender's from
// the random source. One object serves one call of the C interface.
class CPublicKeySystem : public CKeyStreamWriter {
public:
    CPublicKeySystem();
    ~CPublicKeySystem() override;

    // Selects the smallest table size not below keyBits.
    void SetKeyBits(int keyBits);

    // Makes the public-key stream g, y = g^x mod p, p of the password into
    // Result(). Returns QAVLIN_OK, QAVLIN_ERR_NO_GENERATOR (no generator, or
    // a size without a modulus) or QAVLIN_ERR_BAD_PASSWORD (empty, or longer
    // than QAVLIN_MAX_KEY_PASSWORD_LENGTH, beyond which the password's
    // number and weights no longer fit CLargeInt).
    int MakePublicKey(const char* password);
    // Reads the first public-key stream in the text, draws k and makes the
    // encryption-key stream g, c = g^k mod p, 0, p into Result() and the
    // shared-key text of y^k mod p into SharedKey(). Returns QAVLIN_OK,
    // QAVLIN_ERR_NO_PUBLIC_KEY or QAVLIN_ERR_BAD_KEY_NUMBER.
    int MakeEncryptKey(const char* publicKeyStream);
    // Reads the first encryption-key stream in the text and recovers the
    // shared-key text c^x mod p of the password into SharedKey(). Returns
    // QAVLIN_OK, QAVLIN_ERR_NO_ENCRYPTION_KEY, QAVLIN_ERR_BAD_KEY_NUMBER or
    // QAVLIN_ERR_BAD_PASSWORD. A wrong password is not detected: it gives
    // QAVLIN_OK and another text.
    int GetDecryptKey(const char* encryptionKeyStream, const char* password);

    const CByteString& Result() const { return m_strResult; }
    const CByteString& SharedKey() const { return m_strSharedKey; }
    int KeyBits() const { return m_nKeyBits; }

    // The table modulus for the selected size, or zero for a size without one.
    CLargeInt GetModulus() const;
    // Draws generator candidates of keyBits * 5/17 decimal digits: the first
    // passing candidate of draws 1..49, zero when only the fiftieth passes,
    // the fiftieth candidate when none passes.
    static CLargeInt FindGenerator(const CLargeInt& p, int keyBits);
    // The sum of the password's bytes, read as signed 8-bit values, times
    // 256^i, the first byte least significant. Reads at most
    // QAVLIN_MAX_KEY_PASSWORD_LENGTH bytes: longer passwords are refused
    // before this is called.
    static CLargeInt PasswordToNumber(const char* text);

private:
    CByteString m_strSharedKey;
    CByteString m_strResult;
    int m_nKeyBits;
};
