#pragma once

#include "common/byte_string.h"
#include "textcipher/armor_headers.h"

// Tolerant reader of armoured streams: everything outside the printable
// range 33..125 is dropped before the header is searched, so a block still
// reads after it was re-wrapped, indented or pasted into other text.
class CStreamArmor {
public:
    CStreamArmor();
    virtual ~CStreamArmor();

    // out <- the bytes of input in 33..125, in order.
    static void FilterPrintable(CByteString& out, const char* input);
    // out <- the bytes of input that are '0'..'9' or 'A'..'F', in order.
    static void FilterHex(CByteString& out, const char* input);
    // Finds the first reader form of header `number` (1..3) in the filtered
    // input; on success out <- everything after it. On failure out is kept.
    bool ExtractAfterHeader(CByteString& out, const char* input, int number) const;

private:
    CByteString m_headers[10];  // slots 1..3 hold the reader forms
};
