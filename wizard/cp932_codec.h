#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// Code page 932 (Microsoft's Shift-JIS) in both directions. This is the one
// place that calls the platform's converter.

// The code-page-932 bytes of text, or nothing when text holds a character
// the code page cannot represent.
std::optional<QByteArray> EncodeCp932(const QString& text);

// The text of code-page-932 bytes; a byte sequence that is not valid code
// page 932 becomes U+FFFD, one per offending byte.
QString DecodeCp932(const QByteArray& bytes);
