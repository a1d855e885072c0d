#pragma once

#include <string>
#include <termios.h>

namespace qavlin::cli {

// What must be undone when a signal ends the program (SIGINT, SIGTERM,
// SIGHUP, SIGQUIT, SIGPIPE): temporary output files are removed and the
// terminal gets its settings back; then the signal ends the program as it
// would have. SIGXFSZ is ignored, so that a file-size limit (ulimit -f)
// fails the write with an error that is reported and cleaned up after,
// instead of killing the program.

// Once, at the start of main().
void InstallSignalCleanup();

// A temporary file made from a mkstemp pattern ("...XXXXXX"), remembered
// for removal from the moment it exists. Forget it once it has been renamed
// or removed; the object itself removes nothing, and closes its
// descriptor when it goes.
class TemporaryFile {
public:
    explicit TemporaryFile(std::string pattern);  // throws std::system_error
    ~TemporaryFile();
    TemporaryFile(const TemporaryFile&) = delete;
    TemporaryFile& operator=(const TemporaryFile&) = delete;

    int Descriptor() const { return m_fd; }
    // Closes the descriptor now; false when that fails.
    bool Close();
    const std::string& Path() const { return m_path; }
    void Forget();

private:
    std::string m_path;
    int m_fd = -1;
    int m_slot = -1;
};

// The terminal settings to restore, while echo is off.
void RememberTerminal(int fd, const termios& saved);
void ForgetTerminal();

}  // namespace qavlin::cli
