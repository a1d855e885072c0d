#include "key_commands.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <iterator>

#include "armour_io.h"
#include "errors.h"
#include "file_io.h"
#include "output_file.h"
#include "password_source.h"
#include "qavlin32.h"

namespace qavlin::cli {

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

void WarnOfWeakSize(int bits, bool quiet)
{
    for (const KeySizeWeakness& size : kWeakSizes)
        if (size.bits == bits)
            Warn(quiet, std::to_string(bits) + "-bit keys are " + size.weakness +
                            "; use " + std::to_string(kDefaultKeyBits) +
                            " bits (the default) for real secrets");
}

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
    WarnOfWeakSize(bits, line.quiet);

    std::string stream(QAVLIN_PUBLIC_KEY_STREAM_SIZE, '\0');
    {
        const SecureBytes password = ObtainPassword(line.passwordFile, line.raw, PasswordUse::New);
        const int result = MakePublicKeyC(stream.data(), bits, password.data(), 0);
        if (result != QAVLIN_OK) throw LibraryFailure(result);
    }
    stream.resize(std::strlen(stream.c_str()));
    const std::string written = ArmourAsWritten(stream, line.raw);
    WriteOutputs({{line.outputPath, written, FileAccess::Shared}});
}

void RunKeyExchange(const CommandLine& line, const std::optional<std::string>& file)
{
    if (!line.sharedKeyOut)
        throw CliError(ExitStatus::Usage, "'key exchange' needs --shared-key-out FILE to keep the shared key in");
    RefuseSameTarget(line.sharedKeyOut, "--shared-key-out", line.outputPath, "-o");

    const SecureBytes input = ReadArmouredInput(file);
    const exchange::Block block =
        FindNeededBlocks(View(input), exchange::BlockKind::PublicKey, true, line.quiet).front();
    const SecureBytes publicKey = LibraryInput(exchange::BlockText(View(input), block));
    std::string stream(QAVLIN_ENCRYPTION_KEY_STREAM_SIZE, '\0');
    SecureBytes sharedKey(QAVLIN_SHARED_KEY_SIZE);
    const int result = MakeEncryptKeyC(stream.data(), sharedKey.data(), 0, publicKey.data(), 0);
    if (result != QAVLIN_OK) throw LibraryFailure(result);
    stream.resize(std::strlen(stream.c_str()));

    // Both or neither: a stream without its kept key, or a key without the
    // stream that announces it, would be useless.
    const SecureBytes keyLine = AsLine(std::move(sharedKey));
    const std::string written = ArmourAsWritten(stream, line.raw);
    WriteOutputs({{line.sharedKeyOut, View(keyLine), FileAccess::Private},
                  {line.outputPath, written, FileAccess::Shared}});
}

void RunKeyRecover(const CommandLine& line, const std::optional<std::string>& file)
{
    const SecureBytes input = ReadArmouredInput(file);
    // Found before the user is asked for the password.
    const exchange::Block block =
        FindNeededBlocks(View(input), exchange::BlockKind::EncryptionKey, true, line.quiet).front();
    const SecureBytes encryptionKey = LibraryInput(exchange::BlockText(View(input), block));
    SecureBytes sharedKey(QAVLIN_SHARED_KEY_SIZE);
    {
        const SecureBytes password = ObtainPassword(line.passwordFile, line.raw, PasswordUse::Existing);
        const int result = GetDecryptKeyC(sharedKey.data(), encryptionKey.data(), password.data(), 0, 0);
        if (result != QAVLIN_OK) throw LibraryFailure(result);
    }
    const SecureBytes keyLine = AsLine(std::move(sharedKey));
    WriteOutputs({{line.outputPath, View(keyLine), FileAccess::Private}});
}

}  // namespace qavlin::cli
