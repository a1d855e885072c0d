#pragma once

#include <QByteArray>

#include <optional>

// A ciphertext quoted in a mail reply ("> " before every line) fails as
// given: the quote marks read as payload. This gives the first block of the
// text (code page 932) with the quote prefix of its header line taken off
// every line that carries it, or nothing when the header is not quoted.
std::optional<QByteArray> UnquotedCipherText(const QByteArray& cipherText);
