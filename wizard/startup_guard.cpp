/*
 * While a guard lives, its static handler takes Qt's messages: a fatal one prints the two-language
 * line and exits, and any other is queued. The destructor restores the previous handler and
 * replays the queue to it.
 */
#include "startup_guard.h"

#include <cstdio>
#include <cstdlib>

namespace qavlin::lumeric {

const char CStartupGuard::kNoDisplayLine[] =
    "Lumeric: 画面に接続できないため起動できません。 / "
    "Lumeric cannot start: no graphical display could be opened.\n";

CStartupGuard::CStartupGuard()
{
    s_held.clear();
    s_previous = qInstallMessageHandler(&CStartupGuard::Handler);
}

CStartupGuard::~CStartupGuard()
{
    qInstallMessageHandler(s_previous);
    // Replayed messages carry an empty context, since the original one is not kept.
    const QMessageLogContext context;
    for (const SHeldMessage& held : s_held)
        if (s_previous)
            s_previous(held.type, context, held.message);
    s_held.clear();
}

void CStartupGuard::Handler(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    // During start-up the only fatal message is the platform's: no display.
    if (type == QtFatalMsg) {
        std::fputs(kNoDisplayLine, stderr);
        std::_Exit(1);
    }
    s_held.append({type, message});
}

}  // namespace qavlin::lumeric
