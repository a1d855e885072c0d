#include "text_file.h"

#include "text_file_reading.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace qavlin::lumeric {

namespace {

// A file descriptor that is closed when it goes out of scope.
class CDescriptor {
public:
    explicit CDescriptor(int fd) : m_fd(fd) {}
    ~CDescriptor()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    CDescriptor(const CDescriptor&) = delete;
    CDescriptor& operator=(const CDescriptor&) = delete;

    int Get() const { return m_fd; }
    // Closes now, so that a failure of the close itself is seen.
    bool Close()
    {
        const int fd = m_fd;
        m_fd = -1;
        return ::close(fd) == 0;
    }

private:
    int m_fd;
};

// Opening never blocks: a FIFO without a writer or reader would hold the
// window until one appears.
int OpenNonBlocking(const QString& path, int flags)
{
    int fd;
    do
        fd = ::open(QFile::encodeName(path).constData(),
                    flags | O_NONBLOCK | O_CLOEXEC | O_NOCTTY, 0666);
    while (fd < 0 && errno == EINTR);
    return fd;
}

bool WriteAll(int fd, const QByteArray& bytes)
{
    qsizetype done = 0;
    while (done < bytes.size()) {
        const ssize_t written = ::write(fd, bytes.constData() + done, size_t(bytes.size() - done));
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return false;
        done += written;
    }
    return true;
}

bool WriteInPlace(const QString& path, const QByteArray& bytes, bool bTruncate)
{
    CDescriptor file(OpenNonBlocking(path, O_WRONLY | O_CREAT | (bTruncate ? O_TRUNC : 0)));
    if (file.Get() < 0)
        return false;
    // Once open, the writes may wait for a slow reader like any write.
    const int flags = ::fcntl(file.Get(), F_GETFL);
    if (flags < 0 || ::fcntl(file.Get(), F_SETFL, flags & ~O_NONBLOCK) < 0)
        return false;
    return WriteAll(file.Get(), bytes) && file.Close();
}

bool ReplaceAtomically(const QString& path, const QByteArray& bytes)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    if (file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

} // namespace

STextFileRead ReadTextFile(const QString& path)
{
    using EOutcome = STextFileRead::EOutcome;
    CDescriptor file(OpenNonBlocking(path, O_RDONLY));
    if (file.Get() < 0)
        return {EOutcome::Unreadable, {}};
    struct stat status {};
    if (::fstat(file.Get(), &status) != 0)
        return {EOutcome::Unreadable, {}};
    if (!S_ISREG(status.st_mode))
        return {EOutcome::NotRegular, {}};
    if (status.st_size > kMaxOpenBytes)
        return {EOutcome::TooLarge, {}};
    // The file may grow while it is read: one byte beyond the bound tells.
    QByteArray raw(qsizetype(status.st_size) + 1, '\0');
    qsizetype size = 0;
    for (;;) {
        if (size == raw.size()) {
            if (size > kMaxOpenBytes)
                break;
            raw.resize(qMin(2 * size, kMaxOpenBytes + 1));
        }
        const ssize_t got = ::read(file.Get(), raw.data() + size, size_t(raw.size() - size));
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0)
            return {EOutcome::Unreadable, {}};
        if (got == 0)
            break;
        size += got;
    }
    if (size > kMaxOpenBytes)
        return {EOutcome::TooLarge, {}};
    const exchange::SecureBytes text =
        exchange::DecodeTextFile(std::string_view(raw.constData(), size_t(size)));
    return {EOutcome::Read, QString::fromUtf8(text.data(), qsizetype(text.size()))};
}

bool WriteTextFile(const QString& path, const QByteArray& bytes)
{
    struct stat status {};
    if (::stat(QFile::encodeName(path).constData(), &status) != 0) {
        // A new file; a dangling symbolic link gets its target created.
        if (QFileInfo(path).isSymLink())
            return WriteInPlace(path, bytes, true);
        return ReplaceAtomically(path, bytes);
    }
    if (S_ISDIR(status.st_mode))
        return false;
    if (S_ISREG(status.st_mode) && status.st_nlink == 1)
        return ReplaceAtomically(QFileInfo(path).canonicalFilePath(), bytes);
    return WriteInPlace(path, bytes, S_ISREG(status.st_mode));
}

}  // namespace qavlin::lumeric
