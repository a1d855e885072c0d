#pragma once

#include <unistd.h>

namespace qavlin::cli {

// Owns a file descriptor: closes it when it goes, unless it is one of the
// standard streams.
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

    // Closes now and tells whether that succeeded: a full disk or a network
    // file system may report a failed write only here.
    bool Close()
    {
        const int rc = close(m_fd);
        m_fd = -1;
        return rc == 0;
    }

private:
    int m_fd;
};

}  // namespace qavlin::cli
