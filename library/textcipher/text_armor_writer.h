#pragma once

#include "common/byte_string.h"

// Writes a ciphertext payload as an armoured block: header line, payload in
// lines of 60 characters, closing block.
class CTextArmorWriter {
public:
    CTextArmorWriter();
    virtual ~CTextArmorWriter();

    // Replaces the payload by its armoured form.
    void WriteArmor(CByteString& payload) const;

protected:
    CByteString m_strHeader;
};
