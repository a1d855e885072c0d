#include "result_page.h"

#include "ansi_text.h"
#include "desktop_services.h"
#include "encrypt_sheet.h"
#include "text_file.h"
#include "wizard_buttons.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

CResultPage::CResultPage(CEncryptSheet* pSheet, const QString& title,
                         const QString& bannerResource, const QString& description,
                         const QString& failure)
    : CWizardPage(pSheet, title, bannerResource), m_strFailure(failure),
      m_pDescription(AddText(description)), m_pBox(new QPlainTextEdit(this)),
      m_pCopy(MakeButton(QStringLiteral("コピー"))), m_pSave(MakeButton(QStringLiteral("保存")))
{
    m_pDescription->setObjectName(QStringLiteral("description"));
    m_pBox->setObjectName(QStringLiteral("resultBox"));
    m_pBox->setReadOnly(true);
    m_pBox->setLineWrapMode(QPlainTextEdit::NoWrap);
    m_pBox->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Content()->addWidget(m_pBox, 1);

    m_pCopy->setObjectName(QStringLiteral("copy"));
    m_pSave->setObjectName(QStringLiteral("save"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(m_pCopy);
    buttons->addWidget(m_pSave);
    Content()->addLayout(buttons);
    // On failure the box and buttons go; the rest of the column stays put.
    Content()->addStretch(0);

    SetStatusText(QStringLiteral("「次へ」ボタンを押して、完了処理を行います。"));
    connect(m_pCopy, &QPushButton::clicked, m_pBox, &QPlainTextEdit::copy);
    connect(m_pSave, &QPushButton::clicked, this, &CResultPage::OnSave);
}

void CResultPage::DoDataExchange(bool bSaveAndValidate)
{
    // The box only shows the result; the bytes to save stay in m_strText, so
    // that even bytes without a character in code page 932 are saved as the
    // library gave them.
    if (bSaveAndValidate)
        return;
    const QString shown = AnsiToBox(m_strText);
    if (m_pBox->toPlainText() != shown)
        m_pBox->setPlainText(shown);
}

void CResultPage::OnSetActive()
{
    Sheet()->SetWizardButtons(PSWIZB_NEXT);
    if (Sheet()->m_bSucceeded) {
        m_strText = SheetResult();
        m_pBox->setPlainText(AnsiToBox(m_strText));
        // Selected, so that Copy takes the whole result unless the user
        // selects a part of it.
        m_pBox->selectAll();
    } else {
        m_pBox->hide();
        m_pCopy->hide();
        m_pSave->hide();
        m_pDescription->setText(m_strFailure);
    }
    CommonActivationStep();
}

void CResultPage::OnSave()
{
    const QString path = Sheet()->Desktop().GetSaveFileName(this);
    // A file that cannot be written is said so; the old file, if any, is
    // left as it was.
    if (!path.isEmpty() && !WriteTextFile(path, m_strText))
        SetStatusText(QStringLiteral("ファイルを保存できませんでした。保存先を確かめてください。"));
}
