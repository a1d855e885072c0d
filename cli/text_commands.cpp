#include "text_commands.h"

#include <algorithm>
#include <cstring>
#include <string_view>
#include <vector>

#include "armour_io.h"
#include "errors.h"
#include "exchange_text.h"
#include "file_io.h"
#include "mail_quote.h"
#include "output_file.h"
#include "password_source.h"
#include "qavlin32.h"
#include "text_split.h"

namespace qavlin::cli {

using exchange::SecureBytes;
using exchange::View;

namespace {

// Every code-page-932 byte comes from at most three UTF-8 bytes (half-width
// katakana), and a byte-order mark adds three: a UTF-8 input longer than
// this is certain to exceed the limit of one block.
constexpr std::size_t kMaxUtf8ForOneBlock = 3 * QAVLIN_MAX_TEXT_LENGTH + 3;

// A ciphertext's payload starts with its length prefix and check string.
constexpr std::size_t kPayloadHeadCharacters = 7 + 50;

CliError TooLong(const std::string& size, bool raw)
{
    return {ExitStatus::TextRejected,
            "the text is too long for one block: " + size + (raw ? " bytes" : " bytes in code page 932") +
                ", the limit is " + std::to_string(QAVLIN_MAX_TEXT_LENGTH) +
                "; --split writes it as several blocks, which 'qavlin decrypt --all' joins again"};
}

// The text in the form the library takes, whole; at most kMaxInputBytes with
// --split, and no more than can fit one block without.
SecureBytes TextToEncrypt(const CommandLine& line, const std::optional<std::string>& file)
{
    const std::size_t limit = line.split ? kMaxInputBytes : line.raw ? QAVLIN_MAX_TEXT_LENGTH : kMaxUtf8ForOneBlock;
    Input input = ReadInput(file, limit);
    if (input.cutShort && line.split)
        throw CliError(ExitStatus::File, "the text is larger than " + std::string(kMaxInputText) +
                                             ", more than qavlin reads");
    if (input.cutShort) throw TooLong("more than " + std::to_string(QAVLIN_MAX_TEXT_LENGTH), line.raw);

    if (!line.raw) return Converted(exchange::ToExchangeText(View(input.bytes)), View(input.bytes), Subject::Text);
    // The library takes zero-terminated texts: a zero byte would silently
    // cut the text short.
    const auto zero = std::find(input.bytes.begin(), input.bytes.end(), '\0');
    if (zero != input.bytes.end())
        throw CliError(ExitStatus::TextRejected, "the text contains a zero byte (at byte " +
                                                     std::to_string(zero - input.bytes.begin() + 1) +
                                                     "), which a text to encrypt cannot hold");
    return std::move(input.bytes);
}

std::string EncryptOne(std::string_view text, const SecureBytes& password)
{
    const SecureBytes zeroTerminated = LibraryInput(text);
    std::string armour(QAVLIN_CIPHERTEXT_SIZE(text.size()), '\0');
    const int result = TextEncryptC(armour.data(), zeroTerminated.data(), static_cast<int>(zeroTerminated.size()),
                                    password.data(), 0);
    if (result != QAVLIN_OK) throw LibraryFailure(result);
    armour.resize(std::strlen(armour.c_str()));
    return armour;
}

// The library's answer for one block of text: its text, or the result code.
int DecryptOne(const SecureBytes& block, const SecureBytes& password, SecureBytes& plain)
{
    plain.assign(QAVLIN_PLAINTEXT_SIZE, '\0');
    int length = 0;
    const int result = TextDecryptC(plain.data(), &length, block.data(), password.data(), 0);
    // The length word of TextDecrypt may be one short; the text ends at its
    // zero byte, which the library never lets into a text.
    plain.resize(result == QAVLIN_OK ? std::strlen(plain.data()) : 0);
    return result;
}

// One block decrypted, or quoted in a mail reply and decrypted without its
// quote marks.
SecureBytes DecryptBlock(std::string_view input, const exchange::Block& block, const SecureBytes& password)
{
    SecureBytes plain;
    const int result = exchange::DecryptAllowingQuote(
        input, block, [&](std::string_view text) { return DecryptOne(LibraryInput(text), password, plain); });
    if (result != QAVLIN_OK) throw LibraryFailure(result);
    return plain;
}

// "block 2 of 3: " before a message about one of several blocks.
CliError AboutBlock(const CliError& error, std::size_t index, std::size_t count)
{
    if (count == 1) return error;
    return {error.Status(), "block " + std::to_string(index + 1) + " of " + std::to_string(count) + ": " + error.what()};
}

}  // namespace

void RunEncrypt(const CommandLine& line, const std::optional<std::string>& file)
{
    const SecureBytes text = TextToEncrypt(line, file);
    if (text.size() > QAVLIN_MAX_TEXT_LENGTH && !line.split) throw TooLong(std::to_string(text.size()), line.raw);
    const std::vector<std::string_view> pieces = exchange::SplitText(View(text), QAVLIN_MAX_TEXT_LENGTH);

    std::string armours;
    {
        const SecureBytes password = ObtainPassword(line.passwordFile, line.raw, PasswordUse::New);
        if (password.size() - 1 > QAVLIN_TEXT_PASSWORD_BYTES_USED)
            Warn(line.quiet, "only the first " + std::to_string(QAVLIN_TEXT_PASSWORD_BYTES_USED) +
                                 " bytes of the password count; the rest adds no protection");
        for (const std::string_view piece : pieces) {
            // An empty line between blocks, for the eye; readers skip it.
            if (!armours.empty()) armours += "\r\n";
            armours += EncryptOne(piece, password);
        }
    }
    const std::string written = ArmourAsWritten(armours, line.raw);
    WriteOutputs({{line.outputPath, written, FileAccess::Shared}});
}

void RunDecrypt(const CommandLine& line, const std::optional<std::string>& file)
{
    const SecureBytes input = ReadArmouredInput(file);
    const std::vector<exchange::Block> blocks =
        FindNeededBlocks(View(input), exchange::BlockKind::Ciphertext, !line.all, line.quiet);
    // A header with nothing, or too little, after it is a cut-off paste;
    // said before the password is asked for.
    for (std::size_t i = 0; i < blocks.size(); ++i)
        if (blocks[i].payloadCharacters < kPayloadHeadCharacters)
            throw AboutBlock({ExitStatus::Damaged, "the ciphertext is damaged: its header is followed by " +
                                                       std::to_string(blocks[i].payloadCharacters) +
                                                       " characters, fewer than any ciphertext holds"},
                             i, blocks.size());

    SecureBytes joined;
    {
        const SecureBytes password = ObtainPassword(line.passwordFile, line.raw, PasswordUse::Existing);
        for (std::size_t i = 0; i < blocks.size(); ++i) {
            try {
                const SecureBytes plain = DecryptBlock(View(input), blocks[i], password);
                joined.insert(joined.end(), plain.begin(), plain.end());
            } catch (const CliError& error) {
                throw AboutBlock(error, i, blocks.size());
            }
        }
    }
    const SecureBytes text =
        line.raw ? joined : Converted(exchange::FromExchangeText(View(joined)), View(joined), Subject::DecryptedText);
    WriteOutputs({{line.outputPath, View(text), FileAccess::Shared}});
}

}  // namespace qavlin::cli
