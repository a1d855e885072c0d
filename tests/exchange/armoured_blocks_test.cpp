/*
 * Tests exchange::FindBlocks, which finds the armoured blocks of one kind in arbitrary text,
 * against the library itself: each found block is cut out by its offsets and decrypted with the
 * library helpers, and header matching is checked on headers broken across lines, cut short, in
 * lower case or with other bytes inside.
 */
#include "armoured_blocks.h"

#include <gtest/gtest.h>
#include <string>

#include "library_blocks.h"

namespace exchange = qavlin::exchange;

namespace {

using exchange::BlockKind;

// The library writes a NUL-terminated stream into a zeroed buffer of the stream size, which is cut
// at the first NUL; on failure "no key" holds no key block, so the key count assertion fails.
std::string PublicKey()
{
    std::string stream(QAVLIN_PUBLIC_KEY_STREAM_SIZE, '\0');
    if (MakePublicKeyC(stream.data(), 64, "key password", 0) != QAVLIN_OK) return "no key";
    stream.resize(stream.find('\0'));
    return stream;
}

// Every block of a kind is found, in order, and the text from one block's
// start to the next one's is what the library decrypts as that block.
TEST(ArmouredBlocksTest, FindsEveryBlockAndEachDecryptsAlone)
{
    const std::string first = Encrypted("first", "pw");
    const std::string second = Encrypted("second", "pw");
    const std::string key = PublicKey();
    const std::string text = "Hello,\n\n" + first + "\nand\n" + key + "then\n" + second + "-- \nsignature\n";

    const auto blocks = exchange::FindBlocks(text, BlockKind::Ciphertext);
    ASSERT_EQ(blocks.size(), 2u);
    EXPECT_EQ(blocks[0].begin, text.find(first));
    EXPECT_EQ(blocks[0].end, text.find(key));  // the key stream ends the first block
    EXPECT_EQ(blocks[1].begin, text.find(second));
    // The last block runs to the end of the text, including the signature after it, and still
    // decrypts.
    EXPECT_EQ(blocks[1].end, text.size());
    const char* expected[] = {"first", "second"};
    for (std::size_t i = 0; i < blocks.size(); ++i) {
        const Decryption decryption =
            Decrypted(std::string_view(text).substr(blocks[i].begin, blocks[i].end - blocks[i].begin), "pw");
        EXPECT_EQ(decryption.result, QAVLIN_OK);
        EXPECT_EQ(decryption.text, expected[i]);
    }

    const auto keys = exchange::FindBlocks(text, BlockKind::PublicKey);
    ASSERT_EQ(keys.size(), 1u);
    EXPECT_EQ(keys[0].begin, text.find(key));
    EXPECT_TRUE(exchange::FindBlocks(text, BlockKind::EncryptionKey).empty());
}

// Worked counts, reading only characters 33 to 125: in "AB C" the space is skipped, giving 3; in
// "~!" '~' is 126 and skipped, giving 1; the CR LF and spaces inside the broken header are skipped
// too, so it still matches.
struct HeaderCase {
    const char* name;
    std::string text;
    std::size_t blocks;
    std::size_t payloadCharacters;  // of the first block
};

void PrintTo(const HeaderCase& c, std::ostream* os) { *os << c.name; }

// The search reads the characters 33..125 only, as the library does.
const HeaderCase kHeaderCases[] = {
    {"BrokenAcrossLines", "x /*TEXT-ENCRYPTION-\r\n  SYSTEM-MERUNA-1.91*/\nAB C", 1, 3},
    {"HeaderAlone", "/*TEXT-ENCRYPTION-SYSTEM-MERUNA-1.91*/\n", 1, 0},
    {"TwoHeadersBackToBack", "/*TEXT-ENCRYPTION-SYSTEM-MERUNA-1.91*//*TEXT-ENCRYPTION-SYSTEM-MERUNA-1.91*/", 2, 0},
    {"LowerCase", "/*text-encryption-system-meruna-1.91*/", 0, 0},
    {"CutShort", "/*TEXT-ENCRYPTION-SYSTEM-MERUNA-1.9", 0, 0},
    {"NonAsciiInside", "/*TEXT-ENCRYPTION-\x82\xA0SYSTEM-MERUNA-1.91*/~!", 1, 1},
};

class BlockHeaderTest : public testing::TestWithParam<HeaderCase> {};

TEST_P(BlockHeaderTest, IsFoundAsTheLibraryFindsIt)
{
    const auto blocks = exchange::FindBlocks(GetParam().text, BlockKind::Ciphertext);
    // A lower-case or cut-short header yields no block; the check below touches blocks[0] only
    // when a block was found.
    ASSERT_EQ(blocks.size(), GetParam().blocks);
    if (!blocks.empty()) {
        EXPECT_EQ(blocks[0].payloadCharacters, GetParam().payloadCharacters);
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, BlockHeaderTest, testing::ValuesIn(kHeaderCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
