#include "terminal_prompt.h"

#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

#include "errors.h"
#include "signal_cleanup.h"

namespace qavlin::cli {

using exchange::SecureBytes;

namespace {

// The terminal and its two settings, for the stop and continue handlers; a
// signal handler can reach nothing else.
int g_terminal = -1;
termios g_saved{};
termios g_quiet{};

CliError NoTerminal()
{
    return {ExitStatus::Password, "no terminal to ask for the password on; use --password-file FILE"};
}

void Handle(int signal, void (*handler)(int), struct sigaction* previous)
{
    struct sigaction action {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    sigaction(signal, &action, previous);
}

// Ctrl-Z: the shell gets the terminal back as it was; the stop happens when
// the handler returns, since the signal is blocked inside it.
extern "C" void StopWithEchoOn(int)
{
    tcsetattr(g_terminal, TCSAFLUSH, &g_saved);
    std::signal(SIGTSTP, SIG_DFL);
    std::raise(SIGTSTP);
}

// fg: echo goes off again, whatever the shell did to the terminal meanwhile.
extern "C" void ContinueWithEchoOff(int)
{
    Handle(SIGTSTP, StopWithEchoOn, nullptr);
    tcsetattr(g_terminal, TCSAFLUSH, &g_quiet);
}

// Echo is off for the lifetime of this object, and comes back however the
// program leaves: normally, by an exception, or by a signal that ends it
// (signal_cleanup.h); and while the program is stopped by Ctrl-Z.
class EchoOff {
public:
    explicit EchoOff(int terminal)
    {
        if (tcgetattr(terminal, &g_saved) != 0) throw NoTerminal();
        g_terminal = terminal;
        g_quiet = g_saved;
        g_quiet.c_lflag &= ~static_cast<tcflag_t>(ECHO);
        g_quiet.c_lflag |= ECHONL;  // the Enter key still moves to the next line
        RememberTerminal(terminal, g_saved);
        Handle(SIGTSTP, StopWithEchoOn, &m_previousStop);
        Handle(SIGCONT, ContinueWithEchoOff, &m_previousContinue);
        tcsetattr(terminal, TCSAFLUSH, &g_quiet);
    }
    ~EchoOff()
    {
        sigaction(SIGTSTP, &m_previousStop, nullptr);
        sigaction(SIGCONT, &m_previousContinue, nullptr);
        tcsetattr(g_terminal, TCSAFLUSH, &g_saved);
        ForgetTerminal();
        g_terminal = -1;
    }
    EchoOff(const EchoOff&) = delete;
    EchoOff& operator=(const EchoOff&) = delete;

private:
    struct sigaction m_previousStop {};
    struct sigaction m_previousContinue {};
};

class Terminal {
public:
    Terminal() : m_fd(open("/dev/tty", O_RDWR | O_NOCTTY | O_CLOEXEC))
    {
        if (m_fd < 0) throw NoTerminal();
    }
    ~Terminal() { close(m_fd); }
    Terminal(const Terminal&) = delete;
    Terminal& operator=(const Terminal&) = delete;
    int Get() const { return m_fd; }

private:
    int m_fd;
};

}  // namespace

SecureBytes ReadHiddenLine(const char* prompt)
{
    Terminal terminal;
    EchoOff echoOff(terminal.Get());
    if (write(terminal.Get(), prompt, std::strlen(prompt)) < 0) throw NoTerminal();

    SecureBytes line;
    for (;;) {
        char c = 0;
        const ssize_t n = read(terminal.Get(), &c, 1);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) throw NoTerminal();
        if (n == 0) {
            // Ctrl-D echoes nothing: end the prompt's line before the message.
            (void)!write(terminal.Get(), "\n", 1);
            throw CliError(ExitStatus::Password, "password entry cancelled");
        }
        if (c == '\n') return line;
        line.push_back(c);
    }
}

}  // namespace qavlin::cli
