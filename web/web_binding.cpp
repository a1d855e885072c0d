// The page's calls into the library and the exchange rules. The script
// makes one call per module instance: each call leaves its outcome here,
// the script copies it out and then zeroes the instance's whole memory.
#include <emscripten/emscripten.h>

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "armoured_blocks.h"
#include "character_display.h"
#include "code_page_932.h"
#include "exchange_text.h"
#include "mail_quote.h"
#include "qavlin32.h"
#include "text_file_reading.h"
#include "wizard_limits.h"

namespace exchange = qavlin::exchange;

namespace {

using exchange::Conversion;
using exchange::SecureBytes;

// The page's own checks; the library's result codes are positive.
enum CheckCode : int {
    kOk = 0,
    kTextTooLong = -1,
    kUnencodable = -2,
    kPasswordTooLong = -3,
    kPasswordMismatch = -4,
    kPasswordEmpty = -5,
};

// What the script reads after a call: the text for a field (UTF-8, LF line
// breaks) or the description of a refused character, the bytes to save
// (code page 932, CR LF), the refused character's place, and how many
// blocks follow the one decrypted.
struct Outcome {
    SecureBytes text;
    SecureBytes file;
    std::size_t line = 0;
    std::size_t column = 0;
    std::size_t moreBlocks = 0;
};
Outcome g_outcome;

int Refuse(const exchange::ConversionError& error)
{
    g_outcome.line = error.position.line;
    g_outcome.column = error.position.column;
    const std::string description = exchange::DescribeCharacter(error.codePoint);
    g_outcome.text = exchange::ToSecureBytes(description);
    return kUnencodable;
}

// The checks of the encryption pages, in the wizard's order; the first
// failing rule decides.
int CheckText(const Conversion& text)
{
    if (text.error) return Refuse(*text.error);
    return text.bytes.size() > exchange::kWizardMaxTextBytes ? kTextTooLong : kOk;
}

int CheckPasswords(const Conversion& password, const Conversion& again)
{
    if (password.error) return Refuse(*password.error);
    if (again.error) return Refuse(*again.error);
    if (password.bytes.size() > exchange::kWizardMaxPasswordBytes || again.bytes.size() > exchange::kWizardMaxPasswordBytes)
        return kPasswordTooLong;
    if (password.bytes != again.bytes) return kPasswordMismatch;
    return password.bytes.empty() ? kPasswordEmpty : kOk;
}

// The library hands back code page 932 with CR LF: kept as it is for
// saving, shown with LF line breaks.
void KeepResult(std::string_view cp932)
{
    g_outcome.file = exchange::ToSecureBytes(cp932);
    g_outcome.text = exchange::ShowCp932Text(cp932);
}

int DecryptBlock(std::string_view armoured, const SecureBytes& password)
{
    SecureBytes plain(QAVLIN_PLAINTEXT_SIZE);
    SecureBytes input = exchange::ToSecureBytes(armoured);
    input.push_back('\0');
    int length = 0;
    const int code = TextDecryptC(plain.data(), &length, input.data(), password.data(), 0);
    if (code == QAVLIN_OK) KeepResult(plain.data());
    return code;
}

}  // namespace

extern "C" {

EMSCRIPTEN_KEEPALIVE int LumericCheckText(const char* boxText)
{
    return CheckText(exchange::ToExchangeText(boxText));
}

EMSCRIPTEN_KEEPALIVE int LumericCheckPassword(const char* password, const char* again)
{
    return CheckPasswords(exchange::ToExchangePassword(password), exchange::ToExchangePassword(again));
}

EMSCRIPTEN_KEEPALIVE int LumericEncrypt(const char* boxText, const char* password)
{
    const Conversion text = exchange::ToExchangeText(boxText);
    const Conversion key = exchange::ToExchangePassword(password);
    if (const int check = CheckText(text); check != kOk) return check;
    if (const int check = CheckPasswords(key, key); check != kOk) return check;

    SecureBytes plain(text.bytes);
    plain.push_back('\0');
    SecureBytes zeroTerminatedKey(key.bytes);
    zeroTerminatedKey.push_back('\0');
    std::vector<char> cipher(QAVLIN_CIPHERTEXT_SIZE(text.bytes.size()));
    const int code = TextEncryptC(cipher.data(), plain.data(), static_cast<int>(plain.size()),
                                  zeroTerminatedKey.data(), 0);
    if (code == QAVLIN_OK) KeepResult(cipher.data());
    return code;
}

// The whole box is the input, whatever surrounds the block; the first block
// is decrypted. A block quoted in a mail reply that fails as given is tried
// once more without its quote marks.
EMSCRIPTEN_KEEPALIVE int LumericDecrypt(const char* boxText, const char* password)
{
    const Conversion key = exchange::ToExchangePassword(password);
    if (key.error) return Refuse(*key.error);
    SecureBytes zeroTerminatedKey(key.bytes);
    zeroTerminatedKey.push_back('\0');

    const std::string_view text(boxText);
    const std::vector<exchange::Block> blocks = exchange::FindBlocks(text, exchange::BlockKind::Ciphertext);
    if (blocks.empty()) return QAVLIN_ERR_NO_CIPHERTEXT;
    g_outcome.moreBlocks = blocks.size() - 1;
    return exchange::DecryptAllowingQuote(text, blocks.front(), [&](std::string_view block) {
        return DecryptBlock(block, zeroTerminatedKey);
    });
}

// An opened file, read as the wizard reads it.
EMSCRIPTEN_KEEPALIVE int LumericReadTextFile(const unsigned char* bytes, int size)
{
    g_outcome.text = exchange::DecodeTextFile(
        std::string_view(reinterpret_cast<const char*>(bytes), static_cast<std::size_t>(size)));
    return kOk;
}

EMSCRIPTEN_KEEPALIVE const char* LumericOutcomeText() { return g_outcome.text.data(); }
EMSCRIPTEN_KEEPALIVE int LumericOutcomeTextSize() { return static_cast<int>(g_outcome.text.size()); }
EMSCRIPTEN_KEEPALIVE const char* LumericOutcomeFile() { return g_outcome.file.data(); }
EMSCRIPTEN_KEEPALIVE int LumericOutcomeFileSize() { return static_cast<int>(g_outcome.file.size()); }
EMSCRIPTEN_KEEPALIVE int LumericOutcomeLine() { return static_cast<int>(g_outcome.line); }
EMSCRIPTEN_KEEPALIVE int LumericOutcomeColumn() { return static_cast<int>(g_outcome.column); }
EMSCRIPTEN_KEEPALIVE int LumericOutcomeMoreBlocks() { return static_cast<int>(g_outcome.moreBlocks); }

}  // extern "C"
