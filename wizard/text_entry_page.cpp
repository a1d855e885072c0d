/*
 * The page puts its description, a non-wrapping box and Paste and Open buttons in the content
 * column, and runs the subclass's CheckText on every change of the box. Data exchange copies
 * between the box and m_strText, and writes the box only when the texts differ. Opening a file
 * reads it through ReadTextFile; a failure leaves the box alone and explains itself on the status
 * line, while success replaces both the member and the box.
 */
#include "text_entry_page.h"

#include "desktop_services.h"
#include "encrypt_sheet.h"
#include "text_box.h"
#include "text_file.h"

#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace qavlin::lumeric {

CTextEntryPage::CTextEntryPage(CEncryptSheet* pSheet, const QString& title,
                               const QString& bannerResource, const QString& description)
    : CWizardPage(pSheet, title, bannerResource), m_pBox(new CTextBox(this))
{
    AddText(description);
    m_pBox->setObjectName(QStringLiteral("textBox"));
    m_pBox->setLineWrapMode(QPlainTextEdit::NoWrap);
    m_pBox->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Stretch factor 1 gives the box all the spare height of the column.
    Content()->addWidget(m_pBox, 1);

    QPushButton* paste = MakeButton(QStringLiteral("貼り付け"));
    QPushButton* open = MakeButton(QStringLiteral("開く"));
    paste->setObjectName(QStringLiteral("paste"));
    open->setObjectName(QStringLiteral("open"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(paste);
    buttons->addWidget(open);
    Content()->addLayout(buttons);

    connect(paste, &QPushButton::clicked, m_pBox, &QPlainTextEdit::paste);
    connect(open, &QPushButton::clicked, this, &CTextEntryPage::OnOpen);
    connect(m_pBox, &QPlainTextEdit::textChanged, this, &CTextEntryPage::CheckText);
}

void CTextEntryPage::DoDataExchange(bool bSaveAndValidate)
{
    if (bSaveAndValidate)
        m_strText = m_pBox->toPlainText();
    else if (m_pBox->toPlainText() != m_strText)
        m_pBox->setPlainText(m_strText);
}

void CTextEntryPage::OnSetActive()
{
    CheckText();
    CommonActivationStep();
}

QWidget* CTextEntryPage::FirstField() const
{
    return m_pBox;
}

void CTextEntryPage::OnOpen()
{
    const QString path = Sheet()->Desktop().GetOpenFileName(this);
    // An empty path leaves the page untouched.
    if (path.isEmpty())
        return;
    const STextFileRead file = ReadTextFile(path);
    // On failure the box keeps its text; the status line says why nothing
    // changed.
    switch (file.outcome) {
    case STextFileRead::EOutcome::Read:
        break;
    case STextFileRead::EOutcome::NotRegular:
        SetStatusText(QStringLiteral("通常のファイルではないため開けません（装置、FIFO、フォルダーなど）。"));
        return;
    case STextFileRead::EOutcome::TooLarge:
        // The limit is shown in MiB: 1024 * 1024 bytes gives 1.
        SetStatusText(QStringLiteral("ファイルが大きすぎるため開けません（%1 MiBまで）。")
                          .arg(kMaxOpenBytes / (1024 * 1024)));
        return;
    case STextFileRead::EOutcome::Unreadable:
        SetStatusText(QStringLiteral("ファイルを開けませんでした。ファイルを確かめてください。"));
        return;
    }
    // Replacing the box's content runs the text check through the change;
    // the check runs once more in case the text was the same, so that the
    // status line no longer shows an earlier failure.
    m_strText = file.text;
    m_pBox->setPlainText(m_strText);
    // Reading back makes m_strText hold the box's own form of the text.
    DoDataExchange(true);
    CheckText();
}

}  // namespace qavlin::lumeric
