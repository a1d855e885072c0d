#include "secret_text.h"

void WipeString(QString& text)
{
    text.fill(QChar(u'\0'));
    text.clear();
}

void WipeBytes(QByteArray& bytes)
{
    bytes.fill('\0');
    bytes.clear();
}
