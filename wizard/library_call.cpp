#include "library_call.h"

#include "qavlin32.h"

#include <QLibrary>

namespace {

// Big enough for any result: the library writes without a bound, and a
// ciphertext pasted by the user may decrypt to up to 28670 bytes, far more
// than the ciphertext of the longest text this program encrypts.
constexpr qsizetype kResultBufferSize = QAVLIN_PLAINTEXT_SIZE;
static_assert(QAVLIN_CIPHERTEXT_SIZE(4000) <= kResultBufferSize);

template <typename Function, typename Call>
std::optional<int> CallOnce(const QString& libraryPath, const char* exportName,
                            QByteArray* pResult, Call call)
{
    QLibrary library(libraryPath);
    if (!library.load())
        return std::nullopt;
    int code = kMissingExport;
    if (auto function = reinterpret_cast<Function>(library.resolve(exportName))) {
        QByteArray buffer(kResultBufferSize, '\0');
        code = call(function, buffer.data());
        if (code == QAVLIN_OK)
            *pResult = QByteArray(buffer.constData()); // up to the terminating zero
    }
    library.unload();
    return code;
}

} // namespace

std::optional<int> TextEncryptOnce(const QString& libraryPath, const QByteArray& text,
                                   const QByteArray& password, QByteArray* pResult)
{
    return CallOnce<decltype(&TextEncryptC)>(
        libraryPath, "TextEncryptC", pResult, [&](auto function, char* buffer) {
            return function(buffer, text.constData(), static_cast<int>(text.size()) + 1,
                            password.constData(), 0);
        });
}

std::optional<int> TextDecryptOnce(const QString& libraryPath, const QByteArray& cipherText,
                                   const QByteArray& password, QByteArray* pResult)
{
    return CallOnce<decltype(&TextDecryptC)>(
        libraryPath, "TextDecryptC", pResult, [&](auto function, char* buffer) {
            int length = 10000; // written by the library, not needed here
            return function(buffer, &length, cipherText.constData(), password.constData(), 0);
        });
}
