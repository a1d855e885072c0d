/*
 * Turns failures into the CliError values and messages that the tool reports. LibraryFailure maps
 * the library's result codes to exit statuses. Converted throws, for a failed text or password
 * conversion, a message that names where the failure is. kExitStatuses pairs each status with the
 * line that --help prints, and Warn writes a prefixed warning to standard error unless quiet is
 * set.
 */
#include "errors.h"

#include <algorithm>
#include <array>
#include <cstdio>

#include "character_display.h"
#include "qavlin32.h"

namespace qavlin::cli {

namespace {

// One line each in --help: at most 75 characters.
constexpr std::array kExitStatuses{
    ExitStatusRow{ExitStatus::Ok, "success"},
    ExitStatusRow{ExitStatus::Usage, "usage error: unknown command or option, missing or extra argument"},
    ExitStatusRow{ExitStatus::File, "a file or standard stream cannot be read or written, or is over 64 MiB"},
    ExitStatusRow{ExitStatus::WrongPassword, "wrong password, or the ciphertext was changed"},
    ExitStatusRow{ExitStatus::NoCiphertext, "no ciphertext or key stream of the needed kind in the input"},
    ExitStatusRow{ExitStatus::Damaged, "the ciphertext or key stream is damaged"},
    ExitStatusRow{ExitStatus::TextRejected, "the text cannot be encrypted, or the decrypted text cannot be shown"},
    ExitStatusRow{ExitStatus::Password, "no usable password: no terminal, entries differ, empty, too long"},
    ExitStatusRow{ExitStatus::Internal, "unexpected failure of the library or the system"},
    ExitStatusRow{ExitStatus::NoGenerator, "no generator found for the key; running again usually succeeds"},
};

// The arguments go straight to snprintf, so each must match its conversion: size_t with %zu, int
// with %d, unsigned with %X. snprintf cuts a longer result at 255 characters and still ends it
// with a zero.
std::string Format(const char* format, auto... args)
{
    char line[256];
    std::snprintf(line, sizeof line, format, args...);
    return line;
}

}  // namespace

// The constexpr array converts to a span over its ten rows, which stays valid for the whole run.
std::span<const ExitStatusRow> ExitStatusTable() { return kExitStatuses; }

void Warn(bool quiet, const std::string& message)
{
    // Nothing is written when quiet is set, so a warning is never an error and never changes the
    // exit status.
    if (!quiet) std::fprintf(stderr, "qavlin: warning: %s\n", message.c_str());
}

CliError LibraryFailure(int result)
{
    switch (result) {
    case QAVLIN_ERR_WRONG_PASSWORD:
        return {ExitStatus::WrongPassword, "wrong password, or the block was changed (quote marks, edits)"};
    case QAVLIN_ERR_NO_CIPHERTEXT: return {ExitStatus::NoCiphertext, "no ciphertext found in the input"};
    case QAVLIN_ERR_TEXT_TOO_LONG:
        return {ExitStatus::TextRejected,
                Format("the text is too long: the limit is %d bytes in code page 932", QAVLIN_MAX_TEXT_LENGTH)};
    case QAVLIN_ERR_DAMAGED:
        return {ExitStatus::Damaged, "the ciphertext is damaged: its content does not unpack"};
    case QAVLIN_ERR_NO_GENERATOR:
        return {ExitStatus::NoGenerator, "no generator was found for the key this time; run the command again"};
    // The three "not found" results share ExitStatus::NoCiphertext; only the message names the
    // kind that was missing.
    case QAVLIN_ERR_NO_PUBLIC_KEY: return {ExitStatus::NoCiphertext, "no public-key stream found in the input"};
    case QAVLIN_ERR_NO_ENCRYPTION_KEY:
        return {ExitStatus::NoCiphertext, "no encryption-key stream found in the input"};
    // A malformed key number counts as damage to the stream, under the same status as a damaged
    // ciphertext.
    case QAVLIN_ERR_BAD_KEY_NUMBER:
        return {ExitStatus::Damaged, "the key stream is damaged: a number in it is malformed or out of range"};
    case QAVLIN_ERR_BAD_PASSWORD:
        return {ExitStatus::Password, Format("the password is empty or longer than the %d bytes a key allows",
                                             QAVLIN_MAX_KEY_PASSWORD_LENGTH)};
    case QAVLIN_ERR_NO_RANDOMNESS:
        return {ExitStatus::Internal,
                "the operating system's random source failed; no key was made, try again"};
    // Any result not listed here is reported with its number as an internal failure, so the user
    // can still quote the code.
    default:
        return {ExitStatus::Internal,
                Format("the Qavlin32 library failed with the unexpected result %d", result)};
    }
}

namespace {

std::string Place(const exchange::TextPosition& position)
{
    return Format("line %zu, column %zu", position.line, position.column);
}

// rawHelps tests the whole input, not the failing byte: --raw is suggested only when all of the
// input is valid code page 932.
CliError ConversionFailure(const exchange::ConversionError& error, std::string_view input, Subject subject)
{
    using Kind = exchange::ConversionError::Kind;
    // --raw passes bytes unchanged: that helps a Windows file in code page
    // 932, not a broken or otherwise encoded one.
    const bool rawHelps = exchange::IsValidCp932(input);
    // Password messages never quote the password or give its line; only the character index is
    // named, so no part of the password reaches the screen.
    if (subject == Subject::Password) {
        switch (error.kind) {
        case Kind::InvalidUtf8:
            return {ExitStatus::Password, std::string("the password is not valid UTF-8") +
                                              (rawHelps ? "; use --raw to pass its bytes unchanged" : "")};
        case Kind::Unencodable:
            return {ExitStatus::Password, Format("character %zu of the password cannot be written in code page 932",
                                                 error.position.column)};
        default: return {ExitStatus::Password, "the password contains a zero byte"};
        }
    }
    switch (error.kind) {
    case Kind::InvalidUtf8:
        return {ExitStatus::TextRejected,
                "the text is not valid UTF-8 (" + Place(error.position) + ")" +
                    (rawHelps ? "; it is valid code page 932: use --raw to encrypt its bytes unchanged" : "")};
    case Kind::Unencodable:
        return {ExitStatus::TextRejected, Place(error.position) + " holds " +
                                              exchange::DescribeCharacter(error.codePoint) +
                                              ", which code page 932 cannot represent; nothing was encrypted"};
    case Kind::ZeroByte:
        return {ExitStatus::TextRejected,
                "the text contains a zero byte (" + Place(error.position) + "), which a text to encrypt cannot hold"};
    case Kind::InvalidCp932: break;
    }
    // Only InvalidCp932 reaches here. Its byteOffset indexes input, and the byte found there is
    // shown in hex: 0x80 appears as "byte 0x80".
    const unsigned char byte = static_cast<unsigned char>(input[error.byteOffset]);
    return {ExitStatus::TextRejected, Format("the decrypted text is not valid code page 932 (byte 0x%02X, ",
                                             static_cast<unsigned>(byte)) +
                                          Place(error.position) + "); use --raw to write its bytes unchanged"};
}

}  // namespace

exchange::SecureBytes Converted(exchange::Conversion conversion, std::string_view input, Subject subject)
{
    // The conversion is taken by value, so its bytes can be moved out; an error throws the
    // CliError that ConversionFailure built for the subject.
    if (conversion.error) throw ConversionFailure(*conversion.error, input, subject);
    return std::move(conversion.bytes);
}

}  // namespace qavlin::cli
