/*
 * Drives the encryption branch's first two pages through the shared wizard fixture and checks how
 * each page judges its input: the text box against a 4000-byte code page 932 limit, and the
 * password pair against a 16-byte limit, a match and presence. Each check sets a box, calls Settle
 * so the page's deferred button request takes effect, and then reads the enabled buttons and the
 * status line. The text page fixture starts a fresh wizard on the encryption branch before every
 * test. The last test ends the wizard in both ways and checks that the passwords are cleared.
 */
#include "wizard_fixture.h"

#include "wizard_buttons.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextCursor>

using namespace qavlin::lumeric;

namespace {

// The text page's status when the text fits; tests compare it only in fitting cases, because the
// other cases show other messages.
const QString kTextOk = QStringLiteral("「次へ」ボタンを押して、パスワード設定を行います。");
// Shown once the code page 932 byte count passes 4000; it also replaces an earlier message that
// named an unrepresentable character.
const QString kTextTooLong = QStringLiteral("4000文字を超えています。文字数を減らしてください。");
// The password page's wording for an unrepresentable character, which names no character and no
// place, unlike the text page's.
const QString kUnencodable =
    QStringLiteral("Shift_JISで表せない文字が含まれています。その文字を削除してください。");

// Leaves each test on the first encryption page with m_pBox set, so a test only has to fill the
// box and settle.
class EncryptTextPage : public WizardTest {
protected:
    void SetUp() override
    {
        // Start comes first because the start page offers the branch choice that ChooseBranch
        // answers.
        Start();
        ChooseBranch(false);
        // Every test dereferences this pointer, so the page must keep a child named textBox.
        m_pBox = Page()->findChild<QPlainTextEdit*>(QStringLiteral("textBox"));
    }
    QPlainTextEdit* m_pBox = nullptr;
};

TEST_F(EncryptTextPage, LimitCountsCodePage932BytesWithLineBreaksAsTwo)
{
    // Bytes are counted, not characters: 2000 kana at two bytes each make 4000 and fit, and 2001
    // make 4002. Half-width kana take one byte, so 4000 of them fit. A line break counts as two,
    // so 3998 letters plus one break are 4000 and fit, while 3999 plus one are 4001. U+301C takes
    // two bytes, so 2000 of them make 4000.
    const struct { const char* what; QString text; bool fits; } cases[] = {
        {"4000 ASCII", QString(4000, QLatin1Char('a')), true},
        {"4001 ASCII", QString(4001, QLatin1Char('a')), false},
        {"2000 kana", QString(2000, QChar(u'あ')), true},
        {"2001 kana", QString(2001, QChar(u'あ')), false},
        {"half-width kana count one", QString(4000, QChar(u'ｱ')), true},
        {"3998 letters and a line break", QString(3998, QLatin1Char('a')) + QLatin1Char('\n'), true},
        {"3999 letters and a line break", QString(3999, QLatin1Char('a')) + QLatin1Char('\n'), false},
        {"empty", QString(), true},
        {"unrepresentable", QStringLiteral("雪☃"), false},
        {"wave dash is 0x8160", QString(2000, QChar(u'\u301C')), true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        m_pBox->setPlainText(c.text);
        // The buttons are read only after the page's check has run and its button request has been
        // applied.
        Settle();
        // Over the limit or unrepresentable text leaves only Back; Next is never on alongside an
        // error.
        EXPECT_EQ(EnabledButtons(), c.fits ? PSWIZB_BACK | PSWIZB_NEXT : PSWIZB_BACK);
        if (c.fits) {
            EXPECT_EQ(Status(), kTextOk);
        }
    }
}

// The status line names the first character code page 932 lacks and its
// place, so that it can be found in a long text.
TEST_F(EncryptTextPage, AnUnrepresentableCharacterIsNamedWithItsLine)
{
    // Places count lines and characters from one: in the second case the emoji is the fourth
    // character of the third line, after two kanji and a space, and the later 𠮷 goes unreported. A
    // character with no visible glyph is named by its code alone.
    const struct { QString text, status; } cases[] = {
        {QStringLiteral("雪☃"),
         QStringLiteral("1行目2文字目の U+2603 (☃) はShift_JISで表せません。その文字を削除してください。")},
        {QStringLiteral("一\n二\n署名 😀 と 𠮷"),
         QStringLiteral("3行目4文字目の U+1F600 (😀) はShift_JISで表せません。その文字を削除してください。")},
        {QStringLiteral("見えない\u200B文字"),
         QStringLiteral("1行目5文字目の U+200B はShift_JISで表せません。その文字を削除してください。")},
    };
    for (const auto& c : cases) {
        m_pBox->setPlainText(c.text);
        Settle();
        EXPECT_EQ(EnabledButtons(), PSWIZB_BACK);
        EXPECT_EQ(Status(), c.status);
    }
    // A text that is only too long switches the status back to the length message, replacing the
    // one that named a character.
    m_pBox->setPlainText(QString(4001, QLatin1Char('a')));
    Settle();
    EXPECT_EQ(Status(), kTextTooLong);
}

TEST_F(EncryptTextPage, TwoOneLetterLinesReachTheLibraryAsFourBytes)
{
    // One character, a line break and one more character; the library gets CR LF for the break,
    // which is why the limit counts a break as two bytes.
    Type("textBox", QStringLiteral("a\nb"));
    Click("next");
    // Four bytes: a, CR, LF and b.
    EXPECT_EQ(m_pSheet->m_strPlainText, QByteArray("a\r\nb"));
}

TEST_F(EncryptTextPage, PasteInsertsAtTheCaretAndIsCheckedAtOnce)
{
    // 3990 letters followed by zz, so a paste at the caret lands between them and the zz give the
    // test something to delete afterwards.
    Type("textBox", QString(3990, QLatin1Char('a')) + QStringLiteral("zz"));
    QTextCursor cursor = m_pBox->textCursor();
    // The caret goes just before the zz, so the paste has to land in the middle of the text, not
    // at its end.
    cursor.setPosition(3990);
    m_pBox->setTextCursor(cursor);
    // Two kanji, four bytes: 3992 bytes become 3996.
    QApplication::clipboard()->setText(QStringLiteral("貼付"));
    Click("paste");
    EXPECT_EQ(m_pBox->toPlainText(),
              QString(3990, QLatin1Char('a')) + QStringLiteral("貼付zz"));
    EXPECT_EQ(EnabledButtons(), PSWIZB_BACK | PSWIZB_NEXT); // 3996 bytes

    // Three kana are six more bytes wherever they land, taking 3996 to 4002.
    QApplication::clipboard()->setText(QStringLiteral("あいう"));
    Click("paste");
    EXPECT_EQ(EnabledButtons(), PSWIZB_BACK); // 4002 bytes
    EXPECT_EQ(Status(), kTextTooLong);
    cursor = m_pBox->textCursor();
    // From the end, two backspaces remove the zz whatever the paste left before them.
    cursor.movePosition(QTextCursor::End);
    cursor.deletePreviousChar();
    cursor.deletePreviousChar();
    m_pBox->setTextCursor(cursor);
    // Edits made through the cursor also need a settle before the new byte count shows in the
    // buttons.
    Settle();
    EXPECT_EQ(EnabledButtons(), PSWIZB_BACK | PSWIZB_NEXT); // the two z gone: 4000
}

TEST_F(EncryptTextPage, PasswordRulesApplyInOrder)
{
    // An empty text fits, so Next is already on and reaches the password page.
    Click("next");
    const QString tooLong = QStringLiteral("16文字を超えています。文字数を減らしてください。");
    const QString mismatch = QStringLiteral("パスワードが一致していません。");
    const QString unset = QStringLiteral("パスワードが設定されていません。");
    const QString ok = QStringLiteral("「次へ」ボタンを押して、暗号化を開始します。");
    // Rows run in a fixed order: the length rule wins over a mismatch in either box; a mismatch
    // wins over an empty pair, so an empty first box with x in the second reports the mismatch;
    // only both empty reports that no password is set.
    const struct { QString password, again, status; } cases[] = {
        // The length rule wins over the mismatch.
        {QString(17, QLatin1Char('p')), QStringLiteral("abc"), tooLong},
        {QStringLiteral("abc"), QString(17, QLatin1Char('p')), tooLong},
        // Bytes count: eight kanji are 16 bytes, nine are 18.
        {QString(8, QChar(u'鍵')), QString(8, QChar(u'鍵')), ok},
        {QString(9, QChar(u'鍵')), QString(9, QChar(u'鍵')), tooLong},
        {QString(16, QLatin1Char('p')), QString(16, QLatin1Char('p')), ok},
        {QStringLiteral("Secret"), QStringLiteral("secret"), mismatch},
        {QString(), QStringLiteral("x"), mismatch},
        {QString(), QString(), unset},
        {QStringLiteral("☃"), QStringLiteral("☃"), kUnencodable},
    };
    auto* password = Page()->findChild<QLineEdit*>(QStringLiteral("password"));
    auto* again = Page()->findChild<QLineEdit*>(QStringLiteral("passwordAgain"));
    for (const auto& c : cases) {
        SCOPED_TRACE(c.password.toStdString() + " / " + c.again.toStdString());
        password->setText(c.password);
        again->setText(c.again);
        Settle();
        EXPECT_EQ(Status(), c.status);
        // Next is on only for the ok status; every other message leaves only Back.
        EXPECT_EQ(EnabledButtons(), c.status == ok ? PSWIZB_BACK | PSWIZB_NEXT : PSWIZB_BACK);
    }
}

} // namespace

namespace {

// When the wizard ends, the password boxes and members hold nothing.
TEST_F(WizardTest, EndingTheWizardForgetsThePasswords)
{
    // Each ending starts a new wizard, so the second pass does not see state from the first.
    for (const char* ending : {"cancel", "finish"}) {
        Start();
        ChooseBranch(false);
        Type("textBox", QStringLiteral("秘密のメモ"));
        Click("next");
        Type("password", QStringLiteral("pässwörd"));
        Type("passwordAgain", QStringLiteral("pässwörd"));
        // The password page lives inside the start page's object, so the reference stays valid
        // while the wizard moves on to later pages.
        CEncryptPage3& page = m_pSheet->m_page1.m_page3;
        // Finish can only be pressed on the finish page, so this pass goes through the result page
        // to reach it.
        if (QString(ending) == "finish") {
            Click("next");
            Click("next");
        }
        // The member must hold the typed password before the ending; otherwise its being empty
        // afterwards would prove nothing.
        ASSERT_FALSE(page.m_strPassword.isEmpty()) << ending;
        Click(ending);
        // Both members and both line edits must be empty after either ending.
        EXPECT_TRUE(page.m_strPassword.isEmpty()) << ending;
        EXPECT_TRUE(page.m_strPasswordAgain.isEmpty()) << ending;
        for (const char* box : {"password", "passwordAgain"})
            EXPECT_TRUE(page.findChild<QLineEdit*>(QString::fromLatin1(box))->text().isEmpty()) << ending << box;
    }
}

}  // namespace
