/*
 * The text entry page for encryption. Each check converts the box to code page 932 and sets the
 * buttons and status line from the result. Unencodable text names the offending character, and
 * text over the byte limit is refused. Only acceptable text enables Next, which stores the bytes
 * on the sheet.
 */
#include "encrypt_page2.h"

#include "ansi_text.h"
#include "page_assets.h"
#include "encrypt_sheet.h"
#include "wizard_buttons.h"
#include "wizard_limits.h"

namespace qavlin::lumeric {

namespace {

// Names the character and its place, so that it can be found in a long
// text.
QString UnencodableCharacterText(const SUnencodable& unencodable)
{
    // line and column come from FindUnencodable, and DescribeCharacter supplies the character's
    // description.
    return QStringLiteral("%1行目%2文字目の %3 はShift_JISで表せません。その文字を削除してください。")
        .arg(unencodable.line)
        .arg(unencodable.column)
        .arg(DescribeCharacter(unencodable.codePoint));
}

} // namespace

CEncryptPage2::CEncryptPage2(CEncryptSheet* pSheet)
    : CTextEntryPage(pSheet, QStringLiteral("Lumeric 暗号化 1/3"), kEncryptBanner,
                     QStringLiteral("暗号化を施す文章を入力してください。クリップボードから貼り付けたり、"
                                    "テキストファイルから開くことも可能です。なお、処理速度の関係上、"
                                    "入力可能な文字数は、半角4000文字以内に制限しています。"))
{
    SetStatusText(QStringLiteral("「次へ」ボタンを押して、パスワード設定を行います。"));
}

void CEncryptPage2::CheckText()
{
    DoDataExchange(true);
    const std::optional<QByteArray> ansi = BoxToAnsi(m_strText);
    if (!ansi) {
        Sheet()->SetWizardButtons(PSWIZB_BACK);
        // value() assumes FindUnencodable locates a character whenever BoxToAnsi fails.
        SetStatusText(UnencodableCharacterText(FindUnencodable(m_strText).value()));
    } else if (static_cast<std::size_t>(ansi->size()) > exchange::kWizardMaxTextBytes) {
        Sheet()->SetWizardButtons(PSWIZB_BACK);
        SetStatusText(QStringLiteral("4000文字を超えています。文字数を減らしてください。"));
    } else {
        Sheet()->SetWizardButtons(PSWIZB_BACK | PSWIZB_NEXT);
        SetStatusText(QStringLiteral("「次へ」ボタンを押して、パスワード設定を行います。"));
    }
}

void CEncryptPage2::OnWizardNext()
{
    DoDataExchange(true);
    // Next is enabled only while the text has a code-page-932 form.
    Sheet()->m_strPlainText = BoxToAnsi(m_strText).value_or(QByteArray());
}

}  // namespace qavlin::lumeric
