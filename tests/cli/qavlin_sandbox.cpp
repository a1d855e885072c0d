/*
 * Runs the qavlin program as a child process inside a temporary directory, either with its
 * standard streams redirected to files or on a pseudo-terminal, and collects its exit status,
 * ending signal and output. QavlinSandbox creates the directory with mkdtemp and removes it on
 * destruction; Start forks and execs with .stdin, .stdout and .stderr files in that directory, and
 * Finish reaps the child and reads the files back. StartOnTerminal uses forkpty and hands the
 * master descriptor to a TerminalSession, which gathers everything read into m_shown, searches it
 * forward with WaitFor and sends keys with Type; its Finish or destructor closes the master and
 * reaps. Each wait is bounded by kPatience, after which the child gets SIGKILL.
 */
#include "qavlin_sandbox.h"

#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <fstream>
#include <memory>
#include <poll.h>
#include <pty.h>
#include <sstream>
#include <stdexcept>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

// Each wait takes its own deadline from the current time, so one terminal session that waits
// several times can run longer than this in total.
constexpr auto kPatience = std::chrono::seconds(20);

// The pointers point into args' strings, so args must stay alive and unchanged until execv;
// argv[0] is the program path. The trailing nullptr is the terminator execv requires.
std::vector<char*> Argv(const std::vector<std::string>& args)
{
    std::vector<char*> argv{const_cast<char*>(QAVLIN_CLI_PROGRAM)};
    for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    return argv;
}

// Waits for the child; one that is still running after the deadline is
// killed, so that a hanging program fails its test instead of stopping
// the suite.
void Reap(pid_t child, QavlinRun& run)
{
    const auto deadline = std::chrono::steady_clock::now() + kPatience;
    int status = 0;
    for (;;) {
        // WNOHANG returns 0 while the child runs, so the loop can check the deadline every 5 ms
        // instead of blocking.
        const pid_t done = waitpid(child, &status, WNOHANG);
        if (done == child) break;
        if (done < 0) throw std::runtime_error("waitpid failed");
        // After the deadline SIGKILL is sent again on each pass until waitpid reports the child,
        // which then ends with status -1 and signal 9.
        if (std::chrono::steady_clock::now() > deadline) kill(child, SIGKILL);
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    // For example, exit(3) gives status 3 and signal 0; a child killed by SIGKILL gives status -1
    // and signal 9.
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    run.signal = WIFSIGNALED(status) ? WTERMSIG(status) : 0;
}

}  // namespace

TerminalSession::~TerminalSession()
{
    // Finish sets m_master to -1, so a finished session is neither killed nor reaped a second time
    // here; otherwise killing first lets Reap return at once.
    if (m_master >= 0) {
        kill(m_child, SIGKILL);
        close(m_master);
        QavlinRun ignored;
        Reap(m_child, ignored);
    }
}

void TerminalSession::ReadSome()
{
    // Waits at most 100 ms, so the loops in WaitFor and Finish re-check their deadlines at least
    // that often; a timeout or poll error returns with nothing read.
    pollfd poller{m_master, POLLIN, 0};
    if (poll(&poller, 1, 100) <= 0) return;
    char chunk[512];
    // Up to 512 bytes per call; a prompt split across two reads is still found because WaitFor
    // searches the whole accumulated text.
    const ssize_t n = read(m_master, chunk, sizeof chunk);
    if (n <= 0)  // EIO: the program has ended and closed the terminal
        m_ended = true;
    else
        m_shown.append(chunk, static_cast<std::size_t>(n));
}

bool TerminalSession::WaitFor(std::string_view text)
{
    const auto deadline = std::chrono::steady_clock::now() + kPatience;
    for (;;) {
        // The search starts just past the previous match, so text shown once satisfies only one
        // call; e.g. "assword: " found at offset 10 moves m_searched to 19.
        const std::size_t found = m_shown.find(text, m_searched);
        if (found != std::string::npos) {
            m_searched = found + text.size();
            return true;
        }
        // The search runs before this check, so text shown just before the program ended is still
        // found.
        if (m_ended || std::chrono::steady_clock::now() > deadline) return false;
        ReadSome();
    }
}

void TerminalSession::Type(const std::string& keys)
{
    // A partial write counts as failure and is not retried.
    if (write(m_master, keys.data(), keys.size()) != static_cast<ssize_t>(keys.size()))
        throw std::runtime_error("cannot type on the terminal");
}

