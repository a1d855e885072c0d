#include "wizard_fixture.h"

#include "ansi_text.h"
#include "qavlin32.h"
#include "wizard_buttons.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

const QString kText = QStringLiteral("暗号化のテスト。\n～①髙 and ASCII\n最後の行");
const QString kPassword = QStringLiteral("Pass鍵7");

QByteArray Cp932(const QString& text)
{
    return BoxToAnsi(text).value();
}

QByteArray EncryptDirectly(const QByteArray& text, const QByteArray& password)
{
    QByteArray buffer(QAVLIN_CIPHERTEXT_SIZE(4000), '\0');
    EXPECT_EQ(TextEncryptC(buffer.data(), text.constData(), static_cast<int>(text.size()) + 1,
                           password.constData(), 0),
              QAVLIN_OK);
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
    QPlainTextEdit* ResultBox() const
    {
        return Page()->findChild<QPlainTextEdit*>(QStringLiteral("resultBox"));
    }
    QString Description() const
    {
        return Page()->findChild<QLabel*>(QStringLiteral("description"))->text();
    }
    // The failure page: only its message, banner and bottom line, and Next.
    void ExpectFailurePage(const QString& message)
    {
        EXPECT_EQ(m_pSheet->m_bSucceeded, 0);
        EXPECT_EQ(Description(), message);
        EXPECT_FALSE(ResultBox()->isVisible());
        EXPECT_FALSE(Page()->findChild<QPushButton*>(QStringLiteral("copy"))->isVisible());
        EXPECT_FALSE(Page()->findChild<QPushButton*>(QStringLiteral("save"))->isVisible());
        EXPECT_EQ(EnabledButtons(), PSWIZB_NEXT);
        EXPECT_EQ(Status(), QStringLiteral("「次へ」ボタンを押して、完了処理を行います。"));
    }
};

const QString kEncryptFailed = QStringLiteral("暗号化に失敗しました。もう一度やり直してください。");
const QString kDecryptFailed = QStringLiteral("復号化に失敗しました。もう一度やり直してください。");

TEST_F(LibraryRun, EncryptionGivesWhatTheLibraryGivesForTheCodePage932Text)
{
    Start();
    Encrypt(kText, kPassword);
    const QByteArray expected = EncryptDirectly(Cp932(kText), Cp932(kPassword));
    EXPECT_EQ(m_pSheet->m_bSucceeded, 1);
    EXPECT_EQ(m_pSheet->m_strCipherText, expected);
    EXPECT_EQ(ResultBox()->toPlainText(), AnsiToBox(expected));
    EXPECT_TRUE(ResultBox()->isVisible());
    EXPECT_EQ(EnabledButtons(), PSWIZB_NEXT);
}

TEST_F(LibraryRun, DecryptionShowsTheTextOfACiphertextWithSurroundingText)
{
    const QByteArray cipherText = EncryptDirectly(Cp932(kText), Cp932(kPassword));
    Start();
    Decrypt(QStringLiteral("メールの前置き\n") + QString::fromLatin1(cipherText) +
                QStringLiteral("\n署名"),
            kPassword);
    EXPECT_EQ(m_pSheet->m_bSucceeded, 1);
    EXPECT_EQ(m_pSheet->m_strPlainText, Cp932(kText));
    EXPECT_EQ(ResultBox()->toPlainText(), kText);
}

TEST_F(LibraryRun, FailuresShowTheFailurePage)
{
    const QString missing = QStringLiteral("/nonexistent/libQavlin32.so");
    const QByteArray cipherText = EncryptDirectly("text", "right");
    const struct { const char* what; QString library; QString password; } cases[] = {
        {"wrong password", QString(), QStringLiteral("wrong")},
        {"no library", missing, QStringLiteral("right")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Start(c.library);
        Decrypt(QString::fromLatin1(cipherText), c.password);
        ExpectFailurePage(kDecryptFailed);
    }
    Start(missing);
    Encrypt(QStringLiteral("text"), QStringLiteral("right"));
    ExpectFailurePage(kEncryptFailed);
}

TEST_F(LibraryRun, ALibraryWithoutTheExportFails)
{
    Start(QStringLiteral(LUMERIC_FAKE_LIBRARY));
    Encrypt(QStringLiteral("text"), QStringLiteral("pw"));
    ExpectFailurePage(kEncryptFailed);
    EXPECT_TRUE(m_pSheet->m_strCipherText.isEmpty());
}

TEST_F(LibraryRun, TheLongestPossibleResultFitsWhole)
{
    // The stand-in library decrypts anything to 28670 bytes.
    Start(QStringLiteral(LUMERIC_FAKE_LIBRARY));
    Decrypt(QStringLiteral("anything"), QStringLiteral("pw"));
    EXPECT_EQ(m_pSheet->m_bSucceeded, 1);
    EXPECT_EQ(m_pSheet->m_strPlainText, QByteArray(QAVLIN_PLAINTEXT_SIZE - 1, 'x'));
}

TEST_F(LibraryRun, FailureStaysAfterGoingBackFromTheFinishPage)
{
    Start();
    Decrypt(QStringLiteral("no ciphertext here"), QStringLiteral("pw"));
    ExpectFailurePage(kDecryptFailed);
    Click("next");
    Click("back");
    ExpectFailurePage(kDecryptFailed);
}

} // namespace
