#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// One run of the cipher library: load it from libraryPath, look up the
// export by name, make exactly one call, unload it again.
//
// The result is nothing when the library cannot be loaded; otherwise the
// library's result code (0 is success), or kMissingExport when the library
// lacks the export. On success *pResult holds the library's zero-terminated
// result text; on any failure it is left alone. The password (code page 932
// bytes) is wiped after the call.

inline constexpr int kMissingExport = -1;

std::optional<int> TextEncryptOnce(const QString& libraryPath, const QByteArray& text,
                                   QByteArray password, QByteArray* pResult);

std::optional<int> TextDecryptOnce(const QString& libraryPath, const QByteArray& cipherText,
                                   QByteArray password, QByteArray* pResult);
