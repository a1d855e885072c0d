#include "key_commands.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstring>
#include <iterator>

#include "armour_io.h"
#include "errors.h"
#include "file_io.h"
#include "password_source.h"
#include "qavlin32.h"

using exchange::SecureBytes;
using exchange::View;

namespace {

// The library would round any other number up to the next of its key
// sizes; a command line asks for one exactly.
constexpr int kKeySizes[] = {QAVLIN_KEY_SIZES};

// What a key of each size below the default resists. The moduli are fixed
// and shared by every user, so breaking one breaks every key of that size.
struct KeySizeWeakness {
    int bits;
    const char* weakness;
};
constexpr std::array kWeakSizes{
    KeySizeWeakness{64, "broken in seconds on one computer"},
    KeySizeWeakness{96, "broken in minutes on one computer"},
    KeySizeWeakness{128, "broken in hours on one computer"},
    KeySizeWeakness{192, "broken in hours to days on one computer"},
    KeySizeWeakness{256, "broken in days on one computer"},
    KeySizeWeakness{384, "broken in weeks on one computer, days on a small cluster"},
    KeySizeWeakness{512, "broken in about a week on a university cluster, then in minutes each"},
    KeySizeWeakness{768, "within reach of a large computing effort; it has been done in research"},
};

void WarnOfWeakSize(int bits)
{
    for (const KeySizeWeakness& size : kWeakSizes)
        if (size.bits == bits)
            std::fprintf(stderr,
                         "qavlin: warning: %d-bit keys are %s; use 1024 bits (the default) for real secrets\n",
                         bits, size.weakness);
}

std::string Destination(const std::optional<std::string>& path) { return !path || *path == "-" ? "-" : *path; }

// The shared-key text as a line of a text file; --password-file reads it
// back unchanged, a leading space included.
SecureBytes AsLine(SecureBytes sharedKey)
{
    sharedKey.resize(std::strlen(sharedKey.data()));
    sharedKey.push_back('\n');
    return sharedKey;
}

}  // namespace

std::string KeySizeList()
{
    std::string list;
    for (const int bits : kKeySizes) list += (list.empty() ? "" : ", ") + std::to_string(bits);
    return list;
}

void RunKeyPublic(const CommandLine& line, const std::optional<std::string>&)
{
    const int bits = line.bits.value_or(kDefaultKeyBits);
    if (std::find(std::begin(kKeySizes), std::end(kKeySizes), bits) == std::end(kKeySizes))
        throw CliError(ExitStatus::Usage, "--bits must be one of " + KeySizeList());
    WarnOfWeakSize(bits);

    std::string stream(QAVLIN_PUBLIC_KEY_STREAM_SIZE, '\0');
    {
        const SecureBytes password = ObtainPassword(line.passwordFile, line.raw, PasswordUse::New);
        const int result = MakePublicKeyC(stream.data(), bits, password.data(), 0);
        if (result != QAVLIN_OK) throw LibraryFailure(result);
    }
    stream.resize(std::strlen(stream.c_str()));
    WriteArmour(line.outputPath, stream, line.raw);
}

void RunKeyExchange(const CommandLine& line, const std::optional<std::string>& file)
{
    if (!line.sharedKeyOut)
        throw CliError(ExitStatus::Usage, "'key exchange' needs --shared-key-out FILE to keep the shared key in");
    if (Destination(line.sharedKeyOut) == Destination(line.outputPath))
        throw CliError(ExitStatus::Usage, "the shared key and the encryption-key stream must go to different places");

    const SecureBytes publicKey = ReadArmouredInput(file);
    std::string stream(QAVLIN_ENCRYPTION_KEY_STREAM_SIZE, '\0');
    SecureBytes sharedKey(QAVLIN_SHARED_KEY_SIZE);
    const int result = MakeEncryptKeyC(stream.data(), sharedKey.data(), 0, publicKey.data(), 0);
    if (result != QAVLIN_OK) throw LibraryFailure(result);
    stream.resize(std::strlen(stream.c_str()));

    // The shared key first: if it cannot be kept, no stream goes out that
    // would announce a key nobody has.
    WriteOutput(line.sharedKeyOut, View(AsLine(std::move(sharedKey))), FileAccess::Private);
    WriteArmour(line.outputPath, stream, line.raw);
}

void RunKeyRecover(const CommandLine& line, const std::optional<std::string>& file)
{
    const SecureBytes encryptionKey = ReadArmouredInput(file);
    SecureBytes sharedKey(QAVLIN_SHARED_KEY_SIZE);
    // Recovering with a throw-away password tells whether the input holds
    // an encryption-key stream, before the user is asked for the password.
    if (GetDecryptKeyC(sharedKey.data(), encryptionKey.data(), "probe", 0, 0) == QAVLIN_ERR_NO_ENCRYPTION_KEY)
        throw LibraryFailure(QAVLIN_ERR_NO_ENCRYPTION_KEY);
    {
        const SecureBytes password = ObtainPassword(line.passwordFile, line.raw, PasswordUse::Existing);
        const int result = GetDecryptKeyC(sharedKey.data(), encryptionKey.data(), password.data(), 0, 0);
        if (result != QAVLIN_OK) throw LibraryFailure(result);
    }
    WriteOutput(line.outputPath, View(AsLine(std::move(sharedKey))), FileAccess::Private);
}
