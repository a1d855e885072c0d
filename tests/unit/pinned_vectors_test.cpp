// The committed known answers in tests/data/pinned_vectors.txt: whole
// ciphertexts, decryptions of damaged, re-wrapped and embedded blocks and
// shared keys recovered from fixed key streams. A change that alters every
// ciphertext alike passes every round trip; it fails here. The Windows DLL
// test replays the same file under Wine.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "qavlin32.h"
#include "record_fields.h"
#include "sentinel_buffer.h"
#include "vector_file.h"

namespace {

using qavlin_test::SentinelBuffer;

constexpr std::size_t kGuard = 256;

// The records of one kind; the file must exist and hold some, so that a
// missing or truncated file never passes.
std::vector<vectors::Record> RecordsOf(const std::string& kind)
{
    static const std::vector<vectors::Record> all = [] {
        std::ifstream in(QAVLIN_TEST_DATA_DIR "/pinned_vectors.txt", std::ios::binary);
        return vectors::ReadRecords(in);
    }();
    std::vector<vectors::Record> kept;
    for (const vectors::Record& record : all)
        if (record[0] == kind) kept.push_back(record);
    EXPECT_FALSE(kept.empty()) << "no '" << kind << "' records in pinned_vectors.txt";
    return kept;
}

// A call that succeeded wrote exactly the committed text and its zero; one
// that failed wrote nothing.
void ExpectWritten(const SentinelBuffer& out, int expected, const std::string& text)
{
    if (expected == QAVLIN_OK)
        EXPECT_TRUE(out.Holds(text)) << "differs from the committed result; written:\n" << out.Text();
    else
        EXPECT_TRUE(out.Untouched());
}

TEST(PinnedVectors, Version)
{
    for (const vectors::Record& record : RecordsOf("version")) EXPECT_EQ(GetThisVersionC(), IntAt(record, 1));
}

// encrypt <label> <text> <textSize> <password> <reserved> <result> <ciphertext>
TEST(PinnedVectors, TextEncrypt)
{
    for (const vectors::Record& record : RecordsOf("encrypt")) {
        SCOPED_TRACE(BytesAt(record, 1));
        const std::string text = BytesAt(record, 2);
        const std::string password = BytesAt(record, 4);
        const int expected = IntAt(record, 6);
        SentinelBuffer out(QAVLIN_CIPHERTEXT_SIZE(QAVLIN_MAX_TEXT_LENGTH), kGuard);
        EXPECT_EQ(TextEncryptC(out.Data(), text.c_str(), IntAt(record, 3), password.c_str(), IntAt(record, 5)),
                  expected);
        ExpectWritten(out, expected, BytesAt(record, 7));
    }
}

// decrypt <label> <input> <password> <reserved> <result> <length> <text>
TEST(PinnedVectors, TextDecrypt)
{
    for (const vectors::Record& record : RecordsOf("decrypt")) {
        SCOPED_TRACE(BytesAt(record, 1));
        const std::string input = BytesAt(record, 2);
        const std::string password = BytesAt(record, 3);
        const int expected = IntAt(record, 5);
        SentinelBuffer out(QAVLIN_PLAINTEXT_SIZE, kGuard);
        int length = qavlin_test::kSentinelInt;
        EXPECT_EQ(TextDecryptC(out.Data(), &length, input.c_str(), password.c_str(), IntAt(record, 4)), expected);
        ExpectWritten(out, expected, BytesAt(record, 7));
        EXPECT_EQ(length, expected == QAVLIN_OK ? IntAt(record, 6) : qavlin_test::kSentinelInt);
    }
}

// decrypt-key <label> <encryption-key stream> <password> <result> <shared key>
TEST(PinnedVectors, GetDecryptKey)
{
    for (const vectors::Record& record : RecordsOf("decrypt-key")) {
        SCOPED_TRACE(BytesAt(record, 1));
        const std::string stream = BytesAt(record, 2);
        const std::string password = BytesAt(record, 3);
        const int expected = IntAt(record, 4);
        SentinelBuffer out(QAVLIN_SHARED_KEY_SIZE, kGuard);
        EXPECT_EQ(GetDecryptKeyC(out.Data(), stream.c_str(), password.c_str(), 0, 0), expected);
        ExpectWritten(out, expected, BytesAt(record, 5));
    }
}

// public-key <label> <keyBits> <password> <result> and
// encrypt-key <label> <public-key stream> <result>: failures, nothing written
TEST(PinnedVectors, KeyFailures)
{
    for (const vectors::Record& record : RecordsOf("public-key")) {
        SCOPED_TRACE(BytesAt(record, 1));
        const std::string password = BytesAt(record, 3);
        SentinelBuffer out(QAVLIN_PUBLIC_KEY_STREAM_SIZE, kGuard);
        EXPECT_EQ(MakePublicKeyC(out.Data(), IntAt(record, 2), password.c_str(), 0), IntAt(record, 4));
        EXPECT_TRUE(out.Untouched());
    }
    for (const vectors::Record& record : RecordsOf("encrypt-key")) {
        SCOPED_TRACE(BytesAt(record, 1));
        const std::string stream = BytesAt(record, 2);
        SentinelBuffer enc(QAVLIN_ENCRYPTION_KEY_STREAM_SIZE, kGuard), shared(QAVLIN_SHARED_KEY_SIZE, kGuard);
        EXPECT_EQ(MakeEncryptKeyC(enc.Data(), shared.Data(), 0, stream.c_str(), 0), IntAt(record, 3));
        EXPECT_TRUE(enc.Untouched() && shared.Untouched());
    }
}

// round-trip <label> <keyBits> <password> <public-key stream>: a committed
// public key still agrees on a shared key with its password.
TEST(PinnedVectors, KeyAgreementOnCommittedPublicKeys)
{
    for (const vectors::Record& record : RecordsOf("round-trip")) {
        SCOPED_TRACE(BytesAt(record, 1));
        const std::string password = BytesAt(record, 3);
        const std::string publicStream = BytesAt(record, 4);
        SentinelBuffer enc(QAVLIN_ENCRYPTION_KEY_STREAM_SIZE, kGuard), sent(QAVLIN_SHARED_KEY_SIZE, kGuard),
            recovered(QAVLIN_SHARED_KEY_SIZE, kGuard);
        ASSERT_EQ(MakeEncryptKeyC(enc.Data(), sent.Data(), 0, publicStream.c_str(), 0), QAVLIN_OK);
        ASSERT_EQ(GetDecryptKeyC(recovered.Data(), enc.Text().c_str(), password.c_str(), 0, 0), QAVLIN_OK);
        EXPECT_EQ(recovered.Text(), sent.Text());
    }
}

}  // namespace
