#pragma once

#include "desktop_services.h"
#include "encrypt_page1.h"

#include <QByteArray>
#include <QDialog>
#include <QList>
#include <QString>

#include <memory>

class QPushButton;
class QStackedWidget;

namespace qavlin::lumeric {

// The wizard: one modal dialog with a sheet of pages, of which one is shown
// at a time, and the wizard buttons below them. It holds the state that the
// pages share.
class CEncryptSheet : public QDialog {
    Q_OBJECT
public:
    // pDesktop stands in for the desktop (file dialogs, browser, help) and
    // libraryPath for the cipher library beside the program; both default to
    // the real ones. The sheet starts with the start page alone.
    explicit CEncryptSheet(std::unique_ptr<CDesktopServices> pDesktop = nullptr,
                           const QString& libraryPath = QString());
    ~CEncryptSheet() override;

    // Outcome of this run's latest library call: nonzero when it returned 0.
    // No call has succeeded before the first one.
    int m_bSucceeded = 0;
    // The latest call's result code, kNoLibrary or kMissingExport included
    // (library_call.h); the failure page tells the user what it means.
    int m_nCallResult = 0;
    CEncryptPage1 m_page1;
    // Input of decryption, output of encryption (code page 932 bytes).
    QByteArray m_strCipherText;
    // Input of encryption, output of decryption (code page 932 bytes).
    QByteArray m_strPlainText;

    // The pages in the sheet's order.
    void AddPage(CWizardPage* pPage);
    void RemovePage(int index);
    int GetPageCount() const { return static_cast<int>(m_pages.size()); }
    CWizardPage* GetPage(int index) const { return m_pages.at(index); }
    int GetActiveIndex() const { return m_nActive; }
    CWizardPage* GetActivePage() const { return m_pages.at(m_nActive); }

    // Asks for exactly this set of PSWIZB_BACK, PSWIZB_NEXT, PSWIZB_FINISH
    // to be enabled. The request is posted: it takes effect once the current
    // event has been handled. Finish takes the place of Next.
    void SetWizardButtons(int flags);

    CDesktopServices& Desktop() const { return *m_pDesktop; }
    QString LibraryPath() const { return m_strLibraryPath; }

    // The library-call step of the password pages: stores the outcome of
    // one call made by TextEncryptOnce or TextDecryptOnce; on success the
    // result goes to *pTarget.
    void StoreCallOutcome(int code, const QByteArray& result, QByteArray* pTarget);

protected:
    // Swallows Alt with a key that no enabled button's mnemonic took, so
    // that Alt+N on a disabled Next never types an "n" into a box.
    bool eventFilter(QObject* watched, QEvent* event) override;
    // The wizard ends (Finish, Cancel, Escape, closing the window): the
    // password pages forget their passwords first.
    void done(int result) override;

private:
    void OnBack();
    void OnNext();
    void OnHelp();
    void ApplyWizardButtons(int flags);
    void Activate(int index);
    QPushButton* AddButton(const QString& name, const QString& text);

    std::unique_ptr<CDesktopServices> m_pDesktop;
    QString m_strLibraryPath;
    QList<CWizardPage*> m_pages;
    int m_nActive = 0;
    QStackedWidget* m_pStack;
    QPushButton* m_pBack;
    QPushButton* m_pNext;
    QPushButton* m_pFinish;
    QPushButton* m_pCancel;
    QPushButton* m_pHelp;
};

}  // namespace qavlin::lumeric
