#pragma once
#include <cstdint>

#include "common/byte_buffer.h"
#include "common/byte_string.h"

// Moves packed characters inside 33..125 by amounts from a key stream: a
// 1024-byte mixing table built from the password, walked by a logistic
// state. Also derives the 50-character check string of the password.
class CLogisticShifter {
public:
    static constexpr std::size_t kCheckLength = 50;
    static constexpr std::size_t kPrefixLength = 7;
    static constexpr std::size_t kHeadLength = kPrefixLength + kCheckLength;

    CLogisticShifter();
    virtual ~CLogisticShifter();

    void SetPassword(const char* password);
    void MakeCheckString();
    void ShiftOut(const CByteString& packed);
    // True when the payload's check field equals the check string.
    bool CheckMatches(const CByteString& payload) const;
    // Unshifts the characters the payload's prefix announces. Returns false,
    // leaving m_strCipher empty, when the payload holds fewer of them.
    bool ShiftIn(const CByteString& payload);

protected:
    CByteBuffer m_table;
    CByteString m_strCheck;
    CByteString m_strCipher;
    CByteString m_strPrefix;
    CByteBuffer m_password;  // the password's first 50 bytes, zero-filled
    double m_dState;
    std::uint32_t m_nSum;
    std::uint32_t m_nPos;

private:
    // One key-stream step shared by ShiftOut and ShiftIn: advances x, a, b
    // and returns the shift amount b mod 93.
    std::uint32_t NextShift(double& x, std::uint32_t& a, std::uint32_t& b) const;
};
