#include "decrypt_page3.h"

#include "ansi_text.h"
#include "page_assets.h"
#include "encrypt_sheet.h"
#include "library_call.h"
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
    connect(m_pPassword, &QLineEdit::textChanged, this, &CDecryptPage3::CheckPassword);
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
    CheckPassword();
    CommonActivationStep();
}

void CDecryptPage3::CheckPassword()
{
    // Any password goes to the library, the empty one too, as long as it
    // reaches the library unchanged.
    DoDataExchange(true);
    const bool representable = BoxToAnsi(m_strPassword).has_value();
    Sheet()->SetWizardButtons(representable ? PSWIZB_BACK | PSWIZB_NEXT : PSWIZB_BACK);
    SetStatusText(representable ? kNextLine : kUnencodableText);
}

void CDecryptPage3::OnWizardNext()
{
    DoDataExchange(true);
    CEncryptSheet* sheet = Sheet();
    QByteArray plainText;
    const int code =
        TextDecryptOnce(sheet->LibraryPath(), sheet->m_strCipherText,
                        BoxToAnsi(m_strPassword).value_or(QByteArray()), &plainText);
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
