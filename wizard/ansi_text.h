#ifndef LUMERIC_ANSI_TEXT_H
#define LUMERIC_ANSI_TEXT_H

#include <QByteArray>
#include <QString>

#include <optional>

// The boxes hold Unicode with LF line breaks; the library, and every byte
// limit, see code page 932 with CR LF line breaks. These two functions are
// the crossing.

// The code-page-932 form of a box's text (LF becomes CR LF), or nothing when
// the text holds a character code page 932 cannot represent, or a NUL.
std::optional<QByteArray> BoxToAnsi(const QString& boxText);

// The code-page-932 form of a box's text with every character the code page
// cannot represent, and every NUL, left out: what a decryption page hands
// to the library, since such characters are never part of a ciphertext.
QByteArray BoxToAnsiDropping(const QString& boxText);

// The first character of a box's text that code page 932 cannot represent
// (a NUL included), and its line counted from 1; nothing when there is none.
struct SUnencodable {
    QString character;
    int line = 0;
};
std::optional<SUnencodable> FindUnencodable(const QString& boxText);

// The box form of code-page-932 bytes (CR LF becomes LF).
QString AnsiToBox(const QByteArray& ansi);

#endif
