#include "wizard_fixture.h"

#include "ansi_text.h"
#include "text_file.h"
#include "wizard_buttons.h"

#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTemporaryDir>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <utility>

using namespace qavlin::lumeric;

namespace {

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
    // Encrypts the empty text and stops on the result page.
    void StartOnAResultPage()
    {
        Start();
        ChooseBranch(false);
        Click("next");
        Type("password", QStringLiteral("pw"));
        Type("passwordAgain", QStringLiteral("pw"));
        Click("next");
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

// The box gets the file's text in the encoding a Japanese user's file most
// likely has; the exchange module's tests hold the full rule.
TEST_F(FilePages, OpenReadsTheFilesEncoding)
{
    const struct { const char* what; QByteArray bytes; QString text; } cases[] = {
        {"code page 932", "\x82\xA0\x82\xA2", QStringLiteral("あい\n")},
        {"UTF-8 with kana", "\xE3\x81\x82\xE3\x81\x84", QStringLiteral("あい\n")},
        // C3 A8 is ﾃｨ in code page 932 and è in UTF-8: two-byte UTF-8 alone
        // does not make a file UTF-8.
        {"code page 932 that is valid UTF-8", "\xC3\xA8", QStringLiteral("ﾃｨ\n")},
        {"UTF-16 little-endian", QByteArray("\xFF\xFE\x42\x30\x0D\x00\x0A\x00", 8),
         QStringLiteral("あ\n")},
        {"UTF-16 big-endian", QByteArray("\xFE\xFF\x30\x42", 4), QStringLiteral("あ\n")},
    };
    Start();
    ChooseBranch(true);
    for (const auto& c : cases) {
        m_pDesktop->m_strOpenAnswer = WriteFile("encoded.txt", c.bytes);
        Click("open");
        EXPECT_EQ(Box()->toPlainText(), c.text) << c.what;
    }
}

// Only regular files are read, and only up to the bound: a device, a FIFO
// without a writer or a huge file must neither freeze the window nor fill
// the memory. The box keeps its text and the bottom line says why.
TEST_F(FilePages, OpenRefusesWhatIsNotARegularFileOrTooLarge)
{
    const QString notRegular =
        QStringLiteral("通常のファイルではないため開けません（装置、FIFO、フォルダーなど）。");
    const QString fifo = m_dir.filePath(QStringLiteral("fifo.txt"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString zero = m_dir.filePath(QStringLiteral("zero.txt"));
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), zero));
    const QString huge = WriteFile("huge.txt", QByteArray());
    ASSERT_TRUE(QFile::resize(huge, kMaxOpenBytes + 1)); // sparse: costs no disk
    const struct { QString path, status; } cases[] = {
        {fifo, notRegular},
        {zero, notRegular},
        {m_dir.path(), notRegular},
        {huge, QStringLiteral("ファイルが大きすぎるため開けません（1 MiBまで）。")},
    };
    for (const bool decrypt : {false, true}) {
        Start();
        ChooseBranch(decrypt);
        Type("textBox", QStringLiteral("keep"));
        for (const auto& c : cases) {
            m_pDesktop->m_strOpenAnswer = c.path;
            Click("open");
            EXPECT_EQ(Box()->toPlainText(), QStringLiteral("keep")) << c.path.toStdString();
            EXPECT_EQ(Status(), c.status) << c.path.toStdString();
        }
        // A file that opens puts the bottom line back.
        m_pDesktop->m_strOpenAnswer = WriteFile("fine.txt", "keep");
        Click("open");
        EXPECT_EQ(Status(), decrypt ? QStringLiteral("「次へ」ボタンを押して、パスワード入力を行います。")
                                    : QStringLiteral("「次へ」ボタンを押して、パスワード設定を行います。"));
    }
}

TEST_F(FilePages, AFileOfTheBoundOpens)
{
    Start();
    ChooseBranch(true);
    QByteArray lines = QByteArray(79, 'a').append('\n').repeated(kMaxOpenBytes / 80);
    lines.append(QByteArray(kMaxOpenBytes - lines.size() - 1, 'b')).append('\n');
    m_pDesktop->m_strOpenAnswer = WriteFile("bound.txt", lines);
    Click("open");
    EXPECT_EQ(Box()->toPlainText().size(), kMaxOpenBytes);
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

// Saving replaces atomically only a regular file with one link; anything
// else is written in place, so that hard links stay one file and a FIFO or
// a device behind a symbolic link is never replaced by a regular file.
TEST_F(FilePages, SaveKeepsLinksFifosAndFoldersWhatTheyAre)
{
    StartOnAResultPage();
    const QByteArray cipherText = m_pSheet->m_strCipherText;
    auto save = [this](const QString& path) {
        m_pDesktop->m_strSaveAnswer = path;
        Click("save");
        return Status() != QStringLiteral("ファイルを保存できませんでした。保存先を確かめてください。");
    };
    auto identity = [](const QString& path) {
        struct stat status {};
        EXPECT_EQ(::lstat(QFile::encodeName(path).constData(), &status), 0);
        return std::pair(status.st_ino, status.st_mode & S_IFMT);
    };

    // One name of two hard links: both names still show the same, new file.
    const QString first = WriteFile("first.txt", "old");
    const QString second = m_dir.filePath(QStringLiteral("second.txt"));
    ASSERT_EQ(::link(QFile::encodeName(first).constData(), QFile::encodeName(second).constData()), 0);
    EXPECT_TRUE(save(first));
    EXPECT_EQ(ReadFile(second), cipherText);
    EXPECT_EQ(identity(first), identity(second));

    // A symbolic link to a regular file stays a link; its target is replaced.
    const QString target = WriteFile("target.txt", "old");
    const QString link = m_dir.filePath(QStringLiteral("link.txt"));
    ASSERT_TRUE(QFile::link(target, link));
    EXPECT_TRUE(save(link));
    EXPECT_EQ(identity(link).second, S_IFLNK);
    EXPECT_EQ(ReadFile(target), cipherText);

    // A FIFO behind a symbolic link gets the bytes and stays a FIFO.
    const QString fifo = m_dir.filePath(QStringLiteral("fifo"));
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    const QString fifoLink = m_dir.filePath(QStringLiteral("fifo.txt"));
    ASSERT_TRUE(QFile::link(fifo, fifoLink));
    const int reader = ::open(QFile::encodeName(fifo).constData(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(reader, 0);
    EXPECT_TRUE(save(fifoLink));
    QByteArray received(cipherText.size() + 1, '\0');
    EXPECT_EQ(::read(reader, received.data(), size_t(received.size())), cipherText.size());
    ::close(reader);
    EXPECT_EQ(identity(fifo).second, S_IFIFO);
    EXPECT_EQ(identity(fifoLink).second, S_IFLNK);
    // Without a reader the FIFO would block the window: refused at once.
    EXPECT_FALSE(save(fifoLink));
    EXPECT_EQ(identity(fifo).second, S_IFIFO);

    // A folder is never replaced.
    EXPECT_FALSE(save(m_dir.path()));
    EXPECT_EQ(identity(m_dir.path()).second, S_IFDIR);
}

// The bottom line tells the outcome of the latest save, whatever an
// earlier one said.
TEST_F(FilePages, TheBottomLineTellsTheLatestSave)
{
    StartOnAResultPage();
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
