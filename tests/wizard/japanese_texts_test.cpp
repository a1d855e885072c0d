/*
 * Checks that user-visible texts are Japanese: Qt's own open dialog and the text box's context
 * menu, and the message printed when no display is available. The dialog is modal, so the test
 * queues a timer before opening it; the timer fires inside the dialog's event loop, collects the
 * button and label texts, and rejects the dialog. The last test starts the Lumeric program as a
 * child process with no display variables set and reads back its exit code and standard error.
 */
#include "desktop_services.h"
#include "startup_guard.h"
#include "text_box.h"

#include <QApplication>
#include <QFileDialog>
#include <QLabel>
#include <QMenu>
#include <QProcess>
#include <QPushButton>
#include <QTimer>

#include <memory>

#include <gtest/gtest.h>

using namespace qavlin::lumeric;

namespace {

// Qt's own texts come from its Japanese translation, whatever the
// desktop's language.
TEST(JapaneseTexts, TheOpenDialogIsJapanese)
{
    QStringList texts;
    // A zero timeout fires once the modal dialog's event loop is running, because GetOpenFileName
    // does not return until the dialog closes.
    QTimer::singleShot(0, [&texts] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        // An assertion failure here leaves only the lambda, so the dialog stays open; the rest of
        // the test depends on finding it.
        ASSERT_NE(dialog, nullptr);
        for (const QPushButton* button : dialog->findChildren<QPushButton*>())
            texts.append(button->text());
        for (const QLabel* label : dialog->findChildren<QLabel*>())
            texts.append(label->text());
        // Rejecting the dialog is what lets GetOpenFileName return, with an empty name.
        dialog->reject();
    });
    QWidget parent;
    CDesktopServices desktop;
    EXPECT_EQ(desktop.GetOpenFileName(&parent), QString());
    for (const QString& expected : {QStringLiteral("開く(&O)"), QStringLiteral("キャンセル"),
                                    QStringLiteral("ファイル名(&N):"),
                                    QStringLiteral("ファイルの種類:")})
        EXPECT_TRUE(texts.contains(expected)) << expected.toStdString();
}

TEST(JapaneseTexts, TheTextBoxsContextMenuIsJapanese)
{
    CTextBox box;
    box.setPlainText(QStringLiteral("テキスト"));
    // The caller owns the menu Qt creates, so unique_ptr deletes it at the end of the test.
    std::unique_ptr<QMenu> menu(box.createStandardContextMenu());
    // Each text is followed by a tab and its shortcut, if any.
    QStringList texts;
    for (const QAction* action : menu->actions())
        if (!action->isSeparator())
            texts.append(action->text().section(QLatin1Char('\t'), 0, 0));
    // The order is part of the check: undo and redo, the editing actions, then select all;
    // separators are skipped.
    EXPECT_EQ(texts, (QStringList{QStringLiteral("元に戻す(&U)"), QStringLiteral("やり直す(&R)"),
                                  QStringLiteral("切り取り(&T)"), QStringLiteral("コピー(&C)"),
                                  QStringLiteral("貼り付け(&P)"), QStringLiteral("削除"),
                                  QStringLiteral("すべてを選択")}));
}

// Without a display the program says so in one line, in Japanese and
// English, and ends with status 1 instead of Qt's abort.
TEST(JapaneseTexts, WithoutADisplayLumericSaysSoInOneLine)
{
    QProcess lumeric;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Removing all three leaves Qt with no display to connect to.
    for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(QString::fromLatin1(name));
    lumeric.setProcessEnvironment(environment);
    // The program is looked for next to the test executable.
    lumeric.start(QCoreApplication::applicationDirPath() + QStringLiteral("/Lumeric"), {});
    // Thirty seconds is allowed; a hang fails here, before any exit status is read.
    ASSERT_TRUE(lumeric.waitForFinished(30000));
    EXPECT_EQ(lumeric.exitStatus(), QProcess::NormalExit);
    // A normal exit with code 1, not a crash, and standard error holding exactly the guard's line
    // and nothing else.
    EXPECT_EQ(lumeric.exitCode(), 1);
    EXPECT_EQ(QString::fromUtf8(lumeric.readAllStandardError()),
              QString::fromUtf8(CStartupGuard::kNoDisplayLine));
}

} // namespace
