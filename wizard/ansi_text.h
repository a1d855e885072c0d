#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// The boxes hold Unicode with LF line breaks; the library, and every byte
// limit, see code page 932 with CR LF line breaks. These two functions are
// the crossing.

// The code-page-932 form of a box's text (LF becomes CR LF), or nothing when
// the text holds a character code page 932 cannot represent, or a NUL.
std::optional<QByteArray> BoxToAnsi(const QString& boxText);

// The box form of code-page-932 bytes (CR LF becomes LF).
QString AnsiToBox(const QByteArray& ansi);
