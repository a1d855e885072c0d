/*
 * Checks the table of moduli against GMP and the stream writers. Each row of kRows gives a key
 * size, the bit width of its modulus p, the offset of p from 2^size, and the expected byte lengths
 * of the streams and shared-key text built from that row. The tests confirm that p and (p - 1) / 2
 * are probable primes for every row, measure streams written from the largest values a row can
 * produce, and pin how TableKeyBits rounds a request up to a table size.
 */
#include "pubkey/moduli_table.h"

#include <gtest/gtest.h>

#include "key_test_support.h"
#include "pubkey/shared_key_text.h"
#include "pubkey/stream_number.h"

using qavlin_test::FromMpz;
using qavlin_test::Pow2;

namespace {

// bits is the binary length of p, so 64 gives 65 because p exceeds 2^64. The three counts are the
// byte lengths expected in GreatestLengthsOfStreamsAndSharedKey.
struct Row {
    int size, bits;
    const char* difference;  // p - 2^size, or nullptr where the text is the reference
    int publicContent, encryptionContent, sharedKey;
};

const Row kRows[] = {
    {64, 65, "3103", 61, 65, 10},
    {96, 97, "799385863221934983395203", 86, 90, 15},
    {128, 129, "12451", 109, 113, 20},
    {192, 193, "15943", 157, 161, 30},
    {256, 257, "230191", 205, 209, 40},
    {384, 388, nullptr, 300, 304, 60},
    {512, 513, "1382611", 395, 399, 79},
    {768, 769, "216127", 585, 589, 118},
    {1024, 1025, "10551403", 776, 780, 157},
};

TEST(ModuliTable, EveryEntryIsASafePrimeOfItsRowsWidth)
{
    // The size check ties kRows to the table, so a row present in only one of them fails before
    // the loop runs.
    ASSERT_EQ(std::size(kRows), static_cast<std::size_t>(qavlin::kModulusCount));
    for (const Row& row : kRows) {
        SCOPED_TRACE(row.size);
        const char* text = qavlin::ModulusDecimal(row.size);
        ASSERT_NE(text, nullptr);
        const mpz_class p(text);
        EXPECT_EQ(mpz_sizeinbase(p.get_mpz_t(), 2), static_cast<std::size_t>(row.bits));
        if (row.difference) {
            EXPECT_EQ(p - Pow2(row.size), mpz_class(row.difference));
        }
        // p is a safe prime only if q is also prime; mpz_probab_prime_p returns 0 only for a
        // composite.
        const mpz_class q = (p - 1) / 2;
        EXPECT_NE(mpz_probab_prime_p(p.get_mpz_t(), 30), 0);
        EXPECT_NE(mpz_probab_prime_p(q.get_mpz_t(), 30), 0);
    }
}

TEST(ModuliTable, GreatestLengthsOfStreamsAndSharedKey)
{
    // The longest numbers of a row: a generator of d = size * 5/17 nines, a
    // public or sender's value of p - 1, and p itself.
    for (const Row& row : kRows) {
        SCOPED_TRACE(row.size);
        const mpz_class p(qavlin::ModulusDecimal(row.size));
        // Integer division: for size 64, 64 * 5 / 17 is 18, so g is eighteen nines.
        const CLargeInt g(std::string(static_cast<std::size_t>(row.size * 5 / 17), '9').c_str());
        const CLargeInt top = FromMpz(p - 1);
        const CLargeInt modulus = FromMpz(p);

        CByteString publicContent;
        qavlin::WriteStreamNumber(publicContent, g);
        qavlin::WriteStreamNumber(publicContent, top);
        qavlin::WriteStreamNumber(publicContent, modulus);
        EXPECT_EQ(publicContent.Length(), static_cast<std::size_t>(row.publicContent));

        CByteString encryptionContent;
        qavlin::WriteStreamNumber(encryptionContent, g);
        qavlin::WriteStreamNumber(encryptionContent, top);
        // The encryption content holds a fourth, default-constructed number between top and the
        // modulus.
        qavlin::WriteStreamNumber(encryptionContent, CLargeInt());
        qavlin::WriteStreamNumber(encryptionContent, modulus);
        EXPECT_EQ(encryptionContent.Length(), static_cast<std::size_t>(row.encryptionContent));

        EXPECT_EQ(qavlin::ToSharedKeyText(top).Length(), static_cast<std::size_t>(row.sharedKey));
    }
}

TEST(ModuliTable, RequestsSelectTheSmallestSizeNotBelowThem)
{
    const struct { int requested, selected; } cases[] = {
        {INT32_MIN, 64}, {-5, 64}, {0, 64}, {64, 64}, {65, 96}, {96, 96}, {97, 128}, {100, 128},
        {129, 192}, {193, 256}, {257, 384}, {385, 512}, {513, 768}, {600, 768}, {769, 1024},
        {1024, 1024}, {1025, 1025}, {INT32_MAX, INT32_MAX},
    };
    // Requests at or below 64, down to INT32_MIN, select 64, and sizes above 1024 come back
    // unchanged. ModulusDecimal gives nullptr for such sizes and for 100, which is not a table
    // size.
    for (const auto& c : cases) EXPECT_EQ(qavlin::TableKeyBits(c.requested), c.selected) << c.requested;
    EXPECT_EQ(qavlin::ModulusDecimal(1025), nullptr);
    EXPECT_EQ(qavlin::ModulusDecimal(100), nullptr);
}

}  // namespace
