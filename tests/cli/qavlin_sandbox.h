#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

// What one run of qavlin left behind.
struct QavlinRun {
    int status = -1;  // exit status, or -1 when it did not exit normally
    std::string out;
    std::string err;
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
    // input.
    QavlinRun Run(const std::vector<std::string>& args, std::string_view input = {}) const;

    // Runs qavlin on a pseudo-terminal. Each time the output shows a
    // password prompt, types the next of answers and Enter. out holds all the
    // terminal showed, the program's standard error included.
    QavlinRun RunOnTerminal(const std::vector<std::string>& args, const std::vector<std::string>& answers) const;

private:
    std::filesystem::path m_dir;
};
