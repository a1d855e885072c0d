/*
 * Every page lays out a fixed-size banner beside a column holding the subclass's content above the
 * status line. Two flags order data exchange: PrepareToShow writes the boxes once after
 * construction or after MarkAdded, and CommonActivationStep writes them on every activation except
 * the object's first. The base page exchanges nothing and has no first field.
 */
#include "wizard_page.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>
#include <QVBoxLayout>

namespace qavlin::lumeric {

CWizardPage::CWizardPage(CEncryptSheet* pSheet, const QString& title,
                         const QString& bannerResource)
    : m_pSheet(pSheet), m_strTitle(title), m_pContent(new QVBoxLayout),
      m_pStatusLine(new QLabel(this))
{
    auto* banner = new QLabel(this);
    banner->setObjectName(QStringLiteral("banner"));
    banner->setPixmap(QPixmap(bannerResource));
    banner->setFixedSize(158, 273);

    m_pStatusLine->setObjectName(QStringLiteral("statusLine"));
    m_pStatusLine->setWordWrap(true);

    auto* column = new QVBoxLayout;
    column->setContentsMargins(0, 0, 0, 0);
    // Adding it here gives the content layout its owner; stretch 1 keeps the status line at the
    // bottom.
    column->addLayout(m_pContent, 1);
    column->addWidget(m_pStatusLine);

    auto* layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(12);
    layout->addWidget(banner, 0, Qt::AlignTop);
    layout->addLayout(column, 1);
}

void CWizardPage::DoDataExchange(bool)
{
}

void CWizardPage::OnSetActive()
{
    CommonActivationStep();
}

void CWizardPage::OnWizardNext()
{
}

QWidget* CWizardPage::FirstField() const
{
    return nullptr;
}

void CWizardPage::PrepareToShow()
{
    if (!m_bBoxesWritten) {
        DoDataExchange(false);
        // Later showings leave the boxes to the activation step until MarkAdded clears the flag.
        m_bBoxesWritten = true;
    }
}

void CWizardPage::SetStatusText(const QString& text)
{
    m_pStatusLine->setText(text);
}

void CWizardPage::CommonActivationStep()
{
    if (m_bActivatedBefore)
        DoDataExchange(false);
    m_bActivatedBefore = true;
}

QLabel* CWizardPage::AddText(const QString& text)
{
    auto* label = new QLabel(text, this);
    label->setWordWrap(true);
    m_pContent->addWidget(label);
    return label;
}

QPushButton* CWizardPage::MakeButton(const QString& text)
{
    auto* button = new QPushButton(text, this);
    button->setAutoDefault(false);
    return button;
}

}  // namespace qavlin::lumeric
