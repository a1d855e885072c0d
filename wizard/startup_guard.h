#pragma once

#include <QList>
#include <QString>
#include <QtGlobal>

namespace qavlin::lumeric {

// Watches the toolkit's start-up. Without a display Qt ends the program
// with its own English lines and an abort; while a guard lives, Lumeric
// instead prints one line in Japanese and English and exits with status 1.
// Other messages of the start-up are held back and passed on when the guard
// is released, so that the failure stays one line.
class CStartupGuard {
public:
    CStartupGuard();
    ~CStartupGuard();
    CStartupGuard(const CStartupGuard&) = delete;
    CStartupGuard& operator=(const CStartupGuard&) = delete;

    // The line printed when no display can be opened.
    static const char kNoDisplayLine[];

private:
    static void Handler(QtMsgType type, const QMessageLogContext& context, const QString& message);

    struct SHeldMessage {
        QtMsgType type;
        QString message;
    };
    static inline QList<SHeldMessage> s_held;
    static inline QtMessageHandler s_previous = nullptr;
};

}  // namespace qavlin::lumeric
