#pragma once

#include <QByteArray>
#include <QString>

// Overwrites the characters of a string that holds a password before it is
// dropped, so that the password does not linger in freed memory. The
// string must be the last holder of its data (clear every box that shares
// it first); a shared copy would be detached and only the copy wiped.
void WipeString(QString& text);
void WipeBytes(QByteArray& bytes);
