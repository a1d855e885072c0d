/*
 * Runs both branches of the wizard against the cipher library and compares what the wizard gives
 * with what the library gives when it is called directly with the same code page 932 bytes.
 * LibraryRun's Encrypt and Decrypt walk a branch from the start page to its result page, typing
 * the text and the password on the way, so a test calls Start first. ExpectFailurePage gathers the
 * checks of the failure page: the message, the visible reason, the result box and its buttons
 * hidden, Back and Next on. Start takes a library path, which lets tests load a missing file or
 * the test library that has no encryption function. One test watches the wipe observer to see that
 * decrypted bytes are wiped in a buffer after use.
 */
#include "wizard_fixture.h"

#include "ansi_text.h"
#include "qavlin32.h"
#include "secret_text.h"
#include "wizard_buttons.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

using namespace qavlin::lumeric;

namespace {

// Mixes kana, kanji, symbols and ASCII over three lines, so both the line breaks and the two-byte
// characters go through the conversion.
const QString kText = QStringLiteral("暗号化のテスト。\n～①髙 and ASCII\n最後の行");
const QString kPassword = QStringLiteral("Pass鍵7");

QByteArray Cp932(const QString& text)
{
    // Converts with the same function the wizard uses, so the expected bytes match the wizard's
    // input to the library.
    return BoxToAnsi(text).value();
}

QByteArray EncryptDirectly(const QByteArray& text, const QByteArray& password)
{
    // Sized for the longest text the wizard accepts, and zeroed so the result ends in a NUL.
    QByteArray buffer(QAVLIN_CIPHERTEXT_SIZE(4000), '\0');
    // The length passed counts the terminating NUL, so an empty text is passed as 1.
    EXPECT_EQ(TextEncryptC(buffer.data(), text.constData(), static_cast<int>(text.size()) + 1,
                           password.constData(), 0),
              QAVLIN_OK);
    // Copies up to the first NUL, leaving the unused tail of the buffer behind.
    return QByteArray(buffer.constData());
}

class LibraryRun : public WizardTest {
protected:
    // Walks the encryption branch to its result page.
    void Encrypt(const QString& text, const QString& password)
    {
        ChooseBranch(false);
        Type("textBox", text);
        Click("next");
        Type("password", password);
        Type("passwordAgain", password);
        Click("next");
    }
    // Walks the decryption branch to its result page.
    void Decrypt(const QString& cipherText, const QString& password)
    {
        ChooseBranch(true);
        Type("textBox", cipherText);
        Click("next");
        Type("password", password);
        Click("next");
    }
    // Looked up on the current page, so these helpers only work on the result page.
    QPlainTextEdit* ResultBox() const
    {
        return Page()->findChild<QPlainTextEdit*>(QStringLiteral("resultBox"));
    }
    QString Description() const
    {
        return Page()->findChild<QLabel*>(QStringLiteral("description"))->text();
    }
    // The failure page: its message and the reason, the banner and the
    // bottom line; Back to correct the input, and Next.
    void ExpectFailurePage(const QString& message, const QString& reason)
    {
        EXPECT_EQ(m_pSheet->m_bSucceeded, 0);
        EXPECT_EQ(Description(), message);
        EXPECT_EQ(Reason()->text(), reason);
        EXPECT_TRUE(Reason()->isVisible());
        ExpectResultPartsShown(false);
        // On failure both buttons are on: Back leads to the page where the input can be corrected.
        EXPECT_EQ(EnabledButtons(), PSWIZB_BACK | PSWIZB_NEXT);
        EXPECT_EQ(Status(), QStringLiteral("「次へ」ボタンを押して、完了処理を行います。"));
    }
    void ExpectResultPartsShown(bool shown)
    {
        EXPECT_EQ(ResultBox()->isVisible(), shown);
        EXPECT_EQ(Page()->findChild<QPushButton*>(QStringLiteral("copy"))->isVisible(), shown);
        EXPECT_EQ(Page()->findChild<QPushButton*>(QStringLiteral("save"))->isVisible(), shown);
    }
    QLabel* Reason() const
    {
        return Page()->findChild<QLabel*>(QStringLiteral("failureReason"));
    }
};

const QString kEncryptFailed = QStringLiteral("暗号化に失敗しました。もう一度やり直してください。");
const QString kDecryptFailed = QStringLiteral("復号化に失敗しました。もう一度やり直してください。");
const QString kNoLibrary = QStringLiteral("理由：暗号ライブラリ Qavlin32 を読み込めませんでした。"
                                          "Lumericと同じフォルダーにあるか確かめてください。");
const QString kMissingExport = QStringLiteral("理由：暗号ライブラリ Qavlin32 に必要な機能がありません。"
                                              "Lumericと同じ版のライブラリを置いてください。");
const QString kWrongPassword = QStringLiteral("理由：パスワードが違うか、暗号文が壊れています。");
const QString kNoCipherText = QStringLiteral("理由：文章の中に暗号文が見つかりません。");

// The wizard passes the same bytes as a direct call to the library, and the box shows the
// ciphertext converted back from code page 932.
TEST_F(LibraryRun, EncryptionGivesWhatTheLibraryGivesForTheCodePage932Text)
{
    Start();
    Encrypt(kText, kPassword);
    const QByteArray expected = EncryptDirectly(Cp932(kText), Cp932(kPassword));
    EXPECT_EQ(m_pSheet->m_bSucceeded, 1);
    EXPECT_EQ(m_pSheet->m_strCipherText, expected);
    EXPECT_EQ(ResultBox()->toPlainText(), AnsiToBox(expected));
    EXPECT_TRUE(ResultBox()->isVisible());
    // After a success only Next is on; there is nothing to go back and correct.
    EXPECT_EQ(EnabledButtons(), PSWIZB_NEXT);
}

// A pasted mail may hold characters code page 932 lacks; they are never
// part of a ciphertext, so they are left out and Next stays enabled.
TEST_F(LibraryRun, DecryptionShowsTheTextOfACiphertextWithSurroundingText)
{
    const QByteArray cipherText = EncryptDirectly(Cp932(kText), Cp932(kPassword));
    Start();
    ChooseBranch(true);
    // The emoji and 𠮷 lack code page 932 codes, yet Next is already on before anything is
    // decrypted.
    Type("textBox", QStringLiteral("メールの前置き😀\n") + QString::fromLatin1(cipherText) +
                        QStringLiteral("\n署名 𠮷野家"));
    EXPECT_EQ(EnabledButtons(), PSWIZB_BACK | PSWIZB_NEXT);
    EXPECT_EQ(Status(), QStringLiteral("「次へ」ボタンを押して、パスワード入力を行います。"));
    Click("next");
    // The stored text keeps the surrounding mail with only the unrepresentable characters removed,
    // so the library itself finds the ciphertext inside it.
    EXPECT_EQ(m_pSheet->m_strCipherText, Cp932(QStringLiteral("メールの前置き\n")) + cipherText +
                                             Cp932(QStringLiteral("\n署名 野家")));
    Type("password", kPassword);
    Click("next");
    EXPECT_EQ(m_pSheet->m_bSucceeded, 1);
    EXPECT_EQ(m_pSheet->m_strPlainText, Cp932(kText));
    EXPECT_EQ(ResultBox()->toPlainText(), kText);
}

// A ciphertext quoted in a reply, "> " before every line, decrypts.
TEST_F(LibraryRun, AQuotedReplyDecrypts)
{
    const QString cipherText = QString::fromLatin1(EncryptDirectly(Cp932(kText), Cp932(kPassword)));
    // Every CR LF in the ciphertext becomes a line break followed by "> ", and the first line gets
    // the prefix too.
    const QString quoted = QStringLiteral("> ") +
                           QString(cipherText).replace(QStringLiteral("\r\n"), QStringLiteral("\n> "));
    Start();
    Decrypt(QStringLiteral("受け取りました。\n\n山田さんのメール：\n") + quoted +
                QStringLiteral("\n\n以上、よろしくお願いします。"),
            kPassword);
    EXPECT_EQ(m_pSheet->m_bSucceeded, 1);
    EXPECT_EQ(ResultBox()->toPlainText(), kText);
}

TEST_F(LibraryRun, FailuresShowTheFailurePageWithTheirReason)
{
    // An empty path means the default library.
    const QString real;
    const QString missing = QStringLiteral("/nonexistent/libQavlin32.so");
    // This library has no encryption function, so the encryption rows using it reach the
    // missing-function reason.
    const QString noExport = QStringLiteral(LUMERIC_FAKE_LIBRARY); // it cannot encrypt
    const QString cipherText = QString::fromLatin1(EncryptDirectly("text", "right"));
    // Rows name the branch, the library, the input and the reason expected; "no library" appears
    // once for each branch.
    const struct { const char* what; bool encrypt; QString library, text, password, reason; } cases[] = {
        {"wrong password", false, real, cipherText, QStringLiteral("wrong"), kWrongPassword},
        {"no ciphertext", false, real, QStringLiteral("ただのメール"), QStringLiteral("right"),
         kNoCipherText},
        {"no library", false, missing, cipherText, QStringLiteral("right"), kNoLibrary},
        {"no library", true, missing, QStringLiteral("text"), QStringLiteral("right"), kNoLibrary},
        {"no export", true, noExport, QStringLiteral("text"), QStringLiteral("right"),
         kMissingExport},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each row starts a new wizard with its own library.
        Start(c.library);
        if (c.encrypt)
            Encrypt(c.text, c.password);
        else
            Decrypt(c.text, c.password);
        ExpectFailurePage(c.encrypt ? kEncryptFailed : kDecryptFailed, c.reason);
        if (c.encrypt) {
            // A failed encryption leaves no ciphertext behind in the sheet.
            EXPECT_TRUE(m_pSheet->m_strCipherText.isEmpty());
        }
    }
}

// Back from the failure page keeps the text and the password, so that one
// can be corrected; the result page then shows the new outcome in full.
TEST_F(LibraryRun, BackFromAFailureCorrectsThePasswordAndShowsTheResult)
{
    const QByteArray cipherText = EncryptDirectly(Cp932(kText), Cp932(kPassword));
    Start();
    // Decrypts the bare ciphertext with a wrong password, so the library reports its failure.
    Decrypt(QString::fromLatin1(cipherText), QStringLiteral("wrong"));
    ExpectFailurePage(kDecryptFailed, kWrongPassword);
    Click("back");
    EXPECT_EQ(Title(), QStringLiteral("Lumeric 復号化 2/3"));
    auto* password = Page()->findChild<QLineEdit*>(QStringLiteral("password"));
    EXPECT_EQ(password->text(), QStringLiteral("wrong"));
    // The box is cleared first, so the typing replaces the wrong password rather than adding to
    // it.
    password->clear();
    Type("password", kPassword);
    Click("next");
    EXPECT_EQ(m_pSheet->m_bSucceeded, 1);
    EXPECT_EQ(Description(), QStringLiteral("復号化が完了しました。クリップボードへのコピーとテキストファイルへの"
                                            "保存が可能です。ボックス下部のボタンから行ってください。"));
    // After a success the reason is hidden and the result box and its buttons are shown, even
    // though the page showed a failure before.
    EXPECT_FALSE(Reason()->isVisible());
    ExpectResultPartsShown(true);
    EXPECT_EQ(ResultBox()->toPlainText(), kText);
    EXPECT_EQ(EnabledButtons(), PSWIZB_NEXT);
}

// The library's result buffer holds the decrypted text; only the sheet's
// copy of it may outlive the call.
TEST_F(LibraryRun, TheResultBufferIsWipedAfterDecryption)
{
    // The observer lambda captures nothing, so it reaches the expected text and the flag through
    // static locals; both are reset here because statics keep their values between runs.
    static QByteArray s_plainText;
    static bool s_bWiped;
    s_plainText = Cp932(kText);
    s_bWiped = false;
    // Called for each region wiped during the run; the flag is set once any wiped region held the
    // whole plaintext.
    SetWipeObserver([](const void* p, qsizetype size) {
        s_bWiped = s_bWiped || QByteArray::fromRawData(static_cast<const char*>(p), size)
                                   .contains(s_plainText);
    });
    Start();
    Decrypt(QString::fromLatin1(EncryptDirectly(s_plainText, Cp932(kPassword))), kPassword);
    // Removed before the checks so that later tests run without the observer.
    SetWipeObserver(nullptr);
    EXPECT_EQ(m_pSheet->m_strPlainText, s_plainText);
    EXPECT_TRUE(s_bWiped);
}

TEST_F(LibraryRun, TheLongestPossibleResultFitsWhole)
{
    // The stand-in library decrypts anything to 28670 bytes.
    Start(QStringLiteral(LUMERIC_FAKE_LIBRARY));
    // Any text and password will do, because this library ignores them.
    Decrypt(QStringLiteral("anything"), QStringLiteral("pw"));
    EXPECT_EQ(m_pSheet->m_bSucceeded, 1);
    // Every byte comes back; none is lost at the end of the buffer.
    EXPECT_EQ(m_pSheet->m_strPlainText, QByteArray(QAVLIN_PLAINTEXT_SIZE - 1, 'x'));
}

TEST_F(LibraryRun, FailureStaysAfterGoingBackFromTheFinishPage)
{
    Start();
    // No ciphertext is present, so the decryption ends on the failure page.
    Decrypt(QStringLiteral("no ciphertext here"), QStringLiteral("pw"));
    ExpectFailurePage(kDecryptFailed, kNoCipherText);
    // Going on to the finish page and back must show the same failure, not a stale or empty
    // result.
    Click("next");
    Click("back");
    ExpectFailurePage(kDecryptFailed, kNoCipherText);
}

} // namespace
