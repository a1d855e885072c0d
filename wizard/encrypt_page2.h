#pragma once

#include "text_entry_page.h"

namespace qavlin::lumeric {

// Encryption 1/3: the text to encrypt, at most 4000 bytes in code page 932.
class CEncryptPage2 : public CTextEntryPage {
    Q_OBJECT
public:
    explicit CEncryptPage2(CEncryptSheet* pSheet);

    void OnWizardNext() override;

protected:
    void CheckText() override;
};

}  // namespace qavlin::lumeric
