#include "file_io.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "errors.h"

using exchange::SecureBytes;

namespace {

bool IsStandardStream(const std::optional<std::string>& path) { return !path || *path == "-"; }

std::string Quoted(const std::string& path) { return "'" + path + "'"; }

[[noreturn]] void Fail(const std::string& what, int error)
{
    throw CliError(ExitStatus::File, what + ": " + std::strerror(error));
}

// Closes the descriptor it was given, unless it is a standard stream.
class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : m_fd(fd) {}
    ~FileDescriptor()
    {
        if (m_fd > STDERR_FILENO) close(m_fd);
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    int Get() const { return m_fd; }
    // Closes now and reports whether the data reached the file.
    int Close()
    {
        const int rc = close(m_fd);
        m_fd = -1;
        return rc;
    }

private:
    int m_fd;
};

int OpenForReading(const std::string& path)
{
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) Fail("cannot read " + Quoted(path), errno);
    return fd;
}

// Appends what read() gives to out until end of file, or until stop returns
// true for the bytes read so far.
template <class Stop>
void ReadUntil(int fd, const std::string& name, SecureBytes& out, Stop stop)
{
    char chunk[4096];
    for (;;) {
        const ssize_t n = read(fd, chunk, sizeof chunk);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) Fail("cannot read " + name, errno);
        if (n == 0) break;
        out.insert(out.end(), chunk, chunk + n);
        if (stop(out)) break;
    }
    explicit_bzero(chunk, sizeof chunk);
}

}  // namespace

SecureBytes ReadInput(const std::optional<std::string>& path)
{
    SecureBytes content;
    if (IsStandardStream(path)) {
        if (isatty(STDIN_FILENO))
            std::fputs("qavlin: reading from the terminal; end the input with Ctrl-D on a line of its own\n", stderr);
        ReadUntil(STDIN_FILENO, "standard input", content, [](const SecureBytes&) { return false; });
    } else {
        FileDescriptor file(OpenForReading(*path));
        ReadUntil(file.Get(), Quoted(*path), content, [](const SecureBytes&) { return false; });
    }
    return content;
}

SecureBytes ReadFirstLine(const std::string& path)
{
    SecureBytes content;
    FileDescriptor file(OpenForReading(path));
    ReadUntil(file.Get(), Quoted(path), content,
              [](const SecureBytes& sofar) { return std::find(sofar.begin(), sofar.end(), '\n') != sofar.end(); });
    content.erase(std::find(content.begin(), content.end(), '\n'), content.end());
    if (!content.empty() && content.back() == '\r') content.pop_back();
    return content;
}

void WriteOutput(const std::optional<std::string>& path, std::string_view bytes, FileAccess access)
{
    const bool toStdout = IsStandardStream(path);
    const std::string name = toStdout ? "standard output" : Quoted(*path);
    const mode_t mode = access == FileAccess::Private ? 0600 : 0666;
    FileDescriptor file(toStdout ? STDOUT_FILENO : open(path->c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, mode));
    if (file.Get() < 0) Fail("cannot write " + name, errno);
    // An existing file keeps its mode on O_TRUNC: narrow it for a secret.
    if (!toStdout && access == FileAccess::Private && fchmod(file.Get(), 0600) != 0)
        Fail("cannot protect " + name, errno);
    while (!bytes.empty()) {
        const ssize_t n = write(file.Get(), bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) Fail("cannot write " + name, errno);
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    // A full disk or a network file system may report the failure only here.
    if (!toStdout && file.Close() != 0) Fail("cannot write " + name, errno);
}
