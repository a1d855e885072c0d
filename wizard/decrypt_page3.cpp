#include "decrypt_page3.h"

#include "ansi_text.h"
#include "page_assets.h"
#include "encrypt_sheet.h"
#include "library_call.h"
#include "qavlin32.h"
#include "quoted_mail.h"
#include "secret_text.h"
#include "wizard_buttons.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

namespace {

const QString kNextLine = QStringLiteral("「次へ」ボタンを押して、復号化を開始します。");

} // namespace

CDecryptPage3::CDecryptPage3(CEncryptSheet* pSheet)
    : CWizardPage(pSheet, QStringLiteral("Lumeric 復号化 2/3"), kDecryptBanner),
      m_pPassword(new QLineEdit(this))
{
    AddText(QStringLiteral("パスワードを入力してください。大文字と小文字は区別されます。"));
    m_pPassword->setObjectName(QStringLiteral("password"));
    m_pPassword->setEchoMode(QLineEdit::Password);
    auto* row = new QHBoxLayout;
    row->addWidget(new QLabel(QStringLiteral("パスワード："), this));
    row->addWidget(m_pPassword, 1);
    Content()->addSpacing(40);
    Content()->addLayout(row);
    Content()->addStretch(1);

    SetStatusText(kNextLine);
}

void CDecryptPage3::DoDataExchange(bool bSaveAndValidate)
{
    if (bSaveAndValidate)
        m_strPassword = m_pPassword->text();
    else
        m_pPassword->setText(m_strPassword);
}

void CDecryptPage3::OnSetActive()
{
    // Any password goes to the library, the empty one too: its answer
    // decides.
    Sheet()->SetWizardButtons(PSWIZB_BACK | PSWIZB_NEXT);
    CommonActivationStep();
}

void CDecryptPage3::OnWizardNext()
{
    DoDataExchange(true);
    CEncryptSheet* sheet = Sheet();
    QByteArray password = PasswordToAnsiDropping(m_strPassword);
    QByteArray plainText;
    int code = TextDecryptOnce(sheet->LibraryPath(), sheet->m_strCipherText, password, &plainText);
    // A block quoted in a reply gets a second try without its quote marks.
    if (code == QAVLIN_ERR_WRONG_PASSWORD || code == QAVLIN_ERR_DAMAGED) {
        if (const std::optional<QByteArray> unquoted = UnquotedCipherText(sheet->m_strCipherText))
            code = TextDecryptOnce(sheet->LibraryPath(), *unquoted, password, &plainText);
    }
    WipeBytes(password);
    sheet->StoreCallOutcome(code, plainText, &sheet->m_strPlainText);
}

QWidget* CDecryptPage3::FirstField() const
{
    return m_pPassword;
}

void CDecryptPage3::ForgetPassword()
{
    m_pPassword->clear();
    WipeString(m_strPassword);
}
