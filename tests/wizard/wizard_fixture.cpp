/*
 * A test harness that drives a real CEncryptSheet through its own widgets. CRecordingDesktop
 * stands in for the desktop services: the file dialogs return names the test prepared and count
 * how often they were shown, and URLs and help pages are only recorded. Start must run first,
 * since every other helper reaches the sheet or its active page. Widgets are found by object name,
 * acted on through Qt Test or direct insertion, and then Settle runs the event loop once so that
 * posted requests take effect.
 */
#include "wizard_fixture.h"

#include "wizard_buttons.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace qavlin::lumeric {

QString CRecordingDesktop::GetOpenFileName(QWidget*)
{
    // Each call counts one dialog shown. The tests clear the answer to act as a cancelled dialog.
    ++m_nOpenDialogs;
    return m_strOpenAnswer;
}

QString CRecordingDesktop::GetSaveFileName(QWidget*)
{
    ++m_nSaveDialogs;
    return m_strSaveAnswer;
}

void CRecordingDesktop::OpenUrl(const QUrl& url)
{
    m_urls.append(url);
}

void CRecordingDesktop::OpenHelp(QWidget*, const QUrl& page)
{
    m_helpPages.append(page);
}

void WizardTest::Start(const QString& libraryPath)
{
    // The desktop is moved into the sheet, so its raw pointer is kept first. Calling Start again
    // replaces m_pSheet, which destroys the previous sheet.
    auto desktop = std::make_unique<CRecordingDesktop>();
    m_pDesktop = desktop.get();
    m_pSheet = std::make_unique<CEncryptSheet>(std::move(desktop), libraryPath);
    m_pSheet->m_page1.m_nChoice = 0;
    m_pSheet->show();
    // Active, so that key presses reach the focused field as on a desktop.
    m_pSheet->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(m_pSheet.get()));
    Settle();
}

void WizardTest::Settle()
{
    QApplication::processEvents();
}

void WizardTest::Click(const char* name)
{
    // Wizard buttons are direct children of the sheet, so that search comes first. Without
    // FindDirectChildrenOnly, a page button with the same name could be found in its place. Only
    // after that is the active page searched at any depth.
    auto* button = m_pSheet->findChild<QPushButton*>(QString::fromLatin1(name),
                                                     Qt::FindDirectChildrenOnly);
    if (!button)
        button = Page()->findChild<QPushButton*>(QString::fromLatin1(name));
    // An ASSERT inside a void helper ends only this helper, not the test that called it.
    ASSERT_NE(button, nullptr) << name;
    QTest::mouseClick(button, Qt::LeftButton);
    Settle();
}

int WizardTest::EnabledButtons() const
{
    auto usable = [this](const char* name) {
        auto* button = m_pSheet->findChild<QPushButton*>(QString::fromLatin1(name));
        // A hidden button counts as unusable even when it is enabled. For example, if only back
        // and next are shown and enabled, the result is PSWIZB_BACK | PSWIZB_NEXT.
        return button->isVisible() && button->isEnabled();
    };
    return (usable("back") ? PSWIZB_BACK : 0) | (usable("next") ? PSWIZB_NEXT : 0) |
           (usable("finish") ? PSWIZB_FINISH : 0);
}

QString WizardTest::FocusedField() const
{
    QWidget* focus = QApplication::focusWidget();
    return focus ? focus->objectName() : QString();
}

void WizardTest::KeyClicks(const QString& keys)
{
    // Sent to whatever holds the focus, as a keyboard does.
    QTest::keyClicks(static_cast<QWidget*>(nullptr), keys);
    Settle();
}

void WizardTest::Key(Qt::Key key, Qt::KeyboardModifiers modifiers)
{
    QTest::keyClick(static_cast<QWidget*>(nullptr), key, modifiers);
    // A mnemonic presses its button with a short animation.
    if (modifiers & Qt::AltModifier)
        QTest::qWait(250);
    Settle();
}

QString WizardTest::Status() const
{
    return Page()->findChild<QLabel*>(QStringLiteral("statusLine"))->text();
}

void WizardTest::ChooseBranch(bool bDecrypt)
{
    // Branches can be chosen only from the start page.
    ASSERT_EQ(Page(), &m_pSheet->m_page1);
    auto* choice = Page()->findChild<QRadioButton*>(bDecrypt ? QStringLiteral("decryptChoice")
                                                             : QStringLiteral("encryptChoice"));
    // The indicator, at the left edge, always takes the click.
    QTest::mouseClick(choice, Qt::LeftButton, {}, QPoint(6, choice->height() / 2));
    Click("next");
}

void WizardTest::Type(const char* boxName, const QString& text)
{
    QWidget* box = Page()->findChild<QWidget*>(QString::fromLatin1(boxName));
    ASSERT_NE(box, nullptr) << boxName;
    // Qt Test cannot type Japanese keys; inserting goes through the same
    // change notifications as typing.
    if (auto* line = qobject_cast<QLineEdit*>(box))
        line->insert(text);
    else
        qobject_cast<QPlainTextEdit*>(box)->insertPlainText(text);
    Settle();
}

}  // namespace qavlin::lumeric