QavlinRun TerminalSession::Finish()
{
    const auto deadline = std::chrono::steady_clock::now() + kPatience;
    while (!m_ended && std::chrono::steady_clock::now() < deadline) ReadSome();
    QavlinRun run;
    if (!m_ended) kill(m_child, SIGKILL);  // stuck at a prompt: fail the test, do not hang
    close(m_master);
    // Marks the session finished so the destructor does nothing more.
    m_master = -1;
    Reap(m_child, run);
    run.out = m_shown;
    return run;
}

QavlinSandbox::QavlinSandbox()
{
    // mkdtemp replaces the six X characters and creates the directory with mode 0700, writing into
    // the string's own buffer.
    std::string pattern = (std::filesystem::temp_directory_path() / "qavlin-test-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
    m_dir = pattern;
}

QavlinSandbox::~QavlinSandbox() { std::filesystem::remove_all(m_dir); }

void QavlinSandbox::Write(const std::string& name, std::string_view bytes) const
{
    // An existing file is truncated; the temporary stream flushes and closes at the end of the
    // statement, and a failure to open is not reported.
    std::ofstream(m_dir / name, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::string QavlinSandbox::Read(const std::string& name) const
{
    std::ostringstream content;
    content << std::ifstream(m_dir / name, std::ios::binary).rdbuf();
    return content.str();
}

bool QavlinSandbox::Exists(const std::string& name) const
{
    // symlink_status does not follow links, so a dangling symlink still counts as existing.
    return std::filesystem::exists(std::filesystem::symlink_status(m_dir / name));
}

pid_t QavlinSandbox::Start(const std::vector<std::string>& args, std::string_view input,
                           const std::function<void()>& inChild) const
{
    // Files, not pipes, carry the streams: no deadlock whatever the sizes.
    Write(".stdin", input);
    std::vector<char*> argv = Argv(args);
    const pid_t child = fork();
    if (child < 0) throw std::runtime_error("fork failed");
    if (child == 0) {
        setsid();  // no controlling terminal
        // Status 127 marks a setup or exec failure in the child, before qavlin runs.
        if (chdir(m_dir.c_str()) != 0) _exit(127);
        const int in = open(".stdin", O_RDONLY);
        const int out = open(".stdout", O_WRONLY | O_CREAT | O_TRUNC, 0600);
        const int err = open(".stderr", O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (in < 0 || out < 0 || err < 0) _exit(127);
        dup2(in, STDIN_FILENO);
        dup2(out, STDOUT_FILENO);
        dup2(err, STDERR_FILENO);
        // Runs after chdir and redirection, so its output lands in the sandbox files, and the
        // limits or signal settings it makes carry across execv.
        if (inChild) inChild();
        execv(argv[0], argv.data());
        _exit(127);
    }
    return child;
}

// The files are read only after the child is reaped, so they are complete; the next Start
// truncates them.
QavlinRun QavlinSandbox::Finish(pid_t child) const
{
    QavlinRun run;
    Reap(child, run);
    run.out = Read(".stdout");
    run.err = Read(".stderr");
    return run;
}

QavlinRun QavlinSandbox::Run(const std::vector<std::string>& args, std::string_view input,
                             const std::function<void()>& inChild) const
{
    return Finish(Start(args, input, inChild));
}

std::unique_ptr<TerminalSession> QavlinSandbox::StartOnTerminal(const std::vector<std::string>& args) const
{
    std::vector<char*> argv = Argv(args);
    int master = -1;
    // The child gets the pseudo-terminal's slave side as its controlling terminal and as all three
    // standard streams, so standard error appears on the master too.
    const pid_t child = forkpty(&master, nullptr, nullptr, nullptr);
    if (child < 0) throw std::runtime_error("forkpty failed");
    if (child == 0) {
        if (chdir(m_dir.c_str()) != 0) _exit(127);
        execv(argv[0], argv.data());
        _exit(127);
    }
    // The session takes over the master descriptor and the responsibility to reap the child.
    return std::make_unique<TerminalSession>(child, master);
}

QavlinRun QavlinSandbox::RunOnTerminal(const std::vector<std::string>& args,
                                       const std::vector<std::string>& answers) const
{
    const std::unique_ptr<TerminalSession> session = StartOnTerminal(args);
    for (const std::string& answer : answers) {
        // "assword: " matches both "Password: " and "password: "; if the program ends or the wait
        // times out, the remaining answers are not typed.
        if (!session->WaitFor("assword: ")) break;
        session->Type(answer + "\n");
    }
    return session->Finish();
}
