#include "wizard_fixture.h"

#include "ansi_text.h"
#include "text_file.h"
#include "wizard_buttons.h"

#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTemporaryDir>

namespace {

TEST(TextFile, ReadsLinesAsATextModeReaderDoes)
{
    const struct { QByteArray raw, lines; } cases[] = {
        {"a\r\nb", "a\r\nb\r\n"},       // no final line break: one is added
        {"a\nb\n", "a\r\nb\r\n"},       // LF alone is a line break too
        {"a\rb\r\n", "a\rb\r\n"},       // a lone CR stays in the line
        {"a\r\r\nb", "a\r\r\nb\r\n"},   // only the CR before LF belongs to it
        {"a\r", "a\r\r\n"},             // so does a CR at the very end
        {"a\r\nb\x1A" "c\r\n", "a\r\nb\r\n"}, // 0x1A ends the file
        {"\x1A" "abc", ""},
        {"", ""},
        {"\r\n\r\n", "\r\n\r\n"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ReadTextModeLines(c.raw), c.lines) << c.raw.toHex().toStdString();
}

TEST(TextFile, DecodesCodePage932AndUtf8)
{
    const struct { const char* what; QByteArray lines; QString text; } cases[] = {
        {"code page 932", "\x81\x60\x87\x40\xFB\xFC\r\n", QStringLiteral("～①髙\n")},
        {"UTF-8", "\xE3\x81\x82\xE2\x91\xA0\r\n", QStringLiteral("あ①\n")},
        {"UTF-8 with byte-order mark", "\xEF\xBB\xBF" "abc\r\n", QStringLiteral("abc\n")},
        {"ASCII", "abc\r\n", QStringLiteral("abc\n")},
        // Shift-JIS bytes that happen to be invalid UTF-8.
        {"kana in code page 932", "\x82\xA0\x82\xA2\r\n", QStringLiteral("あい\n")},
        {"NUL shows as a replacement", QByteArray("a\0b\r\n", 5), QStringLiteral("a\uFFFDb\n")},
    };
    for (const auto& c : cases)
        EXPECT_EQ(DecodeTextFile(c.lines), c.text) << c.what;
}

class FilePages : public WizardTest {
protected:
    QString WriteFile(const char* name, const QByteArray& bytes)
    {
        const QString path = m_dir.filePath(QString::fromLatin1(name));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    }
    QByteArray ReadFile(const QString& path)
    {
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return file.readAll();
    }
    QPlainTextEdit* Box() const
    {
        return Page()->findChild<QPlainTextEdit*>(QStringLiteral("textBox"));
    }
    QTemporaryDir m_dir;
};

TEST_F(FilePages, OpenReplacesTheTextAndRunsTheCheck)
{
    Start();
    ChooseBranch(false);
    Type("textBox", QStringLiteral("old"));
    m_pDesktop->m_strOpenAnswer = WriteFile("long.txt", QByteArray(4001, 'a'));
    Click("open");
    EXPECT_EQ(Box()->toPlainText(), QString(4001, QLatin1Char('a')) + QLatin1Char('\n'));
    EXPECT_EQ(EnabledButtons(), PSWIZB_BACK);

    m_pDesktop->m_strOpenAnswer = WriteFile("two.txt", "a\r\nb");
    Click("open");
    EXPECT_EQ(EnabledButtons(), PSWIZB_BACK | PSWIZB_NEXT);
    Click("next");
    EXPECT_EQ(m_pSheet->m_strPlainText, QByteArray("a\r\nb\r\n"));
}

TEST_F(FilePages, CancelledOrUnreadableOpenKeepsTheBox)
{
    Start();
    ChooseBranch(true);
    Type("textBox", QStringLiteral("keep"));
    m_pDesktop->m_strOpenAnswer.clear();
    Click("open");
    EXPECT_EQ(Box()->toPlainText(), QStringLiteral("keep"));
    m_pDesktop->m_strOpenAnswer = m_dir.filePath(QStringLiteral("missing.txt"));
    Click("open");
    EXPECT_EQ(m_pDesktop->m_nOpenDialogs, 2);
    EXPECT_EQ(Box()->toPlainText(), QStringLiteral("keep"));
    EXPECT_EQ(Status(), QStringLiteral("ファイルを開けませんでした。ファイルを確かめてください。"));
}

TEST_F(FilePages, AFileWithNulBytesIsShownButNotEncrypted)
{
    Start();
    ChooseBranch(false);
    m_pDesktop->m_strOpenAnswer = WriteFile("nul.txt", QByteArray("ab\0cd", 5));
    Click("open");
    EXPECT_EQ(Box()->toPlainText(), QStringLiteral("ab\uFFFDcd\n"));
    EXPECT_EQ(EnabledButtons(), PSWIZB_BACK);
}

TEST_F(FilePages, SavedCiphertextOpensAndDecryptsInTheOtherBranch)
{
    const QString text = QStringLiteral("一行目\n二行目");
    Start();
    ChooseBranch(false);
    Type("textBox", text);
    Click("next");
    Type("password", QStringLiteral("pw"));
    Type("passwordAgain", QStringLiteral("pw"));
    Click("next");
    m_pDesktop->m_strSaveAnswer = m_dir.filePath(QStringLiteral("cipher.txt"));
    Click("save");
    // Saved byte for byte: CR LF line breaks, nothing added.
    EXPECT_EQ(ReadFile(m_pDesktop->m_strSaveAnswer), m_pSheet->m_strCipherText);

    Start();
    ChooseBranch(true);
    m_pDesktop->m_strOpenAnswer = m_dir.filePath(QStringLiteral("cipher.txt"));
    Click("open");
    Click("next");
    Type("password", QStringLiteral("pw"));
    Click("next");
    EXPECT_EQ(m_pSheet->m_bSucceeded, 1);
    EXPECT_EQ(m_pSheet->m_strPlainText, BoxToAnsi(text).value());

    // The decrypted text saved has no final line break; opened again it gets one.
    const QString plainPath = m_dir.filePath(QStringLiteral("plain.txt"));
    m_pDesktop->m_strSaveAnswer = plainPath;
    Click("save");
    EXPECT_EQ(ReadFile(plainPath), BoxToAnsi(text).value());
    Start();
    ChooseBranch(false);
    m_pDesktop->m_strOpenAnswer = plainPath;
    Click("open");
    EXPECT_EQ(Box()->toPlainText(), text + QLatin1Char('\n'));
}

// The bottom line tells the outcome of the latest save, whatever an
// earlier one said.
TEST_F(FilePages, TheBottomLineTellsTheLatestSave)
{
    Start();
    ChooseBranch(false);
    Click("next");
    Type("password", QStringLiteral("pw"));
    Type("passwordAgain", QStringLiteral("pw"));
    Click("next");
    m_pDesktop->m_strSaveAnswer.clear();
    Click("save");
    EXPECT_EQ(Status(), QStringLiteral("「次へ」ボタンを押して、完了処理を行います。"));
    m_pDesktop->m_strSaveAnswer = m_dir.filePath(QStringLiteral("no/such/folder/x.txt"));
    Click("save");
    EXPECT_EQ(m_pDesktop->m_nSaveDialogs, 2);
    EXPECT_EQ(Status(), QStringLiteral("ファイルを保存できませんでした。保存先を確かめてください。"));
    m_pDesktop->m_strSaveAnswer = m_dir.filePath(QStringLiteral("x.txt"));
    Click("save");
    EXPECT_EQ(ReadFile(m_pDesktop->m_strSaveAnswer), m_pSheet->m_strCipherText);
    EXPECT_EQ(Status(), QStringLiteral("保存しました。「次へ」ボタンを押して、完了処理を行います。"));
    // Shown again, the page starts from its own line.
    m_pDesktop->m_strSaveAnswer = m_dir.filePath(QStringLiteral("no/such/folder/x.txt"));
    Click("save");
    Click("next");
    Click("back");
    EXPECT_EQ(Status(), QStringLiteral("「次へ」ボタンを押して、完了処理を行います。"));
}

} // namespace
