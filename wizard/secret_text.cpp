/*
 * Each wipe shows the region to the optional process-wide observer, overwrites it with zeros, then
 * empties the container.
 */
#include "secret_text.h"

namespace qavlin::lumeric {

namespace {

WipeObserver g_observer = nullptr;

void Observe(const void* p, qsizetype size)
{
    if (g_observer)
        g_observer(p, size);
}

} // namespace

void WipeString(QString& text)
{
    // The observer gets a size in bytes, not characters: 5 characters report 10.
    Observe(text.constData(), text.size() * qsizetype(sizeof(QChar)));
    text.fill(QChar(u'\0'));
    text.clear();
}

void WipeBytes(QByteArray& bytes)
{
    Observe(bytes.constData(), bytes.size());
    bytes.fill('\0');
    bytes.clear();
}

void SetWipeObserver(WipeObserver observer)
{
    g_observer = observer;
}

}  // namespace qavlin::lumeric
