#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

namespace qavlin::lumeric {

// The boxes hold Unicode with LF line breaks; the library, and every byte
// limit, see code page 932 with CR LF line breaks. These functions are the
// crossing, over the exchange module's rules.

// The code-page-932 form of a box's text (every line break becomes CR LF),
// or nothing when the text holds a character code page 932 cannot
// represent, or a NUL.
std::optional<QByteArray> BoxToAnsi(const QString& boxText);

// The code-page-932 form of a password box's text, or nothing as above.
std::optional<QByteArray> PasswordToAnsi(const QString& password);

// The two forms above with every character that code page 932 cannot
// represent, and every NUL, left out: what the decryption pages hand to the
// library, since such characters are never part of a ciphertext.
QByteArray BoxToAnsiDropping(const QString& boxText);
QByteArray PasswordToAnsiDropping(const QString& password);

// The first character of a box's text that code page 932 cannot represent
// (a NUL included) and its place, counted from 1 in characters.
struct SUnencodable {
    char32_t codePoint = 0;
    qsizetype line = 0;
    qsizetype column = 0;
};
std::optional<SUnencodable> FindUnencodable(const QString& boxText);

// How a message names a character: "U+1F600 (😀)", or the code point alone
// for one that does not show as itself.
QString DescribeCharacter(char32_t codePoint);

// The box form of code-page-932 bytes (CR LF becomes LF); a byte that is
// not valid code page 932 shows as U+FFFD.
QString AnsiToBox(const QByteArray& ansi);

}  // namespace qavlin::lumeric
