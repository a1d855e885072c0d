#pragma once

#include <QByteArray>
#include <QString>

#include <optional>

// Text files as the wizard opens and saves them.

// The lines of raw file bytes as a text-mode reader sees them: CR LF is read
// as LF, a byte 0x1A ends the file, and every line, the last one too, is
// given back ending in CR LF. A CR not followed by LF stays in the line.
QByteArray ReadTextModeLines(const QByteArray& raw);

// The text of an opened file's lines (CR LF line breaks), in box form (LF).
// A UTF-8 byte-order mark, or valid UTF-8 with multi-byte sequences, is read
// as UTF-8; anything else as code page 932. NUL bytes become U+FFFD so that
// they show in the box instead of cutting the text.
QString DecodeTextFile(const QByteArray& lines);

// Reads a whole file with the two functions above; nothing when the file
// cannot be read.
std::optional<QString> ReadTextFile(const QString& path);

// Creates or empties the file and writes the bytes unchanged; false when
// the file cannot be written completely.
bool WriteTextFile(const QString& path, const QByteArray& bytes);
