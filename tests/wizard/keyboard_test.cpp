#include "wizard_fixture.h"

#include "help_window.h"
#include "qavlin32.h"
#include "wizard_buttons.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextBrowser>

using namespace qavlin::lumeric;

namespace {

QString EncryptDirectly(const QByteArray& text, const QByteArray& password)
{
    QByteArray buffer(QAVLIN_CIPHERTEXT_SIZE(4000), '\0');
    EXPECT_EQ(TextEncryptC(buffer.data(), text.constData(), static_cast<int>(text.size()) + 1,
                           password.constData(), 0),
              QAVLIN_OK);
    return QString::fromLatin1(buffer.constData());
}

// A mouse click on Next leaves the focus on the button unless the page
// takes it: then the password typed next would go nowhere, and Enter would
// decrypt with an empty password.
TEST_F(WizardTest, TypingAfterAClickOnNextGoesIntoThePagesFirstField)
{
    Start();
    ChooseBranch(true);
    EXPECT_EQ(FocusedField(), QStringLiteral("textBox"));
    Type("textBox", EncryptDirectly("plain", "pw"));
    Click("next");
    EXPECT_EQ(FocusedField(), QStringLiteral("password"));
    KeyClicks(QStringLiteral("pw"));
    Key(Qt::Key_Return);
    EXPECT_EQ(Title(), QStringLiteral("Lumeric 復号化 3/3"));
    EXPECT_EQ(m_pSheet->m_bSucceeded, 1);
    EXPECT_EQ(m_pSheet->m_strPlainText, QByteArray("plain"));
}

TEST_F(WizardTest, EveryWayOfReachingAPageFocusesItsFirstField)
{
    Start();
    EXPECT_EQ(FocusedField(), QStringLiteral("encryptChoice"));
    Key(Qt::Key_Return); // Next from the keyboard
    EXPECT_EQ(FocusedField(), QStringLiteral("textBox"));
    KeyClicks(QStringLiteral("abc"));
    Key(Qt::Key_N, Qt::AltModifier); // Next by its mnemonic
    EXPECT_EQ(FocusedField(), QStringLiteral("password"));
    Click("back");
    EXPECT_EQ(FocusedField(), QStringLiteral("textBox"));
    Click("next");
    KeyClicks(QStringLiteral("pw"));
    Key(Qt::Key_Tab);
    KeyClicks(QStringLiteral("pw"));
    Click("next");
    EXPECT_EQ(FocusedField(), QStringLiteral("resultBox"));
    Click("next");
    Click("back");
    EXPECT_EQ(FocusedField(), QStringLiteral("resultBox"));
}

// Alt+N is Next's mnemonic; while Next is disabled it must not type an "n".
TEST_F(WizardTest, AltNDoesNothingWhileNextIsDisabled)
{
    Start();
    ChooseBranch(false);
    Click("next");
    ASSERT_EQ(EnabledButtons(), PSWIZB_BACK);
    Key(Qt::Key_N, Qt::AltModifier);
    Key(Qt::Key_B, Qt::AltModifier | Qt::ShiftModifier);
    EXPECT_EQ(Title(), QStringLiteral("Lumeric 暗号化 2/3"));
    EXPECT_EQ(m_pSheet->m_page1.m_page3.findChild<QLineEdit*>(QStringLiteral("password"))->text(),
              QString());
    // Alt+B, Back's mnemonic, still works.
    Key(Qt::Key_B, Qt::AltModifier);
    EXPECT_EQ(Title(), QStringLiteral("Lumeric 暗号化 1/3"));
}

// Tab moves on, as in Windows dialogs; Ctrl+Tab inserts a tab character.
TEST_F(WizardTest, TabLeavesTheTextBoxAndCtrlTabInsertsATab)
{
    for (const bool decrypt : {false, true}) {
        SCOPED_TRACE(decrypt ? "decrypt" : "encrypt");
        Start();
        ChooseBranch(decrypt);
        auto* box = Page()->findChild<QPlainTextEdit*>(QStringLiteral("textBox"));
        KeyClicks(QStringLiteral("a"));
        Key(Qt::Key_Tab, Qt::ControlModifier);
        KeyClicks(QStringLiteral("b"));
        EXPECT_EQ(box->toPlainText(), QStringLiteral("a\tb"));
        Key(Qt::Key_Tab);
        EXPECT_EQ(box->toPlainText(), QStringLiteral("a\tb"));
        EXPECT_NE(FocusedField(), QStringLiteral("textBox"));
        Key(Qt::Key_Backtab, Qt::ShiftModifier);
        EXPECT_EQ(FocusedField(), QStringLiteral("textBox"));
    }
}

TEST(HelpWindow, EscapeClosesIt)
{
    CHelpWindow window;
    window.ShowPage(CHelpWindow::FirstPage());
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    window.Browser()->setFocus();
    QTest::keyClick(static_cast<QWidget*>(nullptr), Qt::Key_Escape);
    EXPECT_FALSE(window.isVisible());
}

} // namespace
