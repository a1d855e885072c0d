#include "library_call.h"

#include "qavlin32.h"
#include "secret_text.h"
#include "wizard_limits.h"

#include <QLibrary>

namespace qavlin::lumeric {

namespace {

// Big enough for any result: the library writes without a bound, and a
// ciphertext pasted by the user may decrypt to up to 28670 bytes, far more
// than the ciphertext of the longest text this program encrypts.
constexpr qsizetype kResultBufferSize = QAVLIN_PLAINTEXT_SIZE;
static_assert(QAVLIN_CIPHERTEXT_SIZE(exchange::kWizardMaxTextBytes) <= kResultBufferSize);

// The password is wiped whatever happens: the caller hands over its only
// copy of the code-page form. So is the result buffer, which may hold a
// decrypted text: only the caller's copy of it is kept.
template <typename Function, typename Call>
int CallOnce(const QString& libraryPath, const char* exportName,
                            QByteArray& password, QByteArray* pResult, Call call)
{
    QLibrary library(libraryPath);
    int code = kNoLibrary;
    if (library.load()) {
        code = kMissingExport;
        if (auto function = reinterpret_cast<Function>(library.resolve(exportName))) {
            QByteArray buffer(kResultBufferSize, '\0');
            code = call(function, buffer.data(), password.constData());
            if (code == QAVLIN_OK)
                *pResult = QByteArray(buffer.constData()); // up to the terminating zero
            WipeBytes(buffer);
        }
        library.unload();
    }
    WipeBytes(password);
    return code;
}

} // namespace

int TextEncryptOnce(const QString& libraryPath, const QByteArray& text, QByteArray password,
                    QByteArray* pResult)
{
    return CallOnce<decltype(&TextEncryptC)>(
        libraryPath, "TextEncryptC", password, pResult,
        [&](auto function, char* buffer, const char* pszPassword) {
            return function(buffer, text.constData(), static_cast<int>(text.size()) + 1,
                            pszPassword, 0);
        });
}

int TextDecryptOnce(const QString& libraryPath, const QByteArray& cipherText,
                    QByteArray password, QByteArray* pResult)
{
    return CallOnce<decltype(&TextDecryptC)>(
        libraryPath, "TextDecryptC", password, pResult,
        [&](auto function, char* buffer, const char* pszPassword) {
            int length = 10000; // written by the library, not needed here
            return function(buffer, &length, cipherText.constData(), pszPassword, 0);
        });
}

}  // namespace qavlin::lumeric
