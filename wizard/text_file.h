#pragma once

#include <QByteArray>
#include <QString>

namespace qavlin::lumeric {

// Text files as the wizard opens and saves them.

// The largest file 開く reads: far above any text the pages take (a
// ciphertext of the longest text is under 60 KiB), small enough that the
// text box lays it out without stalling the window for long, even when it
// is one long line. The offline page takes the same.
inline constexpr qint64 kMaxOpenBytes = 1024 * 1024;

struct STextFileRead {
    enum class EOutcome {
        Read,
        Unreadable,  // missing, or no permission
        NotRegular,  // a device, a FIFO, a folder: never read
        TooLarge,    // above kMaxOpenBytes: refused before reading
    };
    EOutcome outcome = EOutcome::Unreadable;
    // The file's text in box form (LF line breaks), as the exchange module
    // decodes a text file: its encoding recognised, every line ending in a
    // line break, a byte 0x1A ending the file, a NUL shown as U+FFFD.
    QString text;
};

// Reads a regular file, opened so that a FIFO or a device never blocks.
STextFileRead ReadTextFile(const QString& path);

// Writes the bytes unchanged; false when the file cannot be written
// completely. A regular file with one link (or a new file) is replaced
// atomically: written beside it and renamed over it, so a failed write
// leaves the old file as it was. Anything else is written in place: a file
// with several hard links stays one file under all its names, and a
// device or a FIFO, reached directly or through a symbolic link, is never
// replaced by a regular file. A folder is refused.
bool WriteTextFile(const QString& path, const QByteArray& bytes);

}  // namespace qavlin::lumeric
