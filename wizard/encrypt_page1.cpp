/*
 * The start page, which also holds every other page object as a member, so they live as long as
 * the sheet. Its radio choice picks the branch. On Next it rebuilds the sheet's page list to this
 * page followed by four pages of the chosen branch. Both branches end on the same finish page.
 */
#include "encrypt_page1.h"

#include "page_assets.h"
#include "encrypt_sheet.h"
#include "wizard_buttons.h"

#include <QButtonGroup>
#include <QGridLayout>
#include <QLabel>
#include <QPixmap>
#include <QRadioButton>
#include <QVBoxLayout>

namespace qavlin::lumeric {

CEncryptPage1::CEncryptPage1(CEncryptSheet* pSheet)
    : CWizardPage(pSheet, QStringLiteral("Lumeric 開始"), kStartBanner), m_page2(pSheet),
      m_page3(pSheet), m_page4(pSheet), m_page5(pSheet), m_decryptPage2(pSheet),
      m_decryptPage3(pSheet), m_decryptPage4(pSheet),
      m_pEncrypt(new QRadioButton(QStringLiteral("暗号化を行う。（テキスト→暗号テキスト）"), this)),
      m_pDecrypt(new QRadioButton(QStringLiteral("復号化を行う。（暗号テキスト→テキスト）"), this))
{
    AddText(QStringLiteral("Lumericへようこそ。このウィザードは、テキストデータを共通鍵方式で"
                           "暗号化・復号化するお手伝いをします。"));
    AddText(QStringLiteral("暗号化・復号化の作業のどちらを行いますか？選択してください。"));

    m_pEncrypt->setObjectName(QStringLiteral("encryptChoice"));
    m_pDecrypt->setObjectName(QStringLiteral("decryptChoice"));
    auto* group = new QButtonGroup(this);
    // The group makes the buttons exclusive, and its ids match m_nChoice: 0 for encrypt, 1 for
    // decrypt.
    group->addButton(m_pEncrypt, 0);
    group->addButton(m_pDecrypt, 1);

    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(10);
    grid->setVerticalSpacing(14);
    const QString icons[] = {QStringLiteral(":/lumeric/icon_encrypt.png"),
                             QStringLiteral(":/lumeric/icon_decrypt.png")};
    QRadioButton* buttons[] = {m_pEncrypt, m_pDecrypt};
    for (int row = 0; row < 2; ++row) {
        auto* icon = new QLabel(this);
        icon->setPixmap(QPixmap(icons[row]));
        icon->setFixedSize(32, 32);
        grid->addWidget(icon, row, 0);
        grid->addWidget(buttons[row], row, 1);
    }
    grid->setColumnStretch(1, 1);
    Content()->addSpacing(24);
    Content()->addLayout(grid);
    Content()->addStretch(1);

    SetStatusText(QStringLiteral("「次へ」ボタンを押して、選択した作業を行います。"));
}

std::array<CWizardPage*, 7> CEncryptPage1::BranchPages()
{
    return {&m_page2, &m_page3, &m_page4, &m_page5, &m_decryptPage2, &m_decryptPage3,
            &m_decryptPage4};
}

void CEncryptPage1::DoDataExchange(bool bSaveAndValidate)
{
    if (bSaveAndValidate)
        m_nChoice = m_pDecrypt->isChecked() ? 1 : 0;
    else
        (m_nChoice == 1 ? m_pDecrypt : m_pEncrypt)->setChecked(true);
}

void CEncryptPage1::OnSetActive()
{
    Sheet()->SetWizardButtons(PSWIZB_NEXT);
    CommonActivationStep();
}

void CEncryptPage1::OnWizardNext()
{
    DoDataExchange(true);
    CEncryptSheet* sheet = Sheet();
    // Every page after the first is dropped, so returning here and choosing again never leaves the
    // other branch's pages behind.
    while (sheet->GetPageCount() > 1)
        sheet->RemovePage(1);
    // The decrypt branch reuses m_page5, so either list gives the sheet five pages in all.
    const std::array<CWizardPage*, 4> branch =
        m_nChoice == 0
            ? std::array<CWizardPage*, 4>{&m_page2, &m_page3, &m_page4, &m_page5}
            : std::array<CWizardPage*, 4>{&m_decryptPage2, &m_decryptPage3, &m_decryptPage4,
                                          &m_page5};
    for (CWizardPage* page : branch)
        sheet->AddPage(page);
}

QWidget* CEncryptPage1::FirstField() const
{
    // With neither button checked, the encrypt button takes the focus.
    return m_pDecrypt->isChecked() ? m_pDecrypt : m_pEncrypt;
}

}  // namespace qavlin::lumeric
