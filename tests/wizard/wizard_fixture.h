#pragma once

#include "desktop_services.h"
#include "encrypt_sheet.h"

#include <QList>
#include <QString>
#include <QUrl>

#include <gtest/gtest.h>

#include <memory>
#include <ostream>

namespace qavlin::lumeric {

// Failure messages show strings as text.
inline void PrintTo(const QString& text, std::ostream* os)
{
    *os << '"' << text.toStdString() << '"';
}

// A desktop that answers the file dialogs with prepared names and records
// what would have been opened in the browser or the help window.
class CRecordingDesktop : public CDesktopServices {
public:
    QString m_strOpenAnswer;
    QString m_strSaveAnswer;
    int m_nOpenDialogs = 0;
    int m_nSaveDialogs = 0;
    QList<QUrl> m_urls;
    QList<QUrl> m_helpPages;

    QString GetOpenFileName(QWidget*) override;
    QString GetSaveFileName(QWidget*) override;
    void OpenUrl(const QUrl& url) override;
    void OpenHelp(QWidget*, const QUrl& page) override;
};

// A running wizard, driven through its real buttons.
class WizardTest : public ::testing::Test {
protected:
    // Starts the wizard as the program does; an empty libraryPath means the
    // library beside the test program, the real one.
    void Start(const QString& libraryPath = QString());
    // Lets posted button requests take effect.
    static void Settle();

    // Clicks a wizard button ("back", "next", "finish", "cancel", "help") or
    // a button of the current page ("paste", "open", "copy", "save").
    void Click(const char* name);
    // The set of usable wizard buttons as PSWIZB_* flags.
    int EnabledButtons() const;
    CWizardPage* Page() const { return m_pSheet->GetActivePage(); }
    QString Status() const;
    // The object name of the widget that has the keyboard focus.
    QString FocusedField() const;
    // Key presses sent to the focused widget, as from the keyboard.
    void KeyClicks(const QString& keys);
    void Key(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    QString Title() const { return m_pSheet->windowTitle(); }

    // Chooses a branch on the start page and goes to its first page.
    void ChooseBranch(bool bDecrypt);
    // Types text into a box of the current page (any characters).
    void Type(const char* boxName, const QString& text);

    std::unique_ptr<CEncryptSheet> m_pSheet;
    CRecordingDesktop* m_pDesktop = nullptr;
};

}  // namespace qavlin::lumeric
