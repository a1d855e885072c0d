/*
 * Encryption's result page, showing the sheet's ciphertext through CResultPage with its own
 * success and failure texts.
 */
#include "encrypt_page4.h"

#include "page_assets.h"
#include "encrypt_sheet.h"

namespace qavlin::lumeric {

CEncryptPage4::CEncryptPage4(CEncryptSheet* pSheet)
    : CResultPage(pSheet, QStringLiteral("Lumeric 暗号化 3/3"), kEncryptBanner,
                  QStringLiteral("暗号化が完了しました。クリップボードへのコピーとテキストファイルへの"
                                 "保存が可能です。なお、この暗号文を改竄しないでください。Lumericで"
                                 "復号不能になります。"),
                  QStringLiteral("暗号化に失敗しました。もう一度やり直してください。"))
{
}

const QByteArray& CEncryptPage4::SheetResult() const
{
    // Set by the password page's Next, and only on a successful library call.
    return Sheet()->m_strCipherText;
}

}  // namespace qavlin::lumeric
