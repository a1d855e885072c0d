/*
 * Runs the four text exports through two helpers that encrypt into and decrypt from
 * sentinel-filled buffers. It checks round trips, determinism, agreement of the B and C members,
 * password and length limits, ciphertexts that have been reformatted, and the refusal of damaged
 * ones. Sealer and MalformedPackedStreams build payloads that encryption never writes, so the
 * reader's handling of them can be tested.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "qavlin32.h"
#include "malformed_packed_streams.h"
#include "sealed_payload.h"
#include "sentinel_buffer.h"

namespace {

using qavlin_test::kSentinelInt;
using qavlin_test::SentinelBuffer;

struct Encrypted {
    int result;
    std::string text;
    bool untouched;  // the buffer still holds only the sentinel
};

Encrypted Encrypt(const std::string& text, const std::string& password, std::optional<int> textSize = {},
                  bool stdcall = false)
{
    // Sized for 7200 bytes of text, which is above the 7127-byte limit, so every accepted text
    // fits.
    SentinelBuffer out(QAVLIN_CIPHERTEXT_SIZE(7200));
    // By default textSize counts the terminator too, so "abc" gives 4.
    const int size = textSize.value_or(static_cast<int>(text.size() + 1));
    const int r = stdcall ? TextEncryptB(out.Data(), text.c_str(), size, password.c_str(), 0)
                          : TextEncryptC(out.Data(), text.c_str(), size, password.c_str(), 0);
    return {r, r == 0 ? out.Text() : std::string(), out.Untouched()};
}

struct Decrypted {
    int result;
    std::string text;
    int length;
    bool untouched;
};

Decrypted Decrypt(const std::string& armoured, const std::string& password, bool stdcall = false)
{
    SentinelBuffer out(QAVLIN_PLAINTEXT_SIZE);
    // Starts at the sentinel so that Decrypted::untouched can tell whether the call wrote the
    // length at all.
    int length = kSentinelInt;
    const int r = stdcall ? TextDecryptB(out.Data(), &length, armoured.c_str(), password.c_str(), 7)
                          : TextDecryptC(out.Data(), &length, armoured.c_str(), password.c_str(), 0);
    const bool untouched = length == kSentinelInt && out.Untouched();
    return {r, r == 0 ? out.Text() : std::string(), length, untouched};
}

std::string Bytes1To255(std::size_t n)
{
    std::string s;
    // Cycles through 1 to 255 and never emits a zero byte, which would cut the text short at
    // c_str(); i = 254 gives 255 and i = 255 wraps back to 1.
    for (std::size_t i = 0; s.size() < n; ++i) s += static_cast<char>(1 + i % 255);
    return s;
}

std::string RandomBytes(std::size_t n, unsigned seed)
{
    // The seed is fixed, so each run produces the same bytes; like Bytes1To255, the values stay in
    // 1..255.
    std::mt19937 gen(seed);
    std::string s;
    while (s.size() < n) s += static_cast<char>(1 + gen() % 255);
    return s;
}

std::string ShiftJisLetter(int n)
{
    // "こんにちは、世界" in code page 932, with CR LF every few words.
    const std::string word = "\x82\xb1\x82\xf1\x82\xc9\x82\xbf\x82\xcd\x81\x41\x90\xa2\x8a\x45\r\n";
    // Adds only whole 18-byte words, so the result never splits a double-byte character and is at
    // most n bytes: ShiftJisLetter(4000) gives 222 words, which is 3996 bytes.
    std::string s;
    while (static_cast<int>(s.size()) + static_cast<int>(word.size()) <= n) s += word;
    return s;
}

TEST(TextExports, VersionIs990000)
{
    EXPECT_EQ(GetThisVersionB(), 990000);
    EXPECT_EQ(GetThisVersionC(), 990000);
}

TEST(TextExports, RoundTripsTextsOfEveryKind)
{
    // Each case must decrypt back to itself; the "at the limit" cases ask for 7127 bytes, the
    // largest length accepted below, though ShiftJisLetter(7127) stops at 7110.
    const struct { const char* what; std::string text; } cases[] = {
        {"empty", ""},
        {"one byte", "a"},
        {"ascii", "The quick brown fox jumps over the lazy dog.\r\n"},
        {"shift-jis with CR LF", ShiftJisLetter(4000)},
        {"bytes 1..255", Bytes1To255(2000)},
        {"random binary at the limit", RandomBytes(7127, 1)},
        {"repetitive text at the limit", std::string(7127, 'q')},
        {"japanese at the limit", ShiftJisLetter(7127)},
    };
    for (const auto& c : cases) {
        const Encrypted e = Encrypt(c.text, "secret");
        ASSERT_EQ(e.result, 0) << c.what;
        // The armoured text plus its terminator must fit the size that the header macro gives for
        // that text length.
        EXPECT_LE(e.text.size() + 1, static_cast<std::size_t>(QAVLIN_CIPHERTEXT_SIZE(c.text.size()))) << c.what;
        const Decrypted d = Decrypt(e.text, "secret");
        ASSERT_EQ(d.result, 0) << c.what;
        EXPECT_EQ(d.text, c.text) << c.what;
    }
}

TEST(TextExports, EmptyTextHasOneShiftedCharacter)
{
    const Encrypted e = Encrypt("", "");
    // The first line is taken to end at offset 38, so the payload line starts at 40 and is 58
    // characters long, and its CRLF sits at 98.
    const std::string payload = e.text.substr(e.text.find("\r\n") + 2, 58);
    EXPECT_EQ(payload.substr(0, 7), "\"!!!!!!");
    EXPECT_EQ(e.text.find("\r\n", 40), 40 + 58u);
    // An empty text decrypts with length -1, which is the unpacked count of zero less one.
    EXPECT_EQ(Decrypt(e.text, "").length, -1);
}

TEST(TextExports, LengthWordIsTheUnpackedCountLessOne)
{
    // abc packs its last pair with the terminator (count 4); abab does not.
    EXPECT_EQ(Decrypt(Encrypt("abc", "pw").text, "pw").length, 3);
    EXPECT_EQ(Decrypt(Encrypt("abab", "pw").text, "pw").length, 3);
}

TEST(TextExports, EncryptionIsDeterministicAndBothConventionsAgree)
{
    const std::string text = ShiftJisLetter(500);
    const Encrypted c = Encrypt(text, "pw");
    const Encrypted b = Encrypt(text, "pw", {}, true);
    EXPECT_EQ(c.text, b.text);
    // A second call must match the first, so encryption carries no per-call state into its output.
    EXPECT_EQ(Encrypt(text, "pw").text, c.text);
    const Decrypted dc = Decrypt(c.text, "pw"), db = Decrypt(c.text, "pw", true);
    EXPECT_EQ(dc.text, db.text);
    EXPECT_EQ(dc.length, db.length);
    EXPECT_EQ(Decrypt(c.text, "nope", true).result, 501);
}

TEST(TextExports, OnlyTheFirst21PasswordBytesCount)
{
    const std::string text = "password rules";
    // An empty password and a lone NUL are the same C string, and only a 21-byte prefix decides: a
    // change in byte 21 counts, while anything after it does not.
    const struct { std::string a, b; bool same; } cases[] = {
        {"", std::string(1, '\0'), true},
        {"123456789012345678901", "123456789012345678901-and-more", true},
        {"12345678901234567890", "12345678901234567890X", false},
        {"0123456789abcdef", "0123456789abcdeF", false},
        {"\x80\xff\x81\x40", "\x80\xff\x81\x41", false},
    };
    for (const auto& c : cases) {
        const Encrypted a = Encrypt(text, c.a), b = Encrypt(text, c.b);
        EXPECT_EQ(a.text == b.text, c.same) << c.a << " / " << c.b;
        // Decrypting one password's ciphertext with the other succeeds only when the two count as
        // the same password; otherwise it gives 501.
        EXPECT_EQ(Decrypt(a.text, c.b).result, c.same ? 0 : 501) << c.a << " / " << c.b;
    }
}

TEST(TextExports, LengthLimits)
{
    EXPECT_EQ(Encrypt(std::string(7127, 'a'), "pw").result, 0);
    // Each refusal must return 503 and leave the output as the sentinel; 7128 bytes is refused
    // even when textSize asks for only 5, and textSize 7168 is accepted further down.
    const struct { const char* why; std::string text; std::optional<int> textSize; } refused[] = {
        {"7128 bytes", std::string(7128, 'a'), {}},
        {"7128 bytes with a small textSize", std::string(7128, 'a'), 5},
        {"textSize 0", "abc", 0},
        {"negative textSize", "abc", -5},
        {"textSize 7169", "abc", 7169},
    };
    for (const auto& c : refused) {
        const Encrypted e = Encrypt(c.text, "pw", c.textSize);
        EXPECT_EQ(e.result, 503) << c.why;
        EXPECT_TRUE(e.untouched) << c.why;
    }
}

TEST(TextExports, TextSizeNeverReachesPastTheTerminator)
{
    // The text sits at the very end of its allocation, so a read past the
    // terminating zero would be caught by the sanitizers and valgrind.
    auto* heap = new char[4]{'a', 'b', 'c', '\0'};
    std::vector<char> out(QAVLIN_CIPHERTEXT_SIZE(10));
    // textSize 7168 reaches far past the four-byte allocation; the call must stop at the
    // terminator and give the same ciphertext as encrypting "abc" normally.
    ASSERT_EQ(TextEncryptC(out.data(), heap, 7168, "pw", 0), 0);
    delete[] heap;
    EXPECT_EQ(std::string(out.data()), Encrypt("abc", "pw").text);

    // A smaller textSize still packs the prefix.
    const Decrypted d = Decrypt(Encrypt("abcdef", "pw", 4).text, "pw");
    EXPECT_EQ(d.text, "abcd");
}

TEST(TextExports, ReadsCiphertextsThatTravelled)
{
    const std::string text = ShiftJisLetter(300);
    const std::string c = Encrypt(text, "pw").text;
    auto replaceAll = [](std::string s, const std::string& from, const std::string& to) {
        for (std::size_t at = 0; (at = s.find(from, at)) != std::string::npos; at += to.size())
            s.replace(at, from.size(), to);
        return s;
    };
    std::string rewrapped;
    // Joins the lines, then puts an LF before every character that would be the 45th on its line,
    // which gives lines of 44 characters.
    for (char ch : replaceAll(c, "\r\n", "")) rewrapped += rewrapped.size() % 45 == 44 ? std::string("\n") + ch : std::string(1, ch);

    // The reader must skip surrounding text, any line ends, leading blanks and bytes from 0x80 up;
    // a '>' mark is read as payload and fails the check with 501, while a lower-case header or no
    // ciphertext gives 502.
    const struct { const char* why; std::string input; int result; } cases[] = {
        {"surrounded by mail text", "Hello,\r\nhere it is:\r\n\r\n" + c + "\r\nRegards\r\n", 0},
        {"LF line ends", replaceAll(c, "\r\n", "\n"), 0},
        {"CR line ends", replaceAll(c, "\r\n", "\r"), 0},
        {"indented", "    " + replaceAll(c, "\r\n", "\r\n    "), 0},
        {"tabs and blank lines", replaceAll(c, "\r\n", "\r\n\t\r\n"), 0},
        {"re-wrapped to 45 columns", rewrapped, 0},
        {"bytes from 0x80 inserted", replaceAll(c, "\r\n", "\x81\x81\r\n\xa0"), 0},
        {"quoted with '>'", "> " + replaceAll(c, "\r\n", "\r\n> "), 501},
        {"lower-case header", replaceAll(c, "TEXT-ENCRYPTION-SYSTEM-MERUNA", "text-encryption-system-meruna"), 502},
        {"no ciphertext at all", "just some text", 502},
    };
    for (const auto& k : cases) {
        const Decrypted d = Decrypt(k.input, "pw");
        EXPECT_EQ(d.result, k.result) << k.why;
        // The text is compared only on success; every failure must leave both outputs untouched.
        if (k.result == 0) EXPECT_EQ(d.text, text) << k.why;
        else EXPECT_TRUE(d.untouched) << k.why;
    }
}

TEST(TextExports, ADoubleByteCharacterWithPrintableTrailByteSpoilsTheBlock)
{
    // 0x83 0x41 is one Shift-JIS character; its second byte is 'A' and stays.
    const std::string c = Encrypt("some text", "pw").text;
    std::string spoiled = c;
    spoiled.insert(c.find("\r\n", 41) + 2, "\x83\x41");
    const Decrypted d = Decrypt(spoiled, "pw");
    // Passes whether decryption fails or gives other text; only recovering the original would fail
    // it.
    EXPECT_NE(d.result == 0 ? d.text : std::string(), "some text");
}

TEST(TextExports, WrongPasswordLeavesBuffersUntouched)
{
    const Decrypted d = Decrypt(Encrypt("abc", "right").text, "wrong");
    EXPECT_EQ(d.result, 501);
    EXPECT_TRUE(d.untouched);
}

TEST(TextExports, HonoursPositionAndSumOffsets)
{
    // Encryption always writes zero offsets; other writers of the format may
    // write others, and the reader starts its key stream from the shifted
    // values.
    const std::string packed = "$?Q*F$+M'+13";  // the packed form of "abc"
    for (unsigned pos : {0u, 1u, 49u, 50u, 2499u})
        for (unsigned sum : {0u, 7u, 1234u}) {
            qavlin_test::Sealer sealer;
            const std::string c = sealer.Seal(packed, "pw", {pos, sum, 0});
            const Decrypted d = Decrypt(c, "pw");
            ASSERT_EQ(d.result, 0) << pos << "," << sum;
            EXPECT_EQ(d.text, "abc") << pos << "," << sum;
        }
}

TEST(TextExports, RefusesDamagedPayloadsThatPassTheCheck)
{
    for (const auto& c : qavlin_test::MalformedPackedStreams()) {
        qavlin_test::Sealer sealer;
        // Sealed with the right password, so each stream passes the check and must then be refused
        // with 601 before anything is written.
        const Decrypted d = Decrypt(sealer.Seal(c.stream, "pw"), "pw");
        EXPECT_EQ(d.result, 601) << c.why;
        EXPECT_TRUE(d.untouched) << c.why;
    }
    // A length prefix that promises more characters than the payload holds.
    qavlin_test::Sealer sealer;
    const Decrypted d = Decrypt(sealer.Seal("!%\"%\"", "pw", {0, 0, 40}), "pw");
    EXPECT_EQ(d.result, 601);
    EXPECT_TRUE(d.untouched);
}

TEST(TextExports, CutOffCiphertextIsRefused)
{
    const std::string c = Encrypt(std::string(500, 'z') + "tail", "pw").text;
    // Keeping only the first 200 characters must be refused with 601 and write nothing.
    const Decrypted d = Decrypt(c.substr(0, 200), "pw");
    EXPECT_EQ(d.result, 601);
    EXPECT_TRUE(d.untouched);
}

}  // namespace
