// The key functions of the C interface. Each pair member passes its
// arguments unchanged to one implementation, which builds a
// CPublicKeySystem, runs one operation and copies the results out only on
// success.
#include <cstring>

#include "pubkey/public_key_system.h"
#include "qavlin32.h"

namespace {

// Copies the terminator too, so out must hold Length() + 1 bytes.
void CopyOut(char* out, const CByteString& s) { std::memcpy(out, s.CStr(), s.Length() + 1); }

// The key width is set before the key is built; its range checks lie in CPublicKeySystem.
int MakePublicKey(char* outStream, int keyBits, const char* password)
{
    CPublicKeySystem keys;
    keys.SetKeyBits(keyBits);
    const int result = keys.MakePublicKey(password);
    // On a nonzero result the caller's buffer is left as it was.
    if (result == 0) CopyOut(outStream, keys.Result());
    return result;
}

int MakeEncryptKey(char* outStream, char* outSharedKey, const char* publicKeyStream)
{
    CPublicKeySystem keys;
    const int result = keys.MakeEncryptKey(publicKeyStream);
    // Both the stream and the shared key are written only when the operation returns 0; otherwise
    // neither buffer changes.
    if (result == 0) {
        CopyOut(outStream, keys.Result());
        CopyOut(outSharedKey, keys.SharedKey());
    }
    return result;
}

int GetDecryptKey(char* outSharedKey, const char* encryptionKeyStream, const char* password)
{
    CPublicKeySystem keys;
    const int result = keys.GetDecryptKey(encryptionKeyStream, password);
    if (result == 0) CopyOut(outSharedKey, keys.SharedKey());
    return result;
}

}  // namespace

extern "C" {

// Each B and C pair differs only in its calling-convention macro; both call the same
// implementation. The unnamed trailing int is accepted and ignored.
QAVLIN_API int QAVLIN_STDCALL MakePublicKeyB(char* outStream, int keyBits, const char* password, int)
{
    return MakePublicKey(outStream, keyBits, password);
}

QAVLIN_API int QAVLIN_CDECL MakePublicKeyC(char* outStream, int keyBits, const char* password, int)
{
    return MakePublicKey(outStream, keyBits, password);
}

// The unnamed int after outSharedKey and the trailing one are both ignored; only the two buffers
// and the stream reach MakeEncryptKey.
QAVLIN_API int QAVLIN_STDCALL MakeEncryptKeyB(char* outStream, char* outSharedKey, int,
                                              const char* publicKeyStream, int)
{
    return MakeEncryptKey(outStream, outSharedKey, publicKeyStream);
}

QAVLIN_API int QAVLIN_CDECL MakeEncryptKeyC(char* outStream, char* outSharedKey, int,
                                            const char* publicKeyStream, int)
{
    return MakeEncryptKey(outStream, outSharedKey, publicKeyStream);
}

// The two trailing unnamed ints are ignored; the password and stream pass through unchanged.
QAVLIN_API int QAVLIN_STDCALL GetDecryptKeyB(char* outSharedKey, const char* encryptionKeyStream,
                                             const char* password, int, int)
{
    return GetDecryptKey(outSharedKey, encryptionKeyStream, password);
}

QAVLIN_API int QAVLIN_CDECL GetDecryptKeyC(char* outSharedKey, const char* encryptionKeyStream,
                                           const char* password, int, int)
{
    return GetDecryptKey(outSharedKey, encryptionKeyStream, password);
}

}  // extern "C"
