#pragma once
// Builds ciphertexts around a hand-made packed stream, so that tests can
// feed the decrypter streams that no encryption would produce.
#include <string>

#include "textcipher/logistic_shifter.h"
#include "textcipher/text_armor_writer.h"

namespace qavlin_test {

struct SealOptions {
    unsigned posOffset = 0;  // written into payload positions 3-4
    unsigned sumOffset = 0;  // written into payload positions 5-6
    int lengthDelta = 0;     // added to the announced character count
};

class Sealer : public CLogisticShifter, public CTextArmorWriter {
public:
    std::string Seal(const std::string& packed, const char* password, SealOptions o = {})
    {
        SetPassword(password);
        MakeCheckString();
        m_nPos += o.posOffset;
        m_nSum += o.sumOffset;
        ShiftOut(CByteString(packed.c_str()));
        const unsigned n = static_cast<unsigned>(static_cast<int>(packed.size()) + o.lengthDelta);
        std::string payload{char(n % 50 + 33), char(n / 50 % 50 + 33), char(n / 2500 + 33),
                            char(o.posOffset % 50 + 33), char(o.posOffset / 50 + 33),
                            char(o.sumOffset % 50 + 33), char(o.sumOffset / 50 + 33)};
        payload += m_strCheck.CStr();
        payload += m_strCipher.CStr();
        CByteString armoured(payload.c_str());
        WriteArmor(armoured);
        return armoured.CStr();
    }
};

}  // namespace qavlin_test
