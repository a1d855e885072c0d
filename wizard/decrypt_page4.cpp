/*
 * Decryption's result page, showing the sheet's plaintext through CResultPage with its success and
 * failure texts.
 */
#include "decrypt_page4.h"

#include "page_assets.h"
#include "encrypt_sheet.h"

namespace qavlin::lumeric {

CDecryptPage4::CDecryptPage4(CEncryptSheet* pSheet)
    : CResultPage(pSheet, QStringLiteral("Lumeric 復号化 3/3"), kDecryptBanner,
                  QStringLiteral("復号化が完了しました。クリップボードへのコピーとテキストファイルへの"
                                 "保存が可能です。ボックス下部のボタンから行ってください。"),
                  QStringLiteral("復号化に失敗しました。もう一度やり直してください。"))
{
}

const QByteArray& CDecryptPage4::SheetResult() const
{
    // The plaintext is only replaced when the library call succeeded.
    return Sheet()->m_strPlainText;
}

}  // namespace qavlin::lumeric
