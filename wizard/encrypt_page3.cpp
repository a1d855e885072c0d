/*
 * The password page for encryption. Both boxes are checked on every edit, and Next is enabled only
 * for equal, encodable, non-empty passwords within the byte limit. Next calls the library with the
 * sheet's plaintext. The outcome goes back to the sheet, which keeps the ciphertext only on
 * success.
 */
#include "encrypt_page3.h"

#include "ansi_text.h"
#include "page_assets.h"
#include "encrypt_sheet.h"
#include "library_call.h"
#include "secret_text.h"
#include "wizard_buttons.h"
#include "wizard_limits.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace qavlin::lumeric {

CEncryptPage3::CEncryptPage3(CEncryptSheet* pSheet)
    : CWizardPage(pSheet, QStringLiteral("Lumeric 暗号化 2/3"), kEncryptBanner),
      m_pPassword(new QLineEdit(this)), m_pPasswordAgain(new QLineEdit(this))
{
    AddText(QStringLiteral("パスワードを設定してください。パスワードは、英数文字16文字以内にするよう"
                           "お願いします。また、大文字と小文字が区別されます。"));
    AddText(QStringLiteral("誤入力を避けるため、「再入力」ボックスにも再度パスワードを入力してください。"
                           "なお、パスワードはセキュリティーに配慮し、「*****」のように隠し表示を"
                           "しています。"));
    m_pPassword->setObjectName(QStringLiteral("password"));
    m_pPasswordAgain->setObjectName(QStringLiteral("passwordAgain"));
    m_pPassword->setEchoMode(QLineEdit::Password);
    m_pPasswordAgain->setEchoMode(QLineEdit::Password);

    auto* grid = new QGridLayout;
    grid->addWidget(new QLabel(QStringLiteral("パスワード："), this), 0, 0);
    grid->addWidget(m_pPassword, 0, 1);
    grid->addWidget(new QLabel(QStringLiteral("再入力："), this), 1, 0);
    grid->addWidget(m_pPasswordAgain, 1, 1);
    Content()->addSpacing(12);
    Content()->addLayout(grid);
    Content()->addStretch(1);

    SetStatusText(QStringLiteral("「次へ」ボタンを押して、暗号化を開始します。"));
    // Editing either box re-runs the whole check, so the buttons track both fields together.
    connect(m_pPassword, &QLineEdit::textChanged, this, &CEncryptPage3::CheckPassword);
    connect(m_pPasswordAgain, &QLineEdit::textChanged, this, &CEncryptPage3::CheckPassword);
}

void CEncryptPage3::DoDataExchange(bool bSaveAndValidate)
{
    if (bSaveAndValidate) {
        m_strPassword = m_pPassword->text();
        m_strPasswordAgain = m_pPasswordAgain->text();
    } else {
        m_pPassword->setText(m_strPassword);
        m_pPasswordAgain->setText(m_strPasswordAgain);
    }
}

void CEncryptPage3::OnSetActive()
{
    // Re-entering the page re-applies the buttons, since the previous page may have set others.
    CheckPassword();
    CommonActivationStep();
}

void CEncryptPage3::CheckPassword()
{
    // The first rule that matches wins.
    DoDataExchange(true);
    // Both entries are converted so the comparison and the limit apply to the bytes the library
    // would receive.
    const std::optional<QByteArray> password = PasswordToAnsi(m_strPassword);
    const std::optional<QByteArray> again = PasswordToAnsi(m_strPasswordAgain);
    // Back is always offered, and Next is added only by the final accepting rule.
    int buttons = PSWIZB_BACK;
    if (!password || !again) {
        SetStatusText(kUnencodableText);
    } else if (static_cast<std::size_t>(password->size()) > exchange::kWizardMaxPasswordBytes ||
               static_cast<std::size_t>(again->size()) > exchange::kWizardMaxPasswordBytes) {
        SetStatusText(QStringLiteral("16文字を超えています。文字数を減らしてください。"));
    } else if (*password != *again) {
        SetStatusText(QStringLiteral("パスワードが一致していません。"));
    } else if (!password->isEmpty()) {
        buttons |= PSWIZB_NEXT;
        SetStatusText(QStringLiteral("「次へ」ボタンを押して、暗号化を開始します。"));
    } else {
        SetStatusText(QStringLiteral("パスワードが設定されていません。"));
    }
    Sheet()->SetWizardButtons(buttons);
}

void CEncryptPage3::OnWizardNext()
{
    DoDataExchange(true);
    CEncryptSheet* sheet = Sheet();
    QByteArray cipherText;
    const int code =
        TextEncryptOnce(sheet->LibraryPath(), sheet->m_strPlainText,
                        PasswordToAnsi(m_strPassword).value_or(QByteArray()), &cipherText);
    sheet->StoreCallOutcome(code, cipherText, &sheet->m_strCipherText);
}

QWidget* CEncryptPage3::FirstField() const
{
    return m_pPassword;
}

void CEncryptPage3::ForgetPassword()
{
    m_pPassword->clear();
    m_pPasswordAgain->clear();
    WipeString(m_strPassword);
    WipeString(m_strPasswordAgain);
}

}  // namespace qavlin::lumeric
