/*
 * Collects the decryption password and, on Next, runs the decryption. The ciphertext is read from
 * the sheet and searched for ciphertext blocks. The library is then called with the converted
 * password, and the outcome is stored back on the sheet for the result page.
 */
#include "decrypt_page3.h"

#include "ansi_text.h"
#include "page_assets.h"
#include "encrypt_sheet.h"
#include "library_call.h"
#include "qavlin32.h"
#include "armoured_blocks.h"
#include "mail_quote.h"
#include "secret_text.h"
#include "wizard_buttons.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include <string_view>
#include <vector>

namespace qavlin::lumeric {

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
    // The spacing and trailing stretch keep the password row near the top of the page.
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
    // Characters code page 932 cannot represent are dropped rather than rejected.
    QByteArray password = PasswordToAnsiDropping(m_strPassword);
    QByteArray plainText;
    // plainText is captured by reference, so whichever call the decryption path makes leaves its
    // output there.
    const auto decrypt = [&](std::string_view cipherText) {
        return TextDecryptOnce(sheet->LibraryPath(), QByteArray(cipherText.data(), qsizetype(cipherText.size())),
                               password, &plainText);
    };
    // The first block, or the whole text when none is found, so that the
    // library names what is missing.
    const std::string_view text(sheet->m_strCipherText.constData(), size_t(sheet->m_strCipherText.size()));
    const std::vector<exchange::Block> blocks = exchange::FindBlocks(text, exchange::BlockKind::Ciphertext);
    // With no block found, the whole text goes to the library, so its error code names what is
    // missing.
    const int code = blocks.empty() ? decrypt(text) : exchange::DecryptAllowingQuote(text, blocks.front(), decrypt);
    // The password copy is wiped once the library has answered, before the outcome is stored.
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

}  // namespace qavlin::lumeric
