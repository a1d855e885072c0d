// The text functions of the C interface. Each pair member passes its
// arguments unchanged to one implementation, which builds a CTextCipher,
// runs one operation and copies the result out only on success.
#include <cstring>

#include "qavlin32.h"
#include "textcipher/text_cipher.h"

namespace {

// Writes the armoured text and its terminating zero into outText only when Encrypt returns 0, so
// outText must have room for the whole armour; on an error code outText is left untouched.
int TextEncrypt(char* outText, const char* text, int textSize, const char* password)
{
    CTextCipher cipher;
    const int result = cipher.Encrypt(text, textSize, password);
    if (result == 0) std::memcpy(outText, cipher.Result().CStr(), cipher.Result().Length() + 1);
    return result;
}

// On success copies the decrypted bytes with their terminating zero and sets *outLength to
// DecryptedCount; on failure neither output is written.
int TextDecrypt(char* outText, int* outLength, const char* armouredText, const char* password)
{
    CTextCipher cipher;
    const int result = cipher.Decrypt(armouredText, password);
    if (result == 0) {
        std::memcpy(outText, cipher.Result().CStr(), cipher.Result().Length() + 1);
        *outLength = cipher.DecryptedCount();
    }
    return result;
}

}  // namespace

extern "C" {

// Both return QAVLIN_VERSION and differ only in calling convention: B uses QAVLIN_STDCALL and C
// uses QAVLIN_CDECL.
QAVLIN_API int QAVLIN_STDCALL GetThisVersionB(void) { return QAVLIN_VERSION; }
QAVLIN_API int QAVLIN_CDECL GetThisVersionC(void) { return QAVLIN_VERSION; }

// The final unnamed int is part of the signature and is never read.
QAVLIN_API int QAVLIN_STDCALL TextEncryptB(char* outText, const char* text, int textSize,
                                           const char* password, int)
{
    return TextEncrypt(outText, text, textSize, password);
}

QAVLIN_API int QAVLIN_CDECL TextEncryptC(char* outText, const char* text, int textSize,
                                         const char* password, int)
{
    return TextEncrypt(outText, text, textSize, password);
}

QAVLIN_API int QAVLIN_STDCALL TextDecryptB(char* outText, int* outLength, const char* armouredText,
                                           const char* password, int)
{
    return TextDecrypt(outText, outLength, armouredText, password);
}

QAVLIN_API int QAVLIN_CDECL TextDecryptC(char* outText, int* outLength, const char* armouredText,
                                         const char* password, int)
{
    return TextDecrypt(outText, outLength, armouredText, password);
}

}  // extern "C"
