/*
 * Exercises the exported key functions in their C and B forms, with a scripted clock and random
 * source so that repeated runs make the same keys. Each helper calls one export into sentinel
 * buffers and returns the code, the texts and whether the buffers stayed untouched. A public key
 * feeds EncryptKey, whose stream and the password feed DecryptKey, which must recover the same
 * shared key. Further tests cover the armoured layout, streams mangled in transit, refusals that
 * write nothing, hand-made streams at the edges of range, and whether the buffer-size constants
 * match the longest results.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "key_test_support.h"
#include "pubkey/moduli_table.h"
#include "qavlin32.h"
#include "sentinel_buffer.h"
#include "textcipher/key_stream_writer.h"

using qavlin_test::FromMpz;
using qavlin_test::Pow2;
using qavlin_test::ScriptedClock;
using qavlin_test::ScriptedRandom;
using qavlin_test::SharedKeyText;
using qavlin_test::StreamNumber;
using qavlin_test::StreamNumbers;

namespace {

const std::string kPublicHeader = "/KAVO-PUBLICKEY-SYSTEM-2000-VERSION1.90/\r\n=PUBLIC-KEY-STREAM=\r\n";
const std::string kEncryptionHeader = "/KAVO-PUBLICKEY-SYSTEM-2000-VERSION1.90/\r\n=ENCRYPTION-KEY-STREAM=\r\n";

using Buffer = qavlin_test::SentinelBuffer;

// Outcome of one export: the code, the stream and shared-key texts (empty unless the code is 0),
// and whether every buffer kept its sentinels.
struct Made {
    int result;
    std::string stream, sharedKey;
    bool untouched;
};

Made PublicKey(int keyBits, const std::string& password, bool stdcall = false)
{
    Buffer out(QAVLIN_PUBLIC_KEY_STREAM_SIZE);
    // The C form gets -1 in the last argument; the first test shows this value does not change the
    // result.
    const int r = stdcall ? MakePublicKeyB(out.Data(), keyBits, password.c_str(), 0)
                          : MakePublicKeyC(out.Data(), keyBits, password.c_str(), -1);
    return {r, r == 0 ? out.Text() : "", "", out.Untouched()};
}

Made EncryptKey(const std::string& publicKey, bool stdcall = false)
{
    Buffer out(QAVLIN_ENCRYPTION_KEY_STREAM_SIZE), key(QAVLIN_SHARED_KEY_SIZE);
    const int r = stdcall ? MakeEncryptKeyB(out.Data(), key.Data(), 0, publicKey.c_str(), 0)
                          : MakeEncryptKeyC(out.Data(), key.Data(), 9, publicKey.c_str(), -9);
    return {r, r == 0 ? out.Text() : "", r == 0 ? key.Text() : "", out.Untouched() && key.Untouched()};
}

Made DecryptKey(const std::string& encryptionKey, const std::string& password, bool stdcall = false)
{
    Buffer key(QAVLIN_SHARED_KEY_SIZE);
    // The C form gets 3 and 4 in the two trailing arguments, against 0 and 0 for the B form.
    const int r = stdcall ? GetDecryptKeyB(key.Data(), encryptionKey.c_str(), password.c_str(), 0, 0)
                          : GetDecryptKeyC(key.Data(), encryptionKey.c_str(), password.c_str(), 3, 4);
    return {r, "", r == 0 ? key.Text() : "", key.Untouched()};
}

std::string Numbers(const std::vector<mpz_class>& values)
{
    std::string content;
    for (const mpz_class& v : values) content += StreamNumber(v);
    return content;
}

// The 64-bit modulus 2^64 + 3103, used as p in hand-made streams.
const mpz_class kP64("18446744073709554719");

// Surrounds the stream with text and inserts spaces and line breaks
// everywhere and a lowercase "ff" here and there in the body: none of them
// reaches the number reader.
std::string Mangled(const std::string& stream)
{
    // The body starts just after "-STREAM=", 8 characters; "ff" is inserted only past it, so the
    // headers stay intact.
    const std::size_t body = stream.find("-STREAM=") + 8;
    std::string out = "Subject: my key\r\n\r\n";
    for (std::size_t i = 0; i < stream.size(); ++i) {
        out += stream[i];
        if (i % 7 == 3) out += " ";
        if (i % 11 == 5) out += "\n";
        // Spaces, newlines and "ff" land at fixed residues: i = 3 gets a space, i = 5 a newline,
        // and i = 9 "ff" once past the body.
        if (i > body && i % 13 == 9) out += "ff";
    }
    return out + "\r\nregards\r\n";
}

TEST(KeyExports, BothConventionsAndAnyReservedValueGiveTheSameResults)
{
    // A fixed clock value, plus the held random source, make both calls generate the same key
    // pair, so their streams can be compared.
    ScriptedClock clock({1700001000});
    const auto random = ScriptedRandom::Held();
    const Made c = PublicKey(256, "pair");
    const Made b = PublicKey(256, "pair", true);
    ASSERT_EQ(c.result, 0);
    EXPECT_EQ(b.result, 0);
    EXPECT_EQ(b.stream, c.stream);

    const Made ec = EncryptKey(c.stream);
    const Made eb = EncryptKey(c.stream, true);
    ASSERT_EQ(ec.result, 0);
    EXPECT_EQ(eb.stream, ec.stream);
    EXPECT_EQ(eb.sharedKey, ec.sharedKey);

    const Made dc = DecryptKey(ec.stream, "pair");
    const Made db = DecryptKey(ec.stream, "pair", true);
    EXPECT_EQ(dc.result, 0);
    EXPECT_EQ(db.result, 0);
    EXPECT_EQ(dc.sharedKey, ec.sharedKey);
    EXPECT_EQ(db.sharedKey, ec.sharedKey);
}

TEST(KeyExports, StreamsAreArmouredAsPairs)
{
    ScriptedClock clock({1700001000});
    const Made pub = PublicKey(64, "layout");
    ASSERT_EQ(pub.result, 0);
    EXPECT_EQ(pub.stream.rfind(kPublicHeader, 0), 0u);
    EXPECT_NE(pub.stream.find("\r\n-END-OF-KEY-STREAM-\r\n"), std::string::npos);
    // The 64-bit modulus closes the content.
    std::string content;
    // Removes the ':' separators and line breaks added by armouring, leaving the bare number
    // content.
    for (char ch : pub.stream.substr(kPublicHeader.size(), pub.stream.find("\r\n-END") - kPublicHeader.size()))
        if (ch != ':' && ch != '\r' && ch != '\n') content += ch;
    // Count 0x11 = 17, then kP64's 17 hex digits 10000000000000C1F in reverse order.
    const std::string p = "0011F1C00000000000001";
    ASSERT_GT(content.size(), p.size());
    // An odd content gets a '0' appended before it is written as pairs.
    const bool plain = content.compare(content.size() - p.size(), p.size(), p) == 0;
    // If the content had odd length, the appended '0' follows p's digits, so the comparison starts
    // one character earlier.
    const bool padded = content.compare(content.size() - p.size() - 1, p.size() + 1, p + "0") == 0;
    EXPECT_TRUE(plain || padded) << content;

    const Made enc = EncryptKey(pub.stream);
    ASSERT_EQ(enc.result, 0);
    EXPECT_EQ(enc.stream.rfind(kEncryptionHeader, 0), 0u);
    // Unlike the public stream, the encryption stream ends with a plain CRLF and no end marker.
    EXPECT_EQ(enc.stream.substr(enc.stream.size() - 2), "\r\n");
    EXPECT_EQ(enc.stream.find("END-OF-KEY-STREAM"), std::string::npos);
}

TEST(KeyExports, TravelledStreamsGiveTheSameResults)
{
    ScriptedClock clock({1700002000});
    const auto random = ScriptedRandom::Held();
    const Made pub = PublicKey(192, "travel");
    const Made enc = EncryptKey(pub.stream);
    ASSERT_EQ(enc.result, 0);
    // The mangled copy must give the same stream and shared key as the clean one, which relies on
    // the random source being held.
    const Made again = EncryptKey(Mangled(pub.stream));
    EXPECT_EQ(again.result, 0);
    EXPECT_EQ(again.stream, enc.stream);
    EXPECT_EQ(again.sharedKey, enc.sharedKey);
    const Made dec = DecryptKey(Mangled(enc.stream), "travel");
    EXPECT_EQ(dec.result, 0);
    EXPECT_EQ(dec.sharedKey, enc.sharedKey);
}

TEST(KeyExports, PublicKeyFailuresWriteNothing)
{
    const std::string tooLong(QAVLIN_MAX_KEY_PASSWORD_LENGTH + 1, 'a');
    const struct { int keyBits; std::string password; int result; } cases[] = {
        {128, "", 705},
        {128, tooLong, 705},
        {1025, "", 705},      // the password is tested first
        {1025, "pw", 701},    // no modulus above 1024 bits
        {INT32_MAX, "pw", 701},
    };
    for (const auto& c : cases) {
        const Made m = PublicKey(c.keyBits, c.password);
        EXPECT_EQ(m.result, c.result) << c.keyBits << " " << c.password.size();
        EXPECT_TRUE(m.untouched);
    }
}

TEST(KeyExports, EncryptKeyFailuresWriteNothing)
{
    const mpz_class over = Pow2(1028);  // 258 hex digits
    const struct { const char* name; std::string input; int result; } cases[] = {
        {"no header", "00012 00013 00015", 702},
        {"header in lower case", "/kavo-publickey-system-2000-version1.90/=public-key-stream=00012", 702},
        {"encryption-key stream", kEncryptionHeader + Numbers({2, 3, 0, 5}), 702},
        {"g is 0000", kPublicHeader + "0000" + Numbers({3, 5}), 704},
        {"y is 1", kPublicHeader + Numbers({2, 1, 5}), 704},
        {"p is 1", kPublicHeader + Numbers({2, 3, 1}), 704},
        {"ends inside p's count", kPublicHeader + Numbers({2, 3}) + "00", 704},
        {"ends inside p's digits", kPublicHeader + Numbers({2, 3}) + "0003AB", 704},
        {"count of 682", kPublicHeader + Numbers({2}) + "02AA" + std::string(682, '1') + Numbers({5}), 704},
        {"y a multiple of p", kPublicHeader + Numbers({2, kP64 * 3, kP64}), 704},
        // Values of order 1 or 2 modulo p, however they are written: the
        // shared value would be +-1, or c would be one the reader refuses.
        {"y is p - 1", kPublicHeader + Numbers({2, kP64 - 1, kP64}), 704},
        {"y is p + 1", kPublicHeader + Numbers({2, kP64 + 1, kP64}), 704},
        {"y is 2p - 1", kPublicHeader + Numbers({2, 2 * kP64 - 1, kP64}), 704},
        {"g is p", kPublicHeader + Numbers({kP64, 3, kP64}), 704},
        {"g is p + 1", kPublicHeader + Numbers({kP64 + 1, 3, kP64}), 704},
        {"g is 2p", kPublicHeader + Numbers({2 * kP64, 3, kP64}), 704},
        {"g is p - 1", kPublicHeader + Numbers({kP64 - 1, 3, kP64}), 704},
        // Below 5 there is no exponent in [2, p - 2].
        {"p is 4", kPublicHeader + Numbers({2, 2, 4}), 704},
        {"p wider than the largest modulus", kPublicHeader + Numbers({2, 3, over + 1}), 704},
        {"g wider than the largest modulus", kPublicHeader + Numbers({over, 3, kP64}), 704},
    };
    for (const auto& c : cases) {
        const Made m = EncryptKey(c.input);
        EXPECT_EQ(m.result, c.result) << c.name;
        EXPECT_TRUE(m.untouched) << c.name;
    }
}

TEST(KeyExports, DecryptKeyFailuresWriteNothing)
{
    const std::string tooLong(QAVLIN_MAX_KEY_PASSWORD_LENGTH + 1, 'a');
    const struct { const char* name; std::string input, password; int result; } cases[] = {
        {"empty password, no stream", "nothing here", "", 705},
        {"password too long", kEncryptionHeader + Numbers({2, 3, 0, kP64}), tooLong, 705},
        {"public-key stream", kPublicHeader + Numbers({2, 3, kP64}), "pw", 703},
        {"c is 1", kEncryptionHeader + Numbers({2, 1, 0, kP64}), "pw", 704},
        {"g is 0000", kEncryptionHeader + "0000" + Numbers({3, 0, kP64}), "pw", 704},
        {"ends before p", kEncryptionHeader + Numbers({2, 3, 0}), "pw", 704},
        {"c a multiple of p", kEncryptionHeader + Numbers({2, kP64, 0, kP64}), "pw", 704},
        {"c is p - 1", kEncryptionHeader + Numbers({2, kP64 - 1, 0, kP64}), "pw", 704},
        {"c is p + 1", kEncryptionHeader + Numbers({2, kP64 + 1, 0, kP64}), "pw", 704},
        {"g is p + 1", kEncryptionHeader + Numbers({kP64 + 1, 3, 0, kP64}), "pw", 704},
        {"g is p - 1", kEncryptionHeader + Numbers({kP64 - 1, 3, 0, kP64}), "pw", 704},
        {"p wider than the largest modulus", kEncryptionHeader + Numbers({2, 3, 0, Pow2(1028) + 1}), "pw", 704},
    };
    for (const auto& c : cases) {
        const Made m = DecryptKey(c.input, c.password);
        EXPECT_EQ(m.result, c.result) << c.name;
        EXPECT_TRUE(m.untouched) << c.name;
    }
}

TEST(KeyExports, HandMadeStreamsWithinRange)
{
    ScriptedClock clock({1700003000});
    // The smallest accepted public key: g = 2, y = 3, p = 5.
    const Made small = EncryptKey(kPublicHeader + "00012" "00013" "00015");
    EXPECT_EQ(small.result, 0);

    // A 681-digit y that is 2 modulo p, beside g = 2: the shared value y^k
    // then equals c = g^k, so the sender's key is the text of its own c.
    const mpz_class y = (Pow2(2723) / kP64) * kP64 + 2;
    const Made wide = EncryptKey(kPublicHeader + Numbers({2, y, kP64}));
    ASSERT_EQ(wide.result, 0);
    // StreamNumbers(wide.stream, 2)[1] is taken as c, the second number in the sender's stream.
    EXPECT_EQ(wide.sharedKey, SharedKeyText(StreamNumbers(wide.stream, 2)[1]));

    // Any third number in an encryption-key stream is accepted.
    for (const std::string& third : {std::string("0000"), StreamNumber(12345), StreamNumber(Pow2(2000))}) {
        const Made m = DecryptKey(kEncryptionHeader + Numbers({2, 3}) + third + StreamNumber(kP64), "pw");
        EXPECT_EQ(m.result, 0) << third.substr(0, 8);
    }
}

// Exposes the stream writer so that a test can measure the armoured size of content of a given
// length; the + 1 counts the terminating zero.
class KeyArmour : public CKeyStreamWriter {
public:
    std::size_t PublicSize(std::size_t contentLength)
    {
        // Content of only '7' digits, so that only its length affects the armouring.
        CByteString content(std::string(contentLength, '7').c_str());
        WritePublicKeyStream(content);
        return m_strStream.Length() + 1;
    }
    std::size_t EncryptionSize(std::size_t contentLength)
    {
        CByteString content(std::string(contentLength, '7').c_str());
        WriteEncryptionKeyStream(content);
        return m_strStream.Length() + 1;
    }
};

TEST(KeyExports, BufferSizesHoldTheLongestResults)
{
    KeyArmour armour;
    // The longest content's armoured size plus its terminator must equal each buffer-size constant
    // exactly.
    EXPECT_EQ(armour.PublicSize(QAVLIN_PUBLIC_KEY_CONTENT_MAX), static_cast<std::size_t>(QAVLIN_PUBLIC_KEY_STREAM_SIZE));
    EXPECT_EQ(armour.EncryptionSize(QAVLIN_ENCRYPTION_KEY_CONTENT_MAX),
              static_cast<std::size_t>(QAVLIN_ENCRYPTION_KEY_STREAM_SIZE));

    // The widest accepted g and p: 257 hex digits each; c and the shared
    // value lie below p.
    const mpz_class p = Pow2(1028) - 3, g = Pow2(1028) - 5;
    ScriptedClock clock({1700004000});
    const Made m = EncryptKey(kPublicHeader + Numbers({g, 7, p}));
    ASSERT_EQ(m.result, 0);
    EXPECT_LT(m.stream.size(), static_cast<std::size_t>(QAVLIN_ENCRYPTION_KEY_STREAM_SIZE));
    EXPECT_LT(m.sharedKey.size(), static_cast<std::size_t>(QAVLIN_SHARED_KEY_SIZE));
    // p - 1 is the largest value below p; its text plus terminator must fill the shared-key size
    // exactly.
    EXPECT_EQ(SharedKeyText(p - 1).size() + 1, static_cast<std::size_t>(QAVLIN_SHARED_KEY_SIZE));
}

}  // namespace
