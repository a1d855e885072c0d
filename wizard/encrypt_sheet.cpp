#include "encrypt_sheet.h"

#include "desktop_services.h"
#include "help_window.h"
#include "library_location.h"
#include "wizard_buttons.h"

#include <QApplication>
#include <QKeyEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QIcon>
#include <QPushButton>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace qavlin::lumeric {

CEncryptSheet::CEncryptSheet(std::unique_ptr<CDesktopServices> pDesktop,
                             const QString& libraryPath)
    : m_page1(this), m_pDesktop(pDesktop ? std::move(pDesktop)
                                         : std::make_unique<CDesktopServices>()),
      m_strLibraryPath(libraryPath.isEmpty() ? DefaultLibraryPath() : libraryPath),
      m_pStack(new QStackedWidget(this))
{
    setWindowTitle(QStringLiteral("Lumeric"));
    QIcon icon;
    icon.addFile(QStringLiteral(":/lumeric/lumeric16.png"), QSize(16, 16));
    icon.addFile(QStringLiteral(":/lumeric/lumeric32.png"), QSize(32, 32));
    setWindowIcon(icon);

    // Every page object lives in the stack for the sheet's whole life, so
    // the dialog has one size for all pages; which of them belong to the
    // sheet, and in which order, is m_pages.
    m_pStack->addWidget(&m_page1);
    for (CWizardPage* page : m_page1.BranchPages())
        m_pStack->addWidget(page);

    m_pBack = AddButton(QStringLiteral("back"), QStringLiteral("< 戻る(&B)"));
    m_pNext = AddButton(QStringLiteral("next"), QStringLiteral("次へ(&N) >"));
    m_pFinish = AddButton(QStringLiteral("finish"), QStringLiteral("完了"));
    m_pCancel = AddButton(QStringLiteral("cancel"), QStringLiteral("キャンセル"));
    m_pHelp = AddButton(QStringLiteral("help"), QStringLiteral("ヘルプ"));
    m_pFinish->hide();
    m_pBack->setEnabled(false);
    m_pNext->setEnabled(false);
    m_pNext->setDefault(true);
    connect(m_pBack, &QPushButton::clicked, this, &CEncryptSheet::OnBack);
    connect(m_pNext, &QPushButton::clicked, this, &CEncryptSheet::OnNext);
    connect(m_pFinish, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_pCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_pHelp, &QPushButton::clicked, this, &CEncryptSheet::OnHelp);

    auto* line = new QFrame(this);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch(1);
    buttons->addWidget(m_pBack);
    buttons->addWidget(m_pNext);
    buttons->addWidget(m_pFinish);
    buttons->addSpacing(8);
    buttons->addWidget(m_pCancel);
    buttons->addWidget(m_pHelp);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_pStack, 1);
    layout->addWidget(line);
    layout->addLayout(buttons);

    AddPage(&m_page1);
    Activate(0);
    qApp->installEventFilter(this);
}

CEncryptSheet::~CEncryptSheet()
{
    // The page objects are members; take them out of the stack before they
    // are destroyed so that the stack never refers to a destroyed page.
    for (CWizardPage* page : m_page1.BranchPages())
        m_pStack->removeWidget(page);
    m_pStack->removeWidget(&m_page1);
}

QPushButton* CEncryptSheet::AddButton(const QString& name, const QString& text)
{
    auto* button = new QPushButton(text, this);
    button->setObjectName(name);
    button->setAutoDefault(false);
    return button;
}

void CEncryptSheet::AddPage(CWizardPage* pPage)
{
    pPage->MarkAdded();
    m_pages.append(pPage);
}

void CEncryptSheet::RemovePage(int index)
{
    m_pages.removeAt(index);
}

void CEncryptSheet::SetWizardButtons(int flags)
{
    QMetaObject::invokeMethod(this, [this, flags] { ApplyWizardButtons(flags); },
                              Qt::QueuedConnection);
}

void CEncryptSheet::ApplyWizardButtons(int flags)
{
    m_pBack->setEnabled((flags & PSWIZB_BACK) != 0);
    const bool finish = (flags & PSWIZB_FINISH) != 0;
    m_pFinish->setVisible(finish);
    m_pNext->setVisible(!finish);
    m_pNext->setEnabled((flags & PSWIZB_NEXT) != 0);
    (finish ? m_pFinish : m_pNext)->setDefault(true);
}

void CEncryptSheet::Activate(int index)
{
    m_nActive = index;
    CWizardPage* page = m_pages.at(index);
    setWindowTitle(page->Title());
    page->PrepareToShow();
    m_pStack->setCurrentWidget(page);
    page->OnSetActive();
    // The focus goes where the user types next, however the page was
    // reached: a click on Next or Back leaves it on the button otherwise.
    QWidget* field = page->FirstField();
    (field ? field : page)->setFocus(Qt::OtherFocusReason);
}

void CEncryptSheet::OnBack()
{
    if (m_nActive == 0)
        return;
    GetActivePage()->DoDataExchange(true);
    Activate(m_nActive - 1);
}

void CEncryptSheet::OnNext()
{
    // A disabled Next does nothing, however it was reached.
    if (!m_pNext->isEnabled() || !m_pNext->isVisible())
        return;
    CWizardPage* page = GetActivePage();
    page->OnWizardNext();
    page->DoDataExchange(true);
    if (m_nActive + 1 < GetPageCount())
        Activate(m_nActive + 1);
}

void CEncryptSheet::OnHelp()
{
    m_pDesktop->OpenHelp(this, CHelpWindow::FirstPage());
}

void CEncryptSheet::StoreCallOutcome(int code, const QByteArray& result, QByteArray* pTarget)
{
    // A library that cannot be loaded is a failure like any other: the
    // result page then says so instead of showing an earlier outcome.
    m_nCallResult = code;
    m_bSucceeded = code == 0 ? 1 : 0;
    if (m_bSucceeded)
        *pTarget = result;
}

bool CEncryptSheet::eventFilter(QObject* watched, QEvent* event)
{
    // A mnemonic of an enabled button is taken as a shortcut before the key
    // press is delivered; what arrives here matched none. AltGr (Ctrl+Alt on
    // Windows) still types its characters.
    if (event->type() == QEvent::KeyPress && watched->isWidgetType() &&
        static_cast<QWidget*>(watched)->window() == this) {
        const Qt::KeyboardModifiers modifiers = static_cast<QKeyEvent*>(event)->modifiers();
        if ((modifiers & Qt::AltModifier) && !(modifiers & Qt::ControlModifier))
            return true;
    }
    return QDialog::eventFilter(watched, event);
}

void CEncryptSheet::done(int result)
{
    m_page1.m_page3.ForgetPassword();
    m_page1.m_decryptPage3.ForgetPassword();
    QDialog::done(result);
}

}  // namespace qavlin::lumeric
