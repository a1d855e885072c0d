#pragma once

#include "wizard_page.h"

class QLineEdit;

namespace qavlin::lumeric {

// Encryption 2/3: the password, entered twice; its Next runs the encryption.
class CEncryptPage3 : public CWizardPage {
    Q_OBJECT
public:
    explicit CEncryptPage3(CEncryptSheet* pSheet);

    // The password handed to the library.
    QString m_strPassword;
    // The re-entry, only compared with the password.
    QString m_strPasswordAgain;

    void DoDataExchange(bool bSaveAndValidate) override;
    void OnSetActive() override;
    void OnWizardNext() override;
    QWidget* FirstField() const override;
    // Clears the password boxes and wipes the password members; the sheet
    // calls it when the wizard ends.
    void ForgetPassword();

private:
    void CheckPassword();

    QLineEdit* m_pPassword;
    QLineEdit* m_pPasswordAgain;
};

}  // namespace qavlin::lumeric
