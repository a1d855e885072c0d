#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

namespace qavlin::exchange {

// The kinds of armoured block the library writes and reads.
enum class BlockKind { Ciphertext, PublicKey, EncryptionKey };

// One armoured block in a larger text. Like the library's reader, the
// search looks only at the characters 33..125, so a header broken by line
// breaks or spaces is still found.
struct Block {
    BlockKind kind;
    std::size_t begin;              // byte offset of the header's first character
    std::size_t headerEnd;          // just after the header's last character
    std::size_t end;                // where the next block of any kind begins, or the text ends
    std::size_t payloadCharacters;  // characters 33..125 between headerEnd and end
};

// Every block of the kind, in the order of the text. Handing the library
// text[begin, end) decrypts or reads exactly that block.
std::vector<Block> FindBlocks(std::string_view text, BlockKind kind);

// The part of text that holds the block.
inline std::string_view BlockText(std::string_view text, const Block& block)
{
    return text.substr(block.begin, block.end - block.begin);
}

}  // namespace qavlin::exchange
