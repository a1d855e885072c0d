#pragma once

#include "wizard_page.h"

class QLineEdit;

namespace qavlin::lumeric {

// Decryption 2/3: the password; its Next runs the decryption.
class CDecryptPage3 : public CWizardPage {
    Q_OBJECT
public:
    explicit CDecryptPage3(CEncryptSheet* pSheet);

    QString m_strPassword;

    void DoDataExchange(bool bSaveAndValidate) override;
    void OnSetActive() override;
    void OnWizardNext() override;
    QWidget* FirstField() const override;
    // Clears the password boxes and wipes the password members; the sheet
    // calls it when the wizard ends.
    void ForgetPassword();

private:
    QLineEdit* m_pPassword;
};

}  // namespace qavlin::lumeric
