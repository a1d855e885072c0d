#pragma once
#include <cstdint>

#include "common/byte_string.h"

// Packs a text with a dictionary of its frequent byte pairs into the
// characters 33..122, and unpacks such a stream. The packed stream is:
// count+33, three characters per dictionary pair, then body tokens (a code
// '1'+j for entry j, or a literal of two characters 33..48).
class CDigramPacker {
public:
    static constexpr std::uint32_t kMaxDictEntries = 74;
    static constexpr std::uint32_t kMaxTextPositions = 7168;     // L must stay below
    static constexpr std::size_t kMaxPackedLength = 14336;       // a stream must stay below

    CDigramPacker();
    virtual ~CDigramPacker();

    // Packs the first textSize - 1 positions of text (the byte at position
    // textSize - 1 is read as the partner of the last pair). Returns 0, or
    // QAVLIN_ERR_DAMAGED when textSize is 0 or above kMaxTextPositions.
    int Pack(const char* text, std::uint32_t textSize);
    // Restores the text of a packed stream into m_strPacked. Returns 0, or
    // QAVLIN_ERR_DAMAGED for a stream of kMaxPackedLength characters or more
    // or one that is malformed
    // (bad dictionary count, cut-off entry or literal, unknown code).
    int Unpack(const CByteString& stream);
    void Reset();

protected:
    CByteString m_strPacked;
    std::uint32_t m_dict[75];
    const unsigned char* m_pInput;
    std::uint32_t m_nDictCount;
    std::uint32_t m_nCount;

private:
    // Counts the text's pairs in the table, takes the dictionary and marks
    // its pairs in the table with their codes.
    void ChooseDictionary(std::uint16_t* table);
    // Leaves the packer empty and returns the refusal code.
    int Refuse();
};
