#include "decrypt_page2.h"

#include "ansi_text.h"
#include "page_assets.h"
#include "encrypt_sheet.h"
#include "wizard_buttons.h"

namespace qavlin::lumeric {

namespace {

const QString kNextLine = QStringLiteral("「次へ」ボタンを押して、パスワード入力を行います。");

} // namespace

CDecryptPage2::CDecryptPage2(CEncryptSheet* pSheet)
    : CTextEntryPage(pSheet, QStringLiteral("Lumeric 復号化 1/3"), kDecryptBanner,
                     QStringLiteral("復号化を施す文章を入力してください。クリップボードから貼り付けたり、"
                                    "テキストファイルから開くことも可能です。なお、1回で復号可能な"
                                    "暗号文は1つだけです。"))
{
    SetStatusText(kNextLine);
}

void CDecryptPage2::CheckText()
{
    // The library alone decides whether the ciphertext is acceptable.
    Sheet()->SetWizardButtons(PSWIZB_BACK | PSWIZB_NEXT);
    SetStatusText(kNextLine);
}

void CDecryptPage2::OnWizardNext()
{
    // A ciphertext is ASCII: a character code page 932 lacks (a signature's
    // emoji, say) is never part of it and is left out.
    DoDataExchange(true);
    Sheet()->m_strCipherText = BoxToAnsiDropping(m_strText);
}

}  // namespace qavlin::lumeric
