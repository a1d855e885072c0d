#include "file_io.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fcntl.h>

#include "errors.h"
#include "file_descriptor.h"

namespace qavlin::cli {

using exchange::SecureBytes;

namespace {

std::string Quoted(const std::string& path) { return "'" + path + "'"; }

[[noreturn]] void Fail(const std::string& what, int error)
{
    throw CliError(ExitStatus::File, what + ": " + std::strerror(error));
}

int OpenForReading(const std::optional<std::string>& path)
{
    if (IsStandardStream(path)) return STDIN_FILENO;
    const int fd = open(path->c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) Fail("cannot read " + Quoted(*path), errno);
    return fd;
}

std::string NameOf(const std::optional<std::string>& path)
{
    return IsStandardStream(path) ? "standard input" : Quoted(*path);
}

// Appends what read() gives to out until end of file, until out holds limit
// bytes, or until stop returns true for the bytes just read. Returns whether
// the limit was reached.
template <class Stop>
bool ReadUntil(int fd, const std::string& name, SecureBytes& out, std::size_t limit, Stop stop)
{
    char chunk[65536];
    bool full = false;
    for (;;) {
        const std::size_t want = std::min(sizeof chunk, limit - out.size());
        if (want == 0) {
            full = true;
            break;
        }
        const ssize_t n = read(fd, chunk, want);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) Fail("cannot read " + name, errno);
        if (n == 0) break;
        out.insert(out.end(), chunk, chunk + n);
        if (stop(std::string_view(chunk, static_cast<std::size_t>(n)))) break;
    }
    explicit_bzero(chunk, sizeof chunk);
    return full;
}

}  // namespace

bool IsStandardStream(const std::optional<std::string>& path) { return !path || *path == "-"; }

Input ReadInput(const std::optional<std::string>& path, std::size_t limit)
{
    if (IsStandardStream(path) && isatty(STDIN_FILENO))
        std::fputs("qavlin: reading from the terminal; end the input with Ctrl-D on a line of its own\n", stderr);
    FileDescriptor file(OpenForReading(path));
    Input input;
    // One byte beyond the limit tells a text of exactly the limit from a
    // longer one.
    if (ReadUntil(file.Get(), NameOf(path), input.bytes, limit + 1, [](std::string_view) { return false; })) {
        input.bytes.resize(limit);
        input.cutShort = true;
    }
    return input;
}

SecureBytes ReadFirstLine(const std::string& path)
{
    const std::optional<std::string> source = path;
    FileDescriptor file(OpenForReading(source));
    SecureBytes content;
    // Only the bytes just read can hold the line break: linear, however the
    // file arrives.
    ReadUntil(file.Get(), NameOf(source), content, kMaxPasswordLineBytes + 2,
              [](std::string_view chunk) { return chunk.find('\n') != std::string_view::npos; });
    content.erase(std::find(content.begin(), content.end(), '\n'), content.end());
    if (!content.empty() && content.back() == '\r') content.pop_back();
    if (content.size() > kMaxPasswordLineBytes)
        throw CliError(ExitStatus::Password, "the first line of " + NameOf(source) + " is longer than " +
                                                 std::to_string(kMaxPasswordLineBytes) +
                                                 " bytes, longer than any password");
    return content;
}

}  // namespace qavlin::cli
