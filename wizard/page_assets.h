#pragma once

#include <QString>

namespace qavlin::lumeric {

// What several pages share: the three banner pictures, bundled into the
// program, and one status line.
inline const QString kStartBanner = QStringLiteral(":/lumeric/banner_start.png");
inline const QString kEncryptBanner = QStringLiteral(":/lumeric/banner_encrypt.png");
inline const QString kDecryptBanner = QStringLiteral(":/lumeric/banner_decrypt.png");

// The status line of the password page when a password holds a character
// that code page 932, and so the library, cannot take. It does not name the
// character, which the masked box hides.
inline const QString kUnencodableText =
    QStringLiteral("Shift_JISで表せない文字が含まれています。その文字を削除してください。");

}  // namespace qavlin::lumeric
