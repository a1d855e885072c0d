#include "desktop_services.h"

#include "help_window.h"

#include <QDesktopServices>
#include <QFileDialog>

namespace qavlin::lumeric {

namespace {

const QString kTextFilter = QStringLiteral("テキスト文書 (*.txt)");

QString RunFileDialog(QWidget* parent, const QString& title, QFileDialog::AcceptMode mode)
{
    QFileDialog dialog(parent, title, QString(), kTextFilter);
    dialog.setAcceptMode(mode);
    dialog.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile
                                                       : QFileDialog::AnyFile);
    dialog.setDefaultSuffix(QStringLiteral("txt"));
    // Qt's own dialog speaks the wizard's Japanese; a desktop's native one
    // would speak the desktop's language.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    return dialog.selectedFiles().constFirst();
}

} // namespace

CDesktopServices::~CDesktopServices() = default;

QString CDesktopServices::GetOpenFileName(QWidget* parent)
{
    return RunFileDialog(parent, QStringLiteral("開く"), QFileDialog::AcceptOpen);
}

QString CDesktopServices::GetSaveFileName(QWidget* parent)
{
    return RunFileDialog(parent, QStringLiteral("保存"), QFileDialog::AcceptSave);
}

void CDesktopServices::OpenUrl(const QUrl& url)
{
    QDesktopServices::openUrl(url);
}

void CDesktopServices::OpenHelp(QWidget* parent, const QUrl& page)
{
    // One help window, a child of the wizard so that it stays usable while
    // the modal wizard runs; each Help shows it again at the given page.
    if (!m_pHelpWindow)
        m_pHelpWindow = new CHelpWindow(parent);
    m_pHelpWindow->ShowPage(page);
}

}  // namespace qavlin::lumeric
