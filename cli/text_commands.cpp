#include "text_commands.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "armour_io.h"
#include "errors.h"
#include "exchange_text.h"
#include "file_io.h"
#include "password_source.h"
#include "qavlin32.h"

using exchange::SecureBytes;
using exchange::View;

namespace {

// Decrypting with a throw-away password tells whether the input holds a
// ciphertext at all, so that the user is not asked for a password in vain.
bool HoldsCiphertext(const SecureBytes& armoured)
{
    SecureBytes scratch(QAVLIN_PLAINTEXT_SIZE);
    int length = 0;
    return TextDecryptC(scratch.data(), &length, armoured.data(), "", 0) != QAVLIN_ERR_NO_CIPHERTEXT;
}

}  // namespace

void RunEncrypt(const CommandLine& line, const std::optional<std::string>& file)
{
    const SecureBytes input = ReadInput(file);
    SecureBytes text =
        line.raw ? input : Converted(exchange::ToExchangeText(View(input)), View(input), Subject::Text);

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
        const SecureBytes password = ObtainPassword(line.passwordFile, line.raw, PasswordUse::New);
        if (password.size() - 1 > QAVLIN_TEXT_PASSWORD_BYTES_USED)
            std::fprintf(stderr,
                         "qavlin: warning: only the first %d bytes of the password count; the rest adds no "
                         "protection\n",
                         QAVLIN_TEXT_PASSWORD_BYTES_USED);
        const int result = TextEncryptC(armour.data(), text.data(), textSize, password.data(), 0);
        if (result != QAVLIN_OK) throw LibraryFailure(result);
    }
    armour.resize(std::strlen(armour.c_str()));
    WriteArmour(line.outputPath, armour, line.raw);
}

void RunDecrypt(const CommandLine& line, const std::optional<std::string>& file)
{
    const SecureBytes armoured = ReadArmouredInput(file);
    if (!HoldsCiphertext(armoured)) throw LibraryFailure(QAVLIN_ERR_NO_CIPHERTEXT);

    SecureBytes plain(QAVLIN_PLAINTEXT_SIZE);
    {
        const SecureBytes password = ObtainPassword(line.passwordFile, line.raw, PasswordUse::Existing);
        int length = 0;
        const int result = TextDecryptC(plain.data(), &length, armoured.data(), password.data(), 0);
        if (result != QAVLIN_OK) throw LibraryFailure(result);
    }
    // The length word of TextDecrypt may be one short; the text ends at its
    // zero byte, which the library never lets into a text.
    plain.resize(std::strlen(plain.data()));

    if (line.raw)
        WriteOutput(line.outputPath, View(plain), FileAccess::Shared);
    else
        WriteOutput(line.outputPath, View(Converted(exchange::FromExchangeText(View(plain)), View(plain), Subject::DecryptedText)), FileAccess::Shared);
}
