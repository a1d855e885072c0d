#include "qavlin_sandbox.h"

#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <fstream>
#include <poll.h>
#include <pty.h>
#include <sstream>
#include <stdexcept>
#include <sys/wait.h>
#include <unistd.h>

namespace {

std::vector<char*> Argv(const std::vector<std::string>& args)
{
    std::vector<char*> argv{const_cast<char*>(QAVLIN_CLI_PROGRAM)};
    for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
    argv.push_back(nullptr);
    return argv;
}

int ExitStatusOf(pid_t child)
{
    int status = 0;
    if (waitpid(child, &status, 0) != child) throw std::runtime_error("waitpid failed");
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace

QavlinSandbox::QavlinSandbox()
{
    std::string pattern = (std::filesystem::temp_directory_path() / "qavlin-test-XXXXXX").string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
    m_dir = pattern;
}

QavlinSandbox::~QavlinSandbox() { std::filesystem::remove_all(m_dir); }

void QavlinSandbox::Write(const std::string& name, std::string_view bytes) const
{
    std::ofstream(m_dir / name, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::string QavlinSandbox::Read(const std::string& name) const
{
    std::ostringstream content;
    content << std::ifstream(m_dir / name, std::ios::binary).rdbuf();
    return content.str();
}

bool QavlinSandbox::Exists(const std::string& name) const { return std::filesystem::exists(m_dir / name); }

QavlinRun QavlinSandbox::Run(const std::vector<std::string>& args, std::string_view input) const
{
    // Files, not pipes, carry the streams: no deadlock whatever the sizes.
    Write(".stdin", input);
    std::vector<char*> argv = Argv(args);
    const pid_t child = fork();
    if (child == 0) {
        setsid();  // no controlling terminal
        if (chdir(m_dir.c_str()) != 0) _exit(127);
        const int in = open(".stdin", O_RDONLY);
        const int out = open(".stdout", O_WRONLY | O_CREAT | O_TRUNC, 0600);
        const int err = open(".stderr", O_WRONLY | O_CREAT | O_TRUNC, 0600);
        if (in < 0 || out < 0 || err < 0) _exit(127);
        dup2(in, STDIN_FILENO);
        dup2(out, STDOUT_FILENO);
        dup2(err, STDERR_FILENO);
        execv(argv[0], argv.data());
        _exit(127);
    }
    QavlinRun run;
    run.status = ExitStatusOf(child);
    run.out = Read(".stdout");
    run.err = Read(".stderr");
    return run;
}

QavlinRun QavlinSandbox::RunOnTerminal(const std::vector<std::string>& args,
                                       const std::vector<std::string>& answers) const
{
    std::vector<char*> argv = Argv(args);
    int master = -1;
    const pid_t child = forkpty(&master, nullptr, nullptr, nullptr);
    if (child < 0) throw std::runtime_error("forkpty failed");
    if (child == 0) {
        if (chdir(m_dir.c_str()) != 0) _exit(127);
        execv(argv[0], argv.data());
        _exit(127);
    }

    constexpr std::string_view kPromptEnd = "assword: ";
    QavlinRun run;
    bool ended = false;
    std::size_t answered = 0;
    std::size_t seen = 0;  // output already searched for prompts
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (std::chrono::steady_clock::now() < deadline) {
        pollfd poller{master, POLLIN, 0};
        if (poll(&poller, 1, 100) <= 0) continue;
        char chunk[512];
        const ssize_t n = read(master, chunk, sizeof chunk);
        if (n <= 0) {  // EIO: the program has ended and closed the terminal
            ended = true;
            break;
        }
        run.out.append(chunk, static_cast<std::size_t>(n));
        const std::size_t prompt = run.out.find(kPromptEnd, seen);
        if (prompt != std::string::npos && answered < answers.size()) {
            seen = prompt + kPromptEnd.size();
            const std::string typed = answers[answered++] + "\n";
            if (write(master, typed.data(), typed.size()) != static_cast<ssize_t>(typed.size()))
                throw std::runtime_error("cannot type on the terminal");
        }
    }
    if (!ended) kill(child, SIGKILL);  // stuck at a prompt: fail the test, do not hang
    close(master);
    run.status = ExitStatusOf(child);
    return run;
}
