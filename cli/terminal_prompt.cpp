#include "terminal_prompt.h"

#include <array>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

#include "errors.h"

using exchange::SecureBytes;

namespace {

// The terminal settings to restore when a signal ends the program while echo
// is off; a signal handler can reach nothing else.
int g_terminal = -1;
termios g_saved{};

CliError NoTerminal()
{
    return {ExitStatus::Password, "no terminal to ask for the password on; use --password-file FILE"};
}

constexpr std::array kEndingSignals{SIGINT, SIGTERM, SIGHUP, SIGQUIT};

extern "C" void RestoreAndReraise(int signal)
{
    tcsetattr(g_terminal, TCSAFLUSH, &g_saved);
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

// Echo is off for the lifetime of this object, and comes back however the
// program leaves: normally, by an exception, or by one of the ending signals.
class EchoOff {
public:
    explicit EchoOff(int terminal)
    {
        if (tcgetattr(terminal, &g_saved) != 0) throw NoTerminal();
        g_terminal = terminal;
        struct sigaction action {};
        action.sa_handler = RestoreAndReraise;
        for (std::size_t i = 0; i < kEndingSignals.size(); ++i) sigaction(kEndingSignals[i], &action, &m_previous[i]);
        termios quiet = g_saved;
        quiet.c_lflag &= ~static_cast<tcflag_t>(ECHO);
        quiet.c_lflag |= ECHONL;  // the Enter key still moves to the next line
        tcsetattr(terminal, TCSAFLUSH, &quiet);
    }
    ~EchoOff()
    {
        tcsetattr(g_terminal, TCSAFLUSH, &g_saved);
        for (std::size_t i = 0; i < kEndingSignals.size(); ++i) sigaction(kEndingSignals[i], &m_previous[i], nullptr);
        g_terminal = -1;
    }
    EchoOff(const EchoOff&) = delete;
    EchoOff& operator=(const EchoOff&) = delete;

private:
    std::array<struct sigaction, kEndingSignals.size()> m_previous{};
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
