#include "text_commands.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <optional>

#include "errors.h"
#include "exchange_text.h"
#include "file_io.h"
#include "line_breaks.h"
#include "password_source.h"
#include "qavlin32.h"

namespace {

// The cipher reads only this many leading bytes of a password; the rest has
// no influence on the ciphertext.
constexpr std::size_t kPasswordBytesUsed = 21;

std::optional<std::string> InputPath(const std::vector<std::string>& operands)
{
    if (operands.empty()) return std::nullopt;
    return operands.front();
}

// The password in the library's form, zero-terminated.
SecureBytes PasswordFor(const CommandLine& line, PasswordUse use)
{
    SecureBytes password = ObtainPassword(line.passwordFile, use);
    if (!line.raw) password = ToExchangePassword(View(password));
    if (std::find(password.begin(), password.end(), '\0') != password.end())
        throw CliError(ExitStatus::Password, "the password contains a zero byte");
    password.push_back('\0');
    return password;
}

// Decrypting with a throw-away password tells whether the input holds a
// ciphertext at all, so that the user is not asked for a password in vain.
bool HoldsCiphertext(const SecureBytes& armoured)
{
    SecureBytes scratch(QAVLIN_PLAINTEXT_SIZE);
    int length = 0;
    return TextDecryptC(scratch.data(), &length, armoured.data(), "", 0) != QAVLIN_ERR_NO_CIPHERTEXT;
}

}  // namespace

void RunEncrypt(const CommandLine& line, const std::vector<std::string>& operands)
{
    const SecureBytes input = ReadInput(InputPath(operands));
    SecureBytes text = line.raw ? input : ToExchangeText(View(input));

    // The library takes zero-terminated texts: a zero byte would silently
    // cut the text short.
    const auto zero = std::find(text.begin(), text.end(), '\0');
    if (zero != text.end())
        throw CliError(ExitStatus::TextRejected,
                       "the text contains a zero byte (at byte " + std::to_string(zero - text.begin() + 1) +
                           "), which a text to encrypt cannot hold");
    if (text.size() > QAVLIN_MAX_TEXT_LENGTH)
        throw CliError(ExitStatus::TextRejected,
                       "the text is too long: " + std::to_string(text.size()) +
                           (line.raw ? " bytes" : " bytes in code page 932 with CR LF line breaks") +
                           ", the limit is " + std::to_string(QAVLIN_MAX_TEXT_LENGTH));
    const int textSize = static_cast<int>(text.size()) + 1;
    std::string armour(QAVLIN_CIPHERTEXT_SIZE(text.size()), '\0');
    text.push_back('\0');

    {
        const SecureBytes password = PasswordFor(line, PasswordUse::Encrypt);
        if (password.size() - 1 > kPasswordBytesUsed)
            std::fprintf(stderr,
                         "qavlin: warning: only the first %zu bytes of the password count; the rest adds no "
                         "protection\n",
                         kPasswordBytesUsed);
        const int result = TextEncryptC(armour.data(), text.data(), textSize, password.data(), 0);
        if (result != QAVLIN_OK) throw LibraryFailure(result);
    }
    armour.resize(std::strlen(armour.c_str()));

    // The armour is ASCII; on this platform its lines end in LF like any
    // other text file. The reader ignores line breaks either way.
    if (line.raw)
        WriteOutput(line.outputPath, armour);
    else
        WriteOutput(line.outputPath, View(CrLfToLf(armour)));
}

void RunDecrypt(const CommandLine& line, const std::vector<std::string>& operands)
{
    SecureBytes armoured = ReadInput(InputPath(operands));
    // The reader skips every byte outside printable ASCII; zero bytes must go
    // beforehand, or the library would stop reading at the first one (as in
    // a UTF-16 file).
    armoured.erase(std::remove(armoured.begin(), armoured.end(), '\0'), armoured.end());
    armoured.push_back('\0');
    if (!HoldsCiphertext(armoured)) throw LibraryFailure(QAVLIN_ERR_NO_CIPHERTEXT);

    SecureBytes plain(QAVLIN_PLAINTEXT_SIZE);
    {
        const SecureBytes password = PasswordFor(line, PasswordUse::Decrypt);
        int length = 0;
        const int result = TextDecryptC(plain.data(), &length, armoured.data(), password.data(), 0);
        if (result != QAVLIN_OK) throw LibraryFailure(result);
    }
    // The length word of TextDecrypt may be one short; the text ends at its
    // zero byte, which the library never lets into a text.
    plain.resize(std::strlen(plain.data()));

    if (line.raw)
        WriteOutput(line.outputPath, View(plain));
    else
        WriteOutput(line.outputPath, View(FromExchangeText(View(plain))));
}
