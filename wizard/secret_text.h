#pragma once

#include <QByteArray>
#include <QString>

namespace qavlin::lumeric {

// Overwrites the characters of a string that holds a password or a
// decrypted text before it is dropped, so that it does not linger in freed
// memory. The string must be the last holder of its data (clear every box
// that shares it first); a shared copy would be detached and only the copy
// wiped.
void WipeString(QString& text);
void WipeBytes(QByteArray& bytes);

// Tests install an observer to see every region just before it is wiped
// (null removes it).
using WipeObserver = void (*)(const void* p, qsizetype size);
void SetWipeObserver(WipeObserver observer);

}  // namespace qavlin::lumeric
