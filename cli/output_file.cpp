/*
 * Writes a command's outputs so that either all of them succeed or none is changed. Each
 * PendingOutput inspects its target when it is constructed: a new or single-named regular file is
 * replaced by rename, a file with several hard links is rewritten in place, and standard output,
 * devices and FIFOs are written as streams. WriteOutputs runs the steps for all outputs together:
 * it stages every temporary copy, then writes the in-place targets, then renames. Temporary files
 * still held when an exception unwinds are removed by the destructors.
 */
#include "output_file.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <memory>
#include <system_error>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

#include "errors.h"
#include "file_descriptor.h"
#include "file_io.h"
#include "signal_cleanup.h"

namespace qavlin::cli {

namespace {

[[noreturn]] void Fail(const std::string& what, int error)
{
    // E.g. "cannot write 'out.txt': " followed by the system's text for the error number.
    throw CliError(ExitStatus::File, what + ": " + std::strerror(error));
}

void WriteAll(int fd, std::string_view bytes, const std::string& name)
{
    while (!bytes.empty()) {
        // A write may take fewer bytes than offered; the loop drops what was written and retries
        // on EINTR.
        const ssize_t n = write(fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) Fail("cannot write " + name, errno);
        bytes.remove_prefix(static_cast<std::size_t>(n));
    }
}

// The file a path leads to, symbolic links followed; the path itself when
// it names nothing yet.
std::string Resolved(const std::string& path)
{
    char resolved[PATH_MAX];
    // realpath fails when nothing exists at the path, and the path is then returned unchanged,
    // possibly relative.
    return realpath(path.c_str(), resolved) ? std::string(resolved) : path;
}

std::string FolderOf(const std::string& path)
{
    // E.g. "a/b/c" gives "a/b", "c" gives "." and "/c" gives "/".
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string BaseNameOf(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

mode_t CurrentUmask()
{
    // The mask can only be read by setting it, so it is put back at once.
    const mode_t mask = umask(0);
    umask(mask);
    return mask;
}

// One output on its way: where it goes, and how.
class PendingOutput {
public:
    explicit PendingOutput(const Output& output) : m_output(output)
    {
        if (IsStandardStream(output.path)) {
            m_name = "standard output";
            m_how = How::Stream;
            return;
        }
        m_name = "'" + *output.path + "'";
        m_target = Resolved(*output.path);
        struct stat status {};
        if (stat(m_target.c_str(), &status) != 0) {
            if (errno != ENOENT) Fail("cannot write " + m_name, errno);
            m_how = How::Rename;
            // & binds tighter than ?:, so only shared files are masked: with umask 022 a new
            // shared file gets 0644.
            m_mode = output.access == FileAccess::Private ? 0600 : 0666 & ~CurrentUmask();
        } else if (S_ISDIR(status.st_mode)) {
            Fail("cannot write " + m_name, EISDIR);
        } else if (!S_ISREG(status.st_mode)) {
            // FIFOs, devices and sockets cannot be replaced by rename, so they are opened and
            // written like streams.
            m_how = How::Stream;
        } else {
            // With other hard links, rename would detach this name from the content the other
            // names share.
            m_how = status.st_nlink > 1 ? How::InPlace : How::Rename;
            // An existing shared file keeps all its permission bits; a private one is always
            // narrowed to 0600.
            m_mode = output.access == FileAccess::Private ? 0600 : status.st_mode & 07777;
        }
    }

    ~PendingOutput()
    {
        // Only a temporary file that was never renamed or removed is still held here.
        if (m_temporary) unlink(m_temporary->Path().c_str());
    }
    PendingOutput(const PendingOutput&) = delete;
    PendingOutput& operator=(const PendingOutput&) = delete;

    // Writes the content to a temporary file beside the target, where there
    // is a file to protect or to create.
    void Stage()
    {
        if (m_how == How::Stream) return;
        try {
            // The file sits in the target's own folder, because rename works only within one file
            // system, e.g. "/d/.out.txt.qavlin-XXXXXX" for "/d/out.txt".
            m_temporary = std::make_unique<TemporaryFile>(FolderOf(m_target) + "/." + BaseNameOf(m_target) +
                                                          ".qavlin-XXXXXX");
        } catch (const std::system_error& error) {
            Fail("cannot write " + m_name + " (a temporary file beside it)", error.code().value());
        }
        const int fd = m_temporary->Descriptor();
        // The mode is set before any content is written.
        if (fchmod(fd, m_mode) != 0) Fail("cannot write " + m_name, errno);
        WriteAll(fd, m_output.bytes, m_name);
        // A full disk or a network file system may report the failure only
        // on flushing or closing.
        if (fsync(fd) != 0 || !m_temporary->Close()) Fail("cannot write " + m_name, errno);
    }

    // Writes a target that cannot be replaced: a stream or device, or a
    // file with other names.
    void WriteInPlace()
    {
        if (m_how == How::Rename) return;
        // Other stream targets, such as a device or FIFO, are opened by path below.
        if (m_how == How::Stream && IsStandardStream(m_output.path)) {
            WriteAll(STDOUT_FILENO, m_output.bytes, m_name);
            return;
        }
        // No O_CREAT: the constructor found the target existing; O_NOCTTY keeps a terminal device
        // from becoming the controlling terminal.
        FileDescriptor file(open(m_target.c_str(), O_WRONLY | O_CLOEXEC | O_NOCTTY));
        if (file.Get() < 0) Fail("cannot write " + m_name, errno);
        if (m_how == How::InPlace) {
            // Narrowed before its content changes, never after.
            if (m_output.access == FileAccess::Private && fchmod(file.Get(), 0600) != 0)
                Fail("cannot write " + m_name, errno);
            WriteAll(file.Get(), m_output.bytes, m_name);
            // Truncating after the write removes the tail of older content that was longer than
            // the new content.
            if (ftruncate(file.Get(), static_cast<off_t>(m_output.bytes.size())) != 0 || fsync(file.Get()) != 0)
                Fail("cannot write " + m_name, errno);
        } else {
            WriteAll(file.Get(), m_output.bytes, m_name);
        }
        if (!file.Close()) Fail("cannot write " + m_name, errno);
    }

    void Rename()
    {
        if (!m_temporary) return;
        // For an in-place target the staged copy has served only as a trial write before any
        // target changed, so it is removed.
        if (m_how == How::InPlace) {
            unlink(m_temporary->Path().c_str());
        } else if (rename(m_temporary->Path().c_str(), m_target.c_str()) != 0) {
            Fail("cannot write " + m_name, errno);
        }
        // After this the destructor unlinks nothing.
        m_temporary.reset();
    }

private:
    enum class How { Rename, InPlace, Stream };

    // A reference into the caller's list, so the Output must outlive this object; in WriteOutputs
    // the list lives for the whole call.
    const Output& m_output;
    std::string m_name;  // for messages
    std::string m_target;
    How m_how = How::Stream;
    mode_t m_mode = 0600;
    std::unique_ptr<TemporaryFile> m_temporary;  // until renamed or removed
};

// What identifies a file that exists, or the path a new one would get.
struct Identity {
    // path is set only when the file does not exist; device and inode only when it does.
    bool exists = false;
    dev_t device = 0;
    ino_t inode = 0;
    std::string path;
};

Identity IdentityOf(const std::string& path)
{
    Identity identity;
    struct stat status {};
    if (stat(path.c_str(), &status) == 0) {
        identity.exists = true;
        identity.device = status.st_dev;
        identity.inode = status.st_ino;
        return identity;
    }
    // The folder is resolved and the base name appended, so "x" and "./x" in /tmp both give
    // "/tmp/x".
    identity.path = Resolved(FolderOf(path)) + "/" + BaseNameOf(path);
    return identity;
}

}  // namespace

void WriteOutputs(std::initializer_list<Output> outputs)
{
    // All targets are examined before any file is written, and all are staged before any target
    // changes.
    std::vector<std::unique_ptr<PendingOutput>> pending;
    for (const Output& output : outputs) pending.push_back(std::make_unique<PendingOutput>(output));
    for (const auto& output : pending) output->Stage();
    for (const auto& output : pending) output->WriteInPlace();
    for (const auto& output : pending) output->Rename();
}

void RefuseSameTarget(const std::optional<std::string>& first, const char* firstOption,
                      const std::optional<std::string>& second, const char* secondOption)
{
    // Two outputs both going to standard output clash; one stream and one named file are taken as
    // different.
    bool same = IsStandardStream(first) && IsStandardStream(second);
    if (!IsStandardStream(first) && !IsStandardStream(second)) {
        const Identity a = IdentityOf(*first);
        const Identity b = IdentityOf(*second);
        // Existing files are compared by device and inode, which catches hard links and symbolic
        // links; new files by their resolved paths; an existing file and a missing one always
        // differ.
        same = a.exists == b.exists &&
               (a.exists ? a.device == b.device && a.inode == b.inode : a.path == b.path);
    }
    if (same)
        throw CliError(ExitStatus::Usage,
                       std::string(firstOption) + " and " + secondOption + " name the same file; each needs its own");
}

}  // namespace qavlin::cli
