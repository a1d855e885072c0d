/*
 * Checks how the wizard moves between its pages: what the start page offers, the Japanese button
 * labels, the page count and titles of each branch, and what Back, Next, Finish and Cancel do. The
 * sheet grows from one page to five once a branch is chosen, and choosing the other branch
 * replaces the four pages after the start page with its own. Each branch keeps its own text box
 * content across switches. Button requests made with SetWizardButtons are applied only after the
 * current event, so tests call Settle before reading the buttons.
 */
#include "wizard_fixture.h"

#include "wizard_buttons.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

using namespace qavlin::lumeric;

namespace {

// Lists the sheet's pages in index order, so a comparison checks their order as well as which
// pages are present.
QList<CWizardPage*> Pages(const CEncryptSheet& sheet)
{
    QList<CWizardPage*> pages;
    for (int i = 0; i < sheet.GetPageCount(); ++i)
        pages.append(sheet.GetPage(i));
    return pages;
}

TEST_F(WizardTest, StartsOnTheStartPageWithEncryptionChosenAndOnlyNext)
{
    Start();
    EXPECT_EQ(Title(), QStringLiteral("Lumeric 開始"));
    // Before a branch is chosen the sheet holds the start page alone.
    EXPECT_EQ(m_pSheet->GetPageCount(), 1);
    EXPECT_TRUE(Page()->findChild<QRadioButton*>(QStringLiteral("encryptChoice"))->isChecked());
    EXPECT_FALSE(Page()->findChild<QRadioButton*>(QStringLiteral("decryptChoice"))->isChecked());
    // Only Next is on: the start page has nothing to go back to.
    EXPECT_EQ(EnabledButtons(), PSWIZB_NEXT);
    EXPECT_EQ(Status(), QStringLiteral("「次へ」ボタンを押して、選択した作業を行います。"));
}

TEST_F(WizardTest, ButtonsAreLabelledInJapanese)
{
    Start();
    // Labels are compared with the ampersands removed, so the Alt key letters can move without
    // breaking this test.
    const struct { const char* name; QString label; } buttons[] = {
        {"back", QStringLiteral("< 戻る(B)")},   {"next", QStringLiteral("次へ(N) >")},
        {"finish", QStringLiteral("完了")},      {"cancel", QStringLiteral("キャンセル")},
        {"help", QStringLiteral("ヘルプ")},
    };
    for (const auto& b : buttons) {
        auto* button = m_pSheet->findChild<QPushButton*>(QString::fromLatin1(b.name));
        // The ampersand only marks the Alt key letter.
        EXPECT_EQ(button->text().remove(QLatin1Char('&')), b.label) << b.name;
    }
}

TEST_F(WizardTest, EachBranchWalksItsPagesWithTheirTitlesAndButtons)
{
    const QString encryptTitles[] = {QStringLiteral("Lumeric 暗号化 1/3"),
                                     QStringLiteral("Lumeric 暗号化 2/3"),
                                     QStringLiteral("Lumeric 暗号化 3/3"),
                                     QStringLiteral("Lumeric 完了")};
    const QString decryptTitles[] = {QStringLiteral("Lumeric 復号化 1/3"),
                                     QStringLiteral("Lumeric 復号化 2/3"),
                                     QStringLiteral("Lumeric 復号化 3/3"),
                                     QStringLiteral("Lumeric 完了")};
    for (const bool decrypt : {false, true}) {
        SCOPED_TRACE(decrypt ? "decrypt" : "encrypt");
        Start();
        ChooseBranch(decrypt);
        const QString* titles = decrypt ? decryptTitles : encryptTitles;
        // The start page, three branch pages and the finish page.
        EXPECT_EQ(m_pSheet->GetPageCount(), 5);
        EXPECT_EQ(Title(), titles[0]);
        EXPECT_EQ(EnabledButtons(), PSWIZB_BACK | PSWIZB_NEXT);
        Click("next");
        EXPECT_EQ(Title(), titles[1]);
        // Only the encryption branch has a second password box; the decryption password page lets
        // Next on even while the box is empty.
        if (!decrypt) {
            // Both boxes start empty, so the password check keeps Next off.
            EXPECT_EQ(EnabledButtons(), PSWIZB_BACK);
            EXPECT_EQ(Status(), QStringLiteral("パスワードが設定されていません。"));
            Type("password", QStringLiteral("pw"));
            Type("passwordAgain", QStringLiteral("pw"));
        }
        EXPECT_EQ(EnabledButtons(), PSWIZB_BACK | PSWIZB_NEXT);
        Click("next");
        EXPECT_EQ(Title(), titles[2]);
        // The empty text encrypts (its size argument is 1); an empty box holds
        // no ciphertext to decrypt, and the failure page offers Back.
        const int resultButtons = decrypt ? PSWIZB_BACK | PSWIZB_NEXT : PSWIZB_NEXT;
        EXPECT_EQ(EnabledButtons(), resultButtons);
        EXPECT_EQ(m_pSheet->m_bSucceeded, decrypt ? 0 : 1);
        Click("next");
        EXPECT_EQ(Title(), titles[3]);
        // The finish page shows Finish in place of Next, and Next is hidden.
        EXPECT_EQ(EnabledButtons(), PSWIZB_BACK | PSWIZB_FINISH);
        EXPECT_FALSE(m_pSheet->findChild<QPushButton*>(QStringLiteral("next"))->isVisible());
        // Back from the finish page shows the result page again, where Back
        // is off after a success.
        Click("back");
        // Back from the finish page returns to the result page, with the same buttons as before.
        EXPECT_EQ(Title(), titles[2]);
        EXPECT_EQ(EnabledButtons(), resultButtons);
        Click("next");
        Click("finish");
        EXPECT_FALSE(m_pSheet->isVisible());
        // Finish closes the sheet as accepted; Cancel, below, closes it as rejected.
        EXPECT_EQ(m_pSheet->result(), QDialog::Accepted);
    }
}

TEST_F(WizardTest, ChangingTheBranchOnTheWayBackReplacesItsPages)
{
    Start();
    ChooseBranch(true);
    Click("back");
    // Back from the first decryption page returns to the start page object itself, with decryption
    // still chosen.
    EXPECT_EQ(Page(), &m_pSheet->m_page1);
    EXPECT_TRUE(Page()->findChild<QRadioButton*>(QStringLiteral("decryptChoice"))->isChecked());
    ChooseBranch(false);
    // A choice of 0 stands for the encryption branch here.
    EXPECT_EQ(m_pSheet->m_page1.m_nChoice, 0);
    EXPECT_EQ(Title(), QStringLiteral("Lumeric 暗号化 1/3"));
    CEncryptPage1& start = m_pSheet->m_page1;
    const QList<CWizardPage*> expected{&start, &start.m_page2, &start.m_page3, &start.m_page4,
                                       &start.m_page5};
    // The pages after the start page are the encryption branch's four, in order, with none left
    // from the decryption branch.
    EXPECT_EQ(Pages(*m_pSheet), expected);
}

TEST_F(WizardTest, TextsAreKeptAcrossBranches)
{
    Start();
    ChooseBranch(false);
    // Each branch has its own text box, so text typed here survives a visit to the other branch.
    Type("textBox", QStringLiteral("平文です"));
    Click("next");
    Type("password", QStringLiteral("secret"));
    Click("back");
    Click("back");
    ChooseBranch(true);
    Type("textBox", QStringLiteral("ciphertext"));
    Click("back");
    ChooseBranch(false);
    EXPECT_EQ(Page()->findChild<QPlainTextEdit*>(QStringLiteral("textBox"))->toPlainText(),
              QStringLiteral("平文です"));
    Click("next");
    EXPECT_EQ(Page()->findChild<QLineEdit*>(QStringLiteral("password"))->text(),
              QStringLiteral("secret"));
    // The re-entry box is still empty, so the pair does not match.
    EXPECT_EQ(Status(), QStringLiteral("パスワードが一致していません。"));
    Click("back");
    Click("back");
    // The decryption box still holds its own text after the encryption branch was visited again.
    ChooseBranch(true);
    EXPECT_EQ(Page()->findChild<QPlainTextEdit*>(QStringLiteral("textBox"))->toPlainText(),
              QStringLiteral("ciphertext"));
}

TEST_F(WizardTest, ButtonRequestsTakeEffectAfterTheCurrentEvent)
{
    Start();
    // The request does not change the buttons at once; it is applied after the current event.
    m_pSheet->SetWizardButtons(PSWIZB_BACK | PSWIZB_FINISH);
    // Still the start page's buttons, because no events have been processed since the request.
    EXPECT_EQ(EnabledButtons(), PSWIZB_NEXT);
    Settle();
    EXPECT_EQ(EnabledButtons(), PSWIZB_BACK | PSWIZB_FINISH);
    // Zero turns every button off.
    m_pSheet->SetWizardButtons(0);
    Settle();
    EXPECT_EQ(EnabledButtons(), 0);
}

TEST_F(WizardTest, ADisabledNextDoesNothingFromTheKeyboardEither)
{
    Start();
    ChooseBranch(false);
    Click("next");
    ASSERT_EQ(EnabledButtons(), PSWIZB_BACK);
    auto* password = Page()->findChild<QLineEdit*>(QStringLiteral("password"));
    password->setFocus();
    // Enter in the password box while Next is off must not move to the next page.
    QTest::keyClick(password, Qt::Key_Return);
    Settle();
    // A click on a disabled Next does nothing either, so the title stays on the password page.
    Click("next");
    EXPECT_EQ(Title(), QStringLiteral("Lumeric 暗号化 2/3"));

    // Once Next is enabled, Enter in the password box presses it.
    QTest::keyClicks(password, "pw");
    QTest::keyClicks(Page()->findChild<QLineEdit*>(QStringLiteral("passwordAgain")), "pw");
    // Both boxes hold the same password, and settling lets Next come on before Enter is pressed.
    Settle();
    QTest::keyClick(password, Qt::Key_Return);
    Settle();
    EXPECT_EQ(Title(), QStringLiteral("Lumeric 暗号化 3/3"));
}

TEST_F(WizardTest, CancelClosesTheWizardFromAnyPage)
{
    Start();
    // Cancel works past the start page as well, here on the first decryption page.
    ChooseBranch(true);
    Click("cancel");
    EXPECT_FALSE(m_pSheet->isVisible());
    EXPECT_EQ(m_pSheet->result(), QDialog::Rejected);
}

} // namespace
