#pragma once

#include "decrypt_page2.h"
#include "decrypt_page3.h"
#include "decrypt_page4.h"
#include "encrypt_page2.h"
#include "encrypt_page3.h"
#include "encrypt_page4.h"
#include "encrypt_page5.h"

#include <array>

class QRadioButton;

namespace qavlin::lumeric {

// The start page: the choice between encryption and decryption. It owns
// every other page object, so that their texts last for the whole run.
class CEncryptPage1 : public CWizardPage {
    Q_OBJECT
public:
    explicit CEncryptPage1(CEncryptSheet* pSheet);

    CEncryptPage2 m_page2;
    CEncryptPage3 m_page3;
    CEncryptPage4 m_page4;
    CEncryptPage5 m_page5;
    CDecryptPage2 m_decryptPage2;
    CDecryptPage3 m_decryptPage3;
    CDecryptPage4 m_decryptPage4;
    // 0 = encrypt, 1 = decrypt.
    int m_nChoice = -1;

    // Every page object other than this one.
    std::array<CWizardPage*, 7> BranchPages();

    void DoDataExchange(bool bSaveAndValidate) override;
    void OnSetActive() override;
    void OnWizardNext() override;
    QWidget* FirstField() const override;

private:
    QRadioButton* m_pEncrypt;
    QRadioButton* m_pDecrypt;
};

}  // namespace qavlin::lumeric
