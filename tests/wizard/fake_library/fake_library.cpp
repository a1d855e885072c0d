// A cipher library that is not the real one: no TextEncryptC at all, and a
// TextDecryptC that succeeds with the longest result any ciphertext can
// decrypt to, so that the wizard's result buffer is tried at its limit.
#include "qavlin32.h"

#include <cstring>

extern "C" int TextDecryptC(char* outText, int* outLength, const char*, const char*, int)
{
    std::memset(outText, 'x', QAVLIN_PLAINTEXT_SIZE - 1);
    outText[QAVLIN_PLAINTEXT_SIZE - 1] = '\0';
    *outLength = QAVLIN_PLAINTEXT_SIZE - 1;
    return QAVLIN_OK;
}
