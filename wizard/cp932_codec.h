#ifndef LUMERIC_CP932_CODEC_H
#define LUMERIC_CP932_CODEC_H

#include <QByteArray>
#include <QString>

#include <optional>

// Code page 932 (Microsoft's Shift-JIS) in both directions. This is the one
// place that calls the platform's converter.

// The code-page-932 bytes of text, or nothing when text holds a character
// the code page cannot represent; *pUnencodable (when given) then receives
// the index of the first such character.
std::optional<QByteArray> EncodeCp932(const QString& text, qsizetype* pUnencodable = nullptr);

// The text of code-page-932 bytes; a byte sequence that is not valid code
// page 932 becomes U+FFFD, one per offending byte.
QString DecodeCp932(const QByteArray& bytes);

#endif
