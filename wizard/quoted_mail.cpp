/*
 * Finds the ciphertext blocks in the text, takes the first one and strips its quote prefix. If
 * there is no block, or the block cannot be unquoted, the result is empty.
 */
#include "quoted_mail.h"

#include "armoured_blocks.h"
#include "mail_quote.h"

std::optional<QByteArray> UnquotedCipherText(const QByteArray& cipherText)
{
    const std::string_view text(cipherText.constData(), size_t(cipherText.size()));
    const std::vector<exchange::Block> blocks =
        exchange::FindBlocks(text, exchange::BlockKind::Ciphertext);
    if (blocks.empty())
        return std::nullopt;
    const std::optional<exchange::SecureBytes> unquoted = exchange::Unquoted(text, blocks.front());
    if (!unquoted)
        return std::nullopt;
    return QByteArray(unquoted->data(), qsizetype(unquoted->size()));
}
