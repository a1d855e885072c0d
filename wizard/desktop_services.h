#pragma once

#include <QPointer>
#include <QString>
#include <QUrl>

class QWidget;

namespace qavlin::lumeric {
class CHelpWindow;

// What the wizard asks of the desktop: file dialogs, the web browser and
// the help window. The sheet reaches the desktop only through this class,
// so a different desktop can stand in for it.
class CDesktopServices {
public:
    virtual ~CDesktopServices();

    // The file chosen in the open dialog, or an empty string when cancelled.
    virtual QString GetOpenFileName(QWidget* parent);
    // The file chosen in the save dialog (".txt" added to a name without an
    // extension, overwriting confirmed), or an empty string when cancelled.
    virtual QString GetSaveFileName(QWidget* parent);
    // Opens a web address in the desktop's browser; failures are ignored.
    virtual void OpenUrl(const QUrl& url);
    // Shows the help window at the given page, beside the wizard.
    virtual void OpenHelp(QWidget* parent, const QUrl& page);

private:
    QPointer<CHelpWindow> m_pHelpWindow;
};

}  // namespace qavlin::lumeric
