// Walks the wizard through both branches, and a failed run, and writes a
// picture of every page, of the Open dialog and of the help window, to the
// folder given as the only argument. Used by scripts/screenshots; not part
// of the program.

#include "encrypt_sheet.h"
#include "help_window.h"
#include "wizard_app.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QTemporaryDir>
#include <QTimer>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

#include <cstdio>
#include <cstdlib>

using namespace qavlin::lumeric;

namespace {

class CDriver {
public:
    // Absolute, since the Open dialog's picture is taken from another folder.
    explicit CDriver(const QString& folder) : m_dir(QDir(folder).absolutePath()) {}

    bool Shoot(QWidget* window, const char* name)
    {
        Settle();
        const QString path = m_dir.filePath(QString::fromLatin1(name) + QStringLiteral(".png"));
        if (window->grab().save(path))
            return true;
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        m_bOk = false;
        return false;
    }

    static void Settle()
    {
        for (int i = 0; i < 3; ++i)
            QApplication::processEvents();
    }

    static void Press(CEncryptSheet& sheet, const char* name)
    {
        sheet.findChild<QPushButton*>(QString::fromLatin1(name))->click();
        Settle();
    }

    template <typename T>
    static T* Find(CEncryptSheet& sheet, const char* name)
    {
        return sheet.GetActivePage()->findChild<T*>(QString::fromLatin1(name));
    }

    // One run through a branch; returns the text shown on its result page.
    QString Run(bool bDecrypt, const QString& text, const QString& password, const char* prefix,
                bool bShootHelp)
    {
        CEncryptSheet sheet;
        sheet.m_page1.m_nChoice = 0;
        sheet.show();
        Settle();
        const QString p = QString::fromLatin1(prefix);
        if (bDecrypt)
            Find<QRadioButton>(sheet, "decryptChoice")->setChecked(true);
        Shoot(&sheet, qPrintable(p + QStringLiteral("1-start")));
        Press(sheet, "next");
        Find<QPlainTextEdit>(sheet, "textBox")->setPlainText(text);
        Shoot(&sheet, qPrintable(p + QStringLiteral("2-text")));
        Press(sheet, "next");
        Find<QLineEdit>(sheet, "password")->setText(password);
        if (!bDecrypt)
            Find<QLineEdit>(sheet, "passwordAgain")->setText(password);
        Shoot(&sheet, qPrintable(p + QStringLiteral("3-password")));
        Press(sheet, "next");
        const QString result = Find<QPlainTextEdit>(sheet, "resultBox")->toPlainText();
        Shoot(&sheet, qPrintable(p + QStringLiteral("4-result")));
        Press(sheet, "next");
        Shoot(&sheet, qPrintable(p + QStringLiteral("5-finish")));
        if (bShootHelp) {
            CHelpWindow help;
            help.ShowPage(CHelpWindow::FirstPage());
            Shoot(&help, "help");
        }
        return result;
    }

    bool Ok() const { return m_bOk; }

private:
    QDir m_dir;
    bool m_bOk = true;
};

} // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT-FOLDER\n", argv[0]);
        return 2;
    }
    CWizardApp::UseJapanese();
    CDriver driver(QString::fromLocal8Bit(argv[1]));
    const QString text = QStringLiteral("明日の会議は午後3時から、第2会議室で行います。\n"
                                        "資料は前日までに共有フォルダへ置いてください。\n"
                                        "よろしくお願いします。");
    const QString password = QStringLiteral("Kaigi2024");
    const QString cipherText = driver.Run(false, text, password, "encrypt-", true);
    driver.Run(true, QStringLiteral("受け取った暗号文：\n") + cipherText, password, "decrypt-", false);

    // The Open dialog, in a folder with a few text files; its texts are Qt's
    // own, in Japanese.
    {
        QTemporaryDir folder;
        for (const QString& name : {QStringLiteral("会議のメモ.txt"), QStringLiteral("受け取った暗号文.txt"),
                                    QStringLiteral("送る前の下書き.txt")}) {
            QFile file(folder.filePath(name));
            if (file.open(QIODevice::WriteOnly))
                file.write("text\r\n");
        }
        QDir::setCurrent(folder.path());
        CEncryptSheet sheet;
        sheet.show();
        CDriver::Settle();
        CDriver::Press(sheet, "next");
        QTimer::singleShot(300, [&driver] {
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            if (dialog) {
                driver.Shoot(dialog, "open-dialog");
                dialog->reject();
            } else {
                std::fprintf(stderr, "the Open dialog did not appear\n");
                std::exit(1);
            }
        });
        CDriver::Find<QPushButton>(sheet, "open")->click();
    }

    // A run that fails: the result page shows its message and the reason,
    // and Back leads to the password.
    CEncryptSheet sheet;
    sheet.show();
    CDriver::Settle();
    CDriver::Find<QRadioButton>(sheet, "decryptChoice")->setChecked(true);
    CDriver::Press(sheet, "next");
    CDriver::Find<QPlainTextEdit>(sheet, "textBox")->setPlainText(cipherText);
    CDriver::Press(sheet, "next");
    CDriver::Find<QLineEdit>(sheet, "password")->setText(QStringLiteral("wrong"));
    CDriver::Press(sheet, "next");
    driver.Shoot(&sheet, "decrypt-4-failed");
    return driver.Ok() ? 0 : 1;
}
