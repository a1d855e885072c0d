#pragma once

#include "common/byte_string.h"

// Writes the armoured key streams: the hex content as colon-separated pairs,
// twenty to a line, between the stream's header and closing.
class CKeyStreamWriter {
public:
    CKeyStreamWriter();
    virtual ~CKeyStreamWriter();

    void WritePublicKeyStream(CByteString& content);
    void WriteEncryptionKeyStream(CByteString& content);
    // Appends the content as pairs; an odd content gets a '0' appended to
    // the content itself first.
    void WritePairs(CByteString& content);

protected:
    CByteString m_strStream;
};
