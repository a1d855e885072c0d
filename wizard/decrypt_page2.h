#pragma once

#include "text_entry_page.h"

namespace qavlin::lumeric {

// Decryption 1/3: the ciphertext, passed whole to the library, which finds
// the armoured block in it.
class CDecryptPage2 : public CTextEntryPage {
    Q_OBJECT
public:
    explicit CDecryptPage2(CEncryptSheet* pSheet);

    void OnWizardNext() override;

protected:
    void CheckText() override;
};

}  // namespace qavlin::lumeric
