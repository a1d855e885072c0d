#include "result_page.h"

#include "ansi_text.h"
#include "desktop_services.h"
#include "encrypt_sheet.h"
#include "failure_reason.h"
#include "text_file.h"
#include "wizard_buttons.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace qavlin::lumeric {

namespace {

const QString kNextLine = QStringLiteral("「次へ」ボタンを押して、完了処理を行います。");

} // namespace

CResultPage::CResultPage(CEncryptSheet* pSheet, const QString& title,
                         const QString& bannerResource, const QString& description,
                         const QString& failure)
    : CWizardPage(pSheet, title, bannerResource), m_strDescription(description),
      m_strFailure(failure), m_pDescription(AddText(description)),
      m_pReason(AddText(QString())), m_pBox(new QPlainTextEdit(this)),
      m_pCopy(MakeButton(QStringLiteral("コピー"))), m_pSave(MakeButton(QStringLiteral("保存")))
{
    m_pDescription->setObjectName(QStringLiteral("description"));
    m_pReason->setObjectName(QStringLiteral("failureReason"));
    m_pReason->hide();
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
    // On failure the box and buttons are hidden; the rest of the column
    // stays put.
    Content()->addStretch(0);

    SetStatusText(kNextLine);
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
    // After a failure there is nothing to protect: Back leads to the
    // password page, where the password and the text can be corrected.
    const bool succeeded = Sheet()->m_bSucceeded != 0;
    Sheet()->SetWizardButtons(succeeded ? PSWIZB_NEXT : PSWIZB_BACK | PSWIZB_NEXT);
    m_strText = succeeded ? SheetResult() : QByteArray();
    m_pDescription->setText(succeeded ? m_strDescription : m_strFailure);
    m_pReason->setText(succeeded ? QString() : FailureReason(Sheet()->m_nCallResult));
    m_pReason->setVisible(!succeeded);
    for (QWidget* resultPart : {static_cast<QWidget*>(m_pBox), static_cast<QWidget*>(m_pCopy),
                                static_cast<QWidget*>(m_pSave)})
        resultPart->setVisible(succeeded);
    m_pBox->setPlainText(AnsiToBox(m_strText));
    // Selected, so that Copy takes the whole result unless the user
    // selects a part of it.
    m_pBox->selectAll();
    SetStatusText(kNextLine);
    CommonActivationStep();
}

QWidget* CResultPage::FirstField() const
{
    return Sheet()->m_bSucceeded ? m_pBox : nullptr;
}

void CResultPage::OnSave()
{
    const QString path = Sheet()->Desktop().GetSaveFileName(this);
    if (path.isEmpty())
        return;
    // The bottom line tells the outcome of this save, whatever an earlier
    // one said; a file that cannot be written is left as it was.
    if (WriteTextFile(path, m_strText))
        SetStatusText(QStringLiteral("保存しました。") + kNextLine);
    else
        SetStatusText(QStringLiteral("ファイルを保存できませんでした。保存先を確かめてください。"));
}

}  // namespace qavlin::lumeric
