#include "errors.h"

#include <algorithm>
#include <array>
#include <cstdio>

#include "qavlin32.h"

namespace {

// One line each in --help: at most 75 characters.
constexpr std::array kExitStatuses{
    ExitStatusRow{ExitStatus::Ok, "success"},
    ExitStatusRow{ExitStatus::Usage, "usage error: unknown command or option, missing or extra argument"},
    ExitStatusRow{ExitStatus::File, "a file, standard input or standard output cannot be read or written"},
    ExitStatusRow{ExitStatus::WrongPassword, "wrong password"},
    ExitStatusRow{ExitStatus::NoCiphertext, "no ciphertext or key stream of the needed kind in the input"},
    ExitStatusRow{ExitStatus::Damaged, "the ciphertext or key stream is damaged"},
    ExitStatusRow{ExitStatus::TextRejected, "the text cannot be encrypted, or the decrypted text cannot be shown"},
    ExitStatusRow{ExitStatus::Password, "no usable password: no terminal, entries differ, empty, too long"},
    ExitStatusRow{ExitStatus::Internal, "unexpected failure of the library or the system"},
    ExitStatusRow{ExitStatus::NoGenerator, "no generator found for the key; running again usually succeeds"},
};

std::string Format(const char* format, auto... args)
{
    char line[256];
    std::snprintf(line, sizeof line, format, args...);
    return line;
}

std::size_t LineOf(std::string_view input, std::size_t offset)
{
    return 1 + static_cast<std::size_t>(std::count(input.begin(), input.begin() + offset, '\n'));
}

// Characters (UTF-8 sequences) before offset, plus one.
std::size_t CharacterOf(std::string_view input, std::size_t offset)
{
    return 1 + static_cast<std::size_t>(std::count_if(input.begin(), input.begin() + offset, [](char c) {
               return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
           }));
}

// The character itself in parentheses, after its code; control characters
// are left out, they would act on the terminal.
std::string Shown(char32_t c, std::string_view input, std::size_t offset)
{
    if (c < 0xA0) return "";
    const std::size_t length = c < 0x800 ? 2 : c < 0x10000 ? 3 : 4;
    return " (" + std::string(input.substr(offset, length)) + ")";
}

}  // namespace

std::span<const ExitStatusRow> ExitStatusTable() { return kExitStatuses; }

CliError LibraryFailure(int result)
{
    switch (result) {
    case QAVLIN_ERR_WRONG_PASSWORD: return {ExitStatus::WrongPassword, "wrong password"};
    case QAVLIN_ERR_NO_CIPHERTEXT: return {ExitStatus::NoCiphertext, "no ciphertext found in the input"};
    case QAVLIN_ERR_TEXT_TOO_LONG:
        return {ExitStatus::TextRejected,
                Format("the text is too long: the limit is %d bytes in code page 932", QAVLIN_MAX_TEXT_LENGTH)};
    case QAVLIN_ERR_DAMAGED:
        return {ExitStatus::Damaged, "the ciphertext is damaged: its content does not unpack"};
    case QAVLIN_ERR_NO_GENERATOR:
        return {ExitStatus::NoGenerator, "no generator was found for the key this time; run the command again"};
    case QAVLIN_ERR_NO_PUBLIC_KEY: return {ExitStatus::NoCiphertext, "no public-key stream found in the input"};
    case QAVLIN_ERR_NO_ENCRYPTION_KEY:
        return {ExitStatus::NoCiphertext, "no encryption-key stream found in the input"};
    case QAVLIN_ERR_BAD_KEY_NUMBER:
        return {ExitStatus::Damaged, "the key stream is damaged: a number in it is malformed or out of range"};
    case QAVLIN_ERR_BAD_PASSWORD:
        return {ExitStatus::Password, Format("the password is empty or longer than the %d bytes a key allows",
                                             QAVLIN_MAX_KEY_PASSWORD_LENGTH)};
    case QAVLIN_ERR_NO_RANDOMNESS:
        return {ExitStatus::Internal,
                "the operating system's random source failed; no key was made, try again"};
    default:
        return {ExitStatus::Internal,
                Format("the Qavlin32 library failed with the unexpected result %d", result)};
    }
}

CliError ConversionFailure(const ConversionError& error, std::string_view input, Subject subject)
{
    const std::size_t line = LineOf(input, error.byteOffset);
    switch (error.kind) {
    case ConversionError::Kind::InvalidUtf8:
        if (subject == Subject::Password)
            return {ExitStatus::Password,
                    "the password is not valid UTF-8; use --raw to pass its bytes unchanged"};
        return {ExitStatus::TextRejected,
                Format("the text is not valid UTF-8 (line %zu, byte %zu); use --raw to encrypt its bytes unchanged",
                       line, error.byteOffset + 1)};
    case ConversionError::Kind::Unencodable:
        if (subject == Subject::Password)
            return {ExitStatus::Password,
                    Format("character %zu of the password cannot be written in code page 932",
                           CharacterOf(input, error.byteOffset))};
        return {ExitStatus::TextRejected,
                Format("line %zu holds U+%04X%s, which code page 932 cannot represent; nothing was encrypted",
                       line, static_cast<unsigned>(error.codePoint),
                       Shown(error.codePoint, input, error.byteOffset).c_str())};
    case ConversionError::Kind::InvalidCp932:
        break;
    }
    const unsigned char byte = static_cast<unsigned char>(input[error.byteOffset]);
    return {ExitStatus::TextRejected,
            Format("the decrypted text is not valid code page 932 (byte 0x%02X on line %zu); "
                   "use --raw to write its bytes unchanged",
                   static_cast<unsigned>(byte), line)};
}
