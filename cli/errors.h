#pragma once

#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

#include "code_page_932.h"

namespace qavlin::cli {

// Exit statuses of qavlin; --help and the README list them.
enum class ExitStatus : int {
    Ok = 0,
    Usage = 1,           // unknown command or option, missing or extra argument
    File = 2,            // a file or a stream cannot be read or written
    WrongPassword = 3,   // the password does not open the ciphertext
    NoCiphertext = 4,    // the input holds no ciphertext or key stream of the needed kind
    Damaged = 5,         // the ciphertext or key stream is damaged
    TextRejected = 6,    // the text cannot be encrypted, or the result cannot be shown
    Password = 7,        // no password could be obtained
    Internal = 8,        // the library or the system failed unexpectedly
    NoGenerator = 9,     // the key search found no generator this time
};

struct ExitStatusRow {
    ExitStatus status;
    const char* meaning;
};

std::span<const ExitStatusRow> ExitStatusTable();

// A failure that ends the program: one line for standard error, and the
// exit status.
class CliError : public std::runtime_error {
public:
    CliError(ExitStatus status, const std::string& message) : std::runtime_error(message), m_status(status) {}
    ExitStatus Status() const { return m_status; }

private:
    ExitStatus m_status;
};

// A warning on standard error, one line, unless quiet.
void Warn(bool quiet, const std::string& message);

// The failure a result code of the library stands for.
CliError LibraryFailure(int result);

// What failed to convert: the subject of the message.
enum class Subject { Text, Password, DecryptedText };

// The bytes of a conversion of input, or the failure as one line: the
// place in the text, in lines and characters. For a password the message
// names no character, so that stderr never shows part of it.
exchange::SecureBytes Converted(exchange::Conversion conversion, std::string_view input, Subject subject);

}  // namespace qavlin::cli
