/*
 * Removes temporary output files and puts the terminal back when an ending signal arrives, then
 * lets that signal end the process. The handler reads only fixed global storage: a few path slots
 * with in-use flags and one saved terminal setting. Every writer of that storage blocks the ending
 * signals first, through SignalsBlocked. TemporaryFile claims a slot once its file exists and
 * gives it back in Forget; RememberTerminal and ForgetTerminal bracket the time that echo is off.
 * InstallSignalCleanup must run before any of these matter.
 */
#include "signal_cleanup.h"

#include <array>
#include <climits>
#include <csignal>
#include <cstring>
#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <system_error>
#include <unistd.h>

namespace qavlin::cli {

namespace {

// The same set is blocked while the globals change and is masked while the handler runs.
constexpr std::array kEndingSignals{SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGPIPE};

// What the handler reads. Changes happen with the signals blocked, so the
// handler never sees half of one.
constexpr int kSlots = 4;
// Fixed arrays and no allocation, so the handler only reads plain memory; each path is stored with
// its zero byte.
char g_temporaryFiles[kSlots][PATH_MAX];
bool g_slotUsed[kSlots];
int g_terminal = -1;
termios g_savedTerminal{};

// The handler's mask holds every ending signal, so two arriving together cannot run the cleanup
// twice at once. The re-raised signal stays pending until the handler returns, then takes its
// default action.
extern "C" void CleanUpAndReraise(int signal)
{
    for (int i = 0; i < kSlots; ++i)
        if (g_slotUsed[i]) unlink(g_temporaryFiles[i]);
    if (g_terminal >= 0) tcsetattr(g_terminal, TCSAFLUSH, &g_savedTerminal);
    std::signal(signal, SIG_DFL);
    std::raise(signal);
}

// Blocks the ending signals for its lifetime.
class SignalsBlocked {
public:
    SignalsBlocked()
    {
        sigset_t set;
        sigemptyset(&set);
        for (const int signal : kEndingSignals) sigaddset(&set, signal);
        // The previous mask is saved and restored as it was, so a block opened while signals are
        // already blocked does not unblock them early.
        sigprocmask(SIG_BLOCK, &set, &m_previous);
    }
    ~SignalsBlocked() { sigprocmask(SIG_SETMASK, &m_previous, nullptr); }
    SignalsBlocked(const SignalsBlocked&) = delete;
    SignalsBlocked& operator=(const SignalsBlocked&) = delete;

private:
    sigset_t m_previous{};
};

}  // namespace

void InstallSignalCleanup()
{
    struct sigaction action {};
    action.sa_handler = CleanUpAndReraise;
    sigemptyset(&action.sa_mask);
    for (const int signal : kEndingSignals) sigaddset(&action.sa_mask, signal);
    for (const int signal : kEndingSignals) {
        // A signal the caller ignores (nohup, a shell's background job)
        // stays ignored.
        struct sigaction previous {};
        sigaction(signal, nullptr, &previous);
        if (previous.sa_handler != SIG_IGN) sigaction(signal, &action, nullptr);
    }
    std::signal(SIGXFSZ, SIG_IGN);
}

TemporaryFile::TemporaryFile(std::string pattern) : m_path(std::move(pattern))
{
    // One byte must be left for the zero that ends the copy: a path of PATH_MAX - 1 characters
    // fits exactly.
    if (m_path.size() >= PATH_MAX) throw std::system_error(ENAMETOOLONG, std::generic_category());
    SignalsBlocked blocked;
    for (int i = 0; i < kSlots && m_slot < 0; ++i)
        if (!g_slotUsed[i]) m_slot = i;
    if (m_slot < 0) throw std::system_error(EMFILE, std::generic_category());
    // mkostemp replaces the XXXXXX in m_path itself, so m_path then holds the real name that is
    // copied into the slot.
    m_fd = mkostemp(m_path.data(), O_CLOEXEC);
    if (m_fd < 0) {
        m_slot = -1;
        throw std::system_error(errno, std::generic_category());
    }
    // The path is copied before the flag is set, so the handler never unlinks a half-copied name;
    // a signal arriving since the file was created waits until both are done.
    std::memcpy(g_temporaryFiles[m_slot], m_path.c_str(), m_path.size() + 1);
    g_slotUsed[m_slot] = true;
}

TemporaryFile::~TemporaryFile()
{
    if (m_fd >= 0) close(m_fd);
    Forget();
}

bool TemporaryFile::Close()
{
    // m_fd becomes -1 even when close fails, so the destructor never closes the descriptor a
    // second time.
    const int rc = close(m_fd);
    m_fd = -1;
    return rc == 0;
}

void TemporaryFile::Forget()
{
    if (m_slot < 0) return;
    SignalsBlocked blocked;
    // Once the file has been renamed its path names the target, so the handler must no longer
    // unlink it.
    g_slotUsed[m_slot] = false;
    m_slot = -1;
}

void RememberTerminal(int fd, const termios& saved)
{
    SignalsBlocked blocked;
    g_savedTerminal = saved;
    g_terminal = fd;
}

void ForgetTerminal()
{
    SignalsBlocked blocked;
    g_terminal = -1;
}

}  // namespace qavlin::cli
