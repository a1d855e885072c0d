/*
 * Helpers that the commands call around the library's armoured blocks. The input is read whole,
 * with a size limit, and the blocks of one kind are found in it. Each block's text is made
 * zero-terminated before it goes to the library, and a block is turned back into the form that is
 * written out. WordsFor supplies, for each kind, the not-found result and the wording that
 * FindNeededBlocks uses in its failure and its warning.
 */
#include "armour_io.h"

#include <algorithm>

#include "errors.h"
#include "file_io.h"
#include "line_breaks.h"
#include "qavlin32.h"

namespace qavlin::cli {

using exchange::SecureBytes;

namespace {

// The wording for one block kind, used only when a kind has more than one block: one and more are
// the singular and plural nouns of the warning, and advice ends it.
struct KindWords {
    int notFound;  // the library's result for an input without such a block
    const char* one;
    const char* more;
    const char* advice;
};

KindWords WordsFor(exchange::BlockKind kind)
{
    switch (kind) {
    case exchange::BlockKind::PublicKey:
        return {QAVLIN_ERR_NO_PUBLIC_KEY, "public-key stream follows", "public-key streams follow",
                "the first is used"};
    case exchange::BlockKind::EncryptionKey:
        return {QAVLIN_ERR_NO_ENCRYPTION_KEY, "encryption-key stream follows", "encryption-key streams follow",
                "the first is used"};
    case exchange::BlockKind::Ciphertext: break;
    }
    // Ciphertext breaks out of the switch so that every path reaches a return; a value outside the
    // three kinds also gets the ciphertext wording.
    return {QAVLIN_ERR_NO_CIPHERTEXT, "block follows", "blocks follow", "--all decrypts every block"};
}

}  // namespace

SecureBytes ReadArmouredInput(const std::optional<std::string>& path)
{
    Input input = ReadInput(path, kMaxInputBytes);
    if (input.cutShort)
        throw CliError(ExitStatus::File, (IsStandardStream(path) ? std::string("standard input") : "'" + *path + "'") +
                                             " is larger than " + kMaxInputText + ", more than qavlin reads");
    return std::move(input.bytes);
}

std::vector<exchange::Block> FindNeededBlocks(std::string_view input, exchange::BlockKind kind, bool firstOnly,
                                              bool quiet)
{
    std::vector<exchange::Block> blocks = exchange::FindBlocks(input, kind);
    const KindWords words = WordsFor(kind);
    if (blocks.empty()) throw LibraryFailure(words.notFound);
    if (firstOnly && blocks.size() > 1) {
        const std::size_t more = blocks.size() - 1;
        // With three blocks, more is 2 and the warning reads "2 more blocks follow; --all decrypts
        // every block".
        Warn(quiet, std::to_string(more) + " more " + (more == 1 ? words.one : words.more) + "; " + words.advice);
        blocks.resize(1);
    }
    return blocks;
}

SecureBytes LibraryInput(std::string_view text)
{
    SecureBytes input(text.begin(), text.end());
    // Zeros are removed before the terminator is appended, so the result holds exactly one zero
    // byte, at its end.
    input.erase(std::remove(input.begin(), input.end(), '\0'), input.end());
    input.push_back('\0');
    return input;
}

std::string ArmourAsWritten(std::string_view armour, bool raw)
{
    if (raw) return std::string(armour);
    const SecureBytes lf = exchange::CrLfToLf(armour);
    return {lf.begin(), lf.end()};
}

}  // namespace qavlin::cli
