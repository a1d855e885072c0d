#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>

namespace qavlin::cli {

// Writing the results of a command so that nothing is lost: an existing
// output stays as it was unless the whole command succeeds.
//
// A new file, or an existing regular file with one name, is written to a
// temporary file in the same folder, flushed to disk, and renamed over the
// target. Anything else is written in place, never replaced: standard
// output, a device or a FIFO (opened only once everything else is ready), a
// regular file with more than one hard link (its content is first written to
// a temporary file beside it, so that a full disk or a file-size limit shows
// before the file is touched). A symbolic link is followed, and stays.
// Failures throw CliError with ExitStatus::File.

// Who may read a file that is created.
enum class FileAccess {
    Shared,   // as the umask allows, or as the replaced file was
    Private,  // the owner only: secret keys
};

struct Output {
    std::optional<std::string> path;  // none or "-": standard output
    std::string_view bytes;
    FileAccess access;
};

// Writes every output, or none: all temporary files are written first, then
// in-place targets, then the renames.
void WriteOutputs(std::initializer_list<Output> outputs);

// Refuses (ExitStatus::Usage) two outputs that name the same file: the same
// device and inode, or the same path once the folder is resolved, or both
// standard output. Checked before anything is read or written.
void RefuseSameTarget(const std::optional<std::string>& first, const char* firstOption,
                      const std::optional<std::string>& second, const char* secondOption);

}  // namespace qavlin::cli
