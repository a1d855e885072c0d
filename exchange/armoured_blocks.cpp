#include "armoured_blocks.h"

#include <array>
#include <string>

#include "textcipher/armor_headers.h"

namespace qavlin::exchange {

namespace {

bool IsReadable(char c) { return c >= 33 && c <= 125; }

struct Header {
    BlockKind kind;
    std::string readerForm;  // the header with its line breaks left out
};

const std::array<Header, 3>& Headers()
{
    static const std::array<Header, 3> headers{
        Header{BlockKind::Ciphertext, qavlin::kTextEncryptionLine},
        Header{BlockKind::PublicKey, std::string(qavlin::kKeySystemLine) + qavlin::kPublicKeyLine},
        Header{BlockKind::EncryptionKey, std::string(qavlin::kKeySystemLine) + qavlin::kEncryptionKeyLine},
    };
    return headers;
}

// Where the header ends when text holds it from offset on, with any
// characters outside 33..125 in between; 0 otherwise.
std::size_t MatchAt(std::string_view text, std::size_t offset, std::string_view header)
{
    std::size_t i = offset;
    for (const char wanted : header) {
        while (i < text.size() && !IsReadable(text[i])) ++i;
        if (i == text.size() || text[i] != wanted) return 0;
        ++i;
    }
    return i;
}

}  // namespace

std::vector<Block> FindBlocks(std::string_view text, BlockKind kind)
{
    // Every block of every kind first: a block ends where the next one of
    // any kind begins.
    std::vector<Block> all;
    for (std::size_t i = 0; i < text.size();) {
        std::size_t headerEnd = 0;
        for (const Header& header : Headers()) {
            if (text[i] != header.readerForm.front()) continue;
            headerEnd = MatchAt(text, i, header.readerForm);
            if (headerEnd != 0) {
                all.push_back({header.kind, i, headerEnd, text.size(), 0});
                break;
            }
        }
        i = headerEnd != 0 ? headerEnd : i + 1;
    }

    std::vector<Block> found;
    for (std::size_t b = 0; b < all.size(); ++b) {
        Block block = all[b];
        if (block.kind != kind) continue;
        if (b + 1 < all.size()) block.end = all[b + 1].begin;
        for (std::size_t i = block.headerEnd; i < block.end; ++i) block.payloadCharacters += IsReadable(text[i]);
        found.push_back(block);
    }
    return found;
}

}  // namespace qavlin::exchange
