#pragma once

#include <cstddef>
#include <cstdint>

#include "common/byte_string.h"
#include "textcipher/armor_headers.h"

// Tolerant reader of armoured streams: everything outside the printable
// range 33..125 is dropped before the header is searched, so a block still
// reads after it was re-wrapped, indented or pasted into other text.
class CStreamArmor {
public:
    CStreamArmor();
    virtual ~CStreamArmor();

    // out <- the bytes of input in 33..125, in order (at most maxLength).
    static void FilterPrintable(CByteString& out, const char* input, std::size_t maxLength = SIZE_MAX);
    // out <- the bytes of input that are '0'..'9' or 'A'..'F', in order (at
    // most maxLength).
    static void FilterHex(CByteString& out, const char* input, std::size_t maxLength = SIZE_MAX);
    // Finds the first reader form of header `number` (1..3) in the filtered
    // input and returns the position in input just after its last
    // character, or null. The input is read once, without a filtered copy.
    const char* FindAfterHeader(const char* input, int number) const;
    // On success out <- the filtered input after that header (at most
    // maxLength bytes of it: a reader that needs no more keeps a long
    // pasted text out of memory). On failure out is kept.
    bool ExtractAfterHeader(CByteString& out, const char* input, int number,
                            std::size_t maxLength = SIZE_MAX) const;

private:
    CByteString m_headers[10];  // slots 1..3 hold the reader forms
};
