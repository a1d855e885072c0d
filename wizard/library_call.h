#pragma once

#include <QByteArray>
#include <QString>

namespace qavlin::lumeric {

// One run of the cipher library: load it from libraryPath, look up the
// export by name, make exactly one call, unload it again.
//
// The result is the library's result code (0 is success), kNoLibrary when
// the library cannot be loaded, or kMissingExport when it lacks the export.
// On success *pResult holds the library's zero-terminated result text; on
// any failure it is left alone. The password (code page 932 bytes) and the
// library's result buffer are wiped after the call.

inline constexpr int kMissingExport = -1;
inline constexpr int kNoLibrary = -2;

int TextEncryptOnce(const QString& libraryPath, const QByteArray& text, QByteArray password,
                    QByteArray* pResult);

int TextDecryptOnce(const QString& libraryPath, const QByteArray& cipherText,
                    QByteArray password, QByteArray* pResult);

}  // namespace qavlin::lumeric
