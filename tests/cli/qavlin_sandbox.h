#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <sys/types.h>
#include <vector>

// What one run of qavlin left behind.
struct QavlinRun {
    int status = -1;  // exit status, or -1 when it did not exit normally
    int signal = 0;   // the signal that ended it, if one did
    std::string out;
    std::string err;
};

// qavlin running on a pseudo-terminal, driven by a test.
class TerminalSession {
public:
    TerminalSession(pid_t child, int master) : m_child(child), m_master(master) {}
    ~TerminalSession();
    TerminalSession(const TerminalSession&) = delete;
    TerminalSession& operator=(const TerminalSession&) = delete;

    pid_t Child() const { return m_child; }
    int Master() const { return m_master; }
    // Reads what the terminal shows until text appears after what was
    // already found, or the program ends, or 20 seconds pass.
    bool WaitFor(std::string_view text);
    void Type(const std::string& keys);
    // Waits for the end; out holds all the terminal showed.
    QavlinRun Finish();

private:
    void ReadSome();

    pid_t m_child;
    int m_master;
    std::string m_shown;
    std::size_t m_searched = 0;
    bool m_ended = false;
};

// A temporary folder to run the real qavlin program in, removed afterwards.
// File names in arguments are relative to it.
class QavlinSandbox {
public:
    QavlinSandbox();
    ~QavlinSandbox();
    QavlinSandbox(const QavlinSandbox&) = delete;
    QavlinSandbox& operator=(const QavlinSandbox&) = delete;

    void Write(const std::string& name, std::string_view bytes) const;
    std::string Read(const std::string& name) const;
    bool Exists(const std::string& name) const;
    const std::filesystem::path& Path() const { return m_dir; }

    // Runs qavlin without a controlling terminal, with input on standard
    // input; inChild runs in the child just before qavlin starts (limits,
    // signal dispositions). A run that takes more than 20 seconds is killed.
    QavlinRun Run(const std::vector<std::string>& args, std::string_view input = {},
                  const std::function<void()>& inChild = {}) const;
    // The same in two steps, for a test that acts while qavlin runs.
    pid_t Start(const std::vector<std::string>& args, std::string_view input = {},
                const std::function<void()>& inChild = {}) const;
    QavlinRun Finish(pid_t child) const;

    // Runs qavlin on a pseudo-terminal. Each time the output shows a
    // password prompt, types the next of answers and Enter. out holds all the
    // terminal showed, the program's standard error included.
    QavlinRun RunOnTerminal(const std::vector<std::string>& args, const std::vector<std::string>& answers) const;
    std::unique_ptr<TerminalSession> StartOnTerminal(const std::vector<std::string>& args) const;

private:
    std::filesystem::path m_dir;
};
