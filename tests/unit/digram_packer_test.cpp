/*
 * Tests CDigramPacker through a subclass that exposes its packed string, count and dictionary.
 * Pack is given the text's size with its terminating zero, so the last character pairs with zero.
 * The tests check known outputs, dictionary order, the frequency bound for taking a pair and the
 * 74-entry limit. They also check the size limits, and that Unpack restores the text and refuses
 * malformed streams while leaving nothing behind.
 */
#include "textcipher/digram_packer.h"

#include <gtest/gtest.h>

#include <string>

#include "malformed_packed_streams.h"

namespace {

// The subclass reaches the packer's protected members; Entry does no bounds check, so callers stay
// below DictCount.
class Packer : public CDigramPacker {
public:
    std::string Packed() const { return m_strPacked.CStr(); }
    std::uint32_t Count() const { return m_nCount; }
    std::uint32_t DictCount() const { return m_nDictCount; }
    std::uint32_t Entry(int k) const { return m_dict[k]; }

    std::string PackText(const std::string& text)
    {
        // The size counts the terminating zero, so the empty text is packed with size 1.
        EXPECT_EQ(Pack(text.c_str(), static_cast<std::uint32_t>(text.size() + 1)), 0);
        return Packed();
    }
};

std::string Pair(char a, char b) { return {a, b}; }

TEST(DigramPacker, PacksKnownTexts)
{
    const struct { std::string text, packed; } cases[] = {
        // ab, bc and c + terminator as entries; codes for ab and for c + zero.
        {"abc", "$?Q*F$+M'+13"},
        {"", "!"},
    };
    for (const auto& c : cases) {
        Packer p;
        EXPECT_EQ(p.PackText(c.text), c.packed) << c.text;
    }
}

TEST(DigramPacker, DictionaryStandsInAscendingOrderOfPairValue)
{
    Packer p;
    const std::string packed = p.PackText("abab");
    ASSERT_EQ(p.DictCount(), 3u);
    // Each entry is the pair value first * 256 + second; for "ab" that is 97 * 256 + 98 = 24930.
    EXPECT_EQ(p.Entry(0), 'a' * 256u + 'b');
    EXPECT_EQ(p.Entry(1), 'b' * 256u + 0);  // b with the terminator, never used
    EXPECT_EQ(p.Entry(2), 'b' * 256u + 'a');
    EXPECT_EQ(packed.substr(packed.size() - 2), "11");
}

TEST(DigramPacker, PairsOccurringOnceAreNotTakenAboveTheBound)
{
    // At L = 600 the bound is 1.05: xy and y+zero occur once and stay out.
    Packer p;
    p.PackText(std::string(300, 'x') + std::string(300, 'y'));
    ASSERT_EQ(p.DictCount(), 2u);
    // 'x' * 257 equals 'x' * 256 + 'x', the pair "xx", which is 120 * 257 = 30840.
    EXPECT_EQ(p.Entry(0), 'x' * 257u);
    EXPECT_EQ(p.Entry(1), 'y' * 257u);
}

TEST(DigramPacker, BoundAtFourThousandPositionsIsSevenOccurrences)
{
    // L = 4000 gives a bound of exactly 7.0: 8 occurrences qualify, 7 do not.
    std::string text;
    for (int i = 0; i < 8; ++i) text += "AB";
    for (int i = 0; i < 7; ++i) text += "CD";
    // The filler uses only bytes 0x80 and above, so it never forms the pairs AB or CD.
    for (int i = 0; text.size() < 4000; ++i) text += static_cast<char>(0x80 + (i * 37) % 97);
    text.resize(4000);
    Packer p;
    p.PackText(text);
    bool hasAB = false, hasCD = false;
    for (std::uint32_t k = 0; k < p.DictCount(); ++k) {
        hasAB |= p.Entry(k) == 'A' * 256u + 'B';
        hasCD |= p.Entry(k) == 'C' * 256u + 'D';
    }
    EXPECT_TRUE(hasAB);
    EXPECT_FALSE(hasCD);
}

TEST(DigramPacker, DictionaryStopsAtSeventyFourEntries)
{
    // 100 distinct pairs, each frequent: only the 74 smallest are taken.
    std::string text;
    for (int rep = 0; rep < 3; ++rep)
        for (int i = 0; i < 100; ++i) text += Pair(static_cast<char>(0x41 + i / 10), static_cast<char>(0x30 + i % 10));
    Packer p;
    const std::string packed = p.PackText(text);
    EXPECT_EQ(p.DictCount(), 74u);
    EXPECT_EQ(packed[0], 'k');
    // Every packed character must lie between '!' (33) and 'z' (122).
    for (char c : packed) EXPECT_TRUE(c >= 33 && c <= 122) << int(c);
}

TEST(DigramPacker, RefusesTextSizeZeroAndAbove7168)
{
    const std::string text(7200, 'a');
    Packer p;
    // Sizes zero and 7169 are refused with 601; 7168 is the largest accepted, and the 7200-byte
    // text covers it.
    EXPECT_EQ(p.Pack(text.c_str(), 0), 601);
    EXPECT_EQ(p.Pack(text.c_str(), 7169), 601);
    EXPECT_EQ(p.Pack(text.c_str(), 7168), 0);
}

TEST(DigramPacker, UnpackRestoresTextAndCountsTheTerminator)
{
    // The count is the number of unpacked bytes, including the terminator only when a code carried
    // it.
    const struct { std::string text; std::uint32_t count; } cases[] = {
        {"abc", 4},   // the last code carries c and the terminating zero
        {"abab", 4},  // two codes, the terminator is never packed
        {"", 0},
        {std::string(300, 'x') + std::string(300, 'y'), 600},
    };
    for (const auto& c : cases) {
        Packer packer;
        const std::string packed = packer.PackText(c.text);
        Packer unpacker;
        ASSERT_EQ(unpacker.Unpack(CByteString(packed.c_str())), 0) << c.text;
        EXPECT_EQ(unpacker.Packed(), c.text);
        EXPECT_EQ(unpacker.Count(), c.count) << c.text;
    }
}

TEST(DigramPacker, UnpackRefusesMalformedStreams)
{
    for (const auto& c : qavlin_test::MalformedPackedStreams()) {
        Packer p;
        // A refused stream must leave the packed string empty and the dictionary count at zero.
        EXPECT_EQ(p.Unpack(CByteString(c.stream.c_str())), 601) << c.why;
        EXPECT_EQ(p.Packed(), "") << c.why;
        EXPECT_EQ(p.DictCount(), 0u) << c.why;
    }
}

TEST(DigramPacker, UnpackAcceptsTheLongestStream)
{
    // 14335 characters: no dictionary, then 7167 literals of 'A' (0x41).
    std::string stream = "!";
    // One "!" plus 7167 two-character literals gives 1 + 2 * 7167 = 14335 characters.
    for (int i = 0; i < 7167; ++i) stream += "%\"";
    Packer p;
    ASSERT_EQ(p.Unpack(CByteString(stream.c_str())), 0);
    EXPECT_EQ(p.Packed(), std::string(7167, 'A'));
}

}  // namespace
