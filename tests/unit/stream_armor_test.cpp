/*
 * Tests the text armour around ciphertexts and key streams. It covers the byte filters of
 * CStreamArmor, its header search in mangled mail text, the sixty-character lines CTextArmorWriter
 * places between a header and a closing block, and the colon-separated hex pairs and two stream
 * headers of CKeyStreamWriter. Filtered and Extract start from a non-empty output, so each case
 * shows whether the call replaced it or left it alone. KeyWriter derives from the key writer to
 * call WritePairs and read m_strStream directly.
 */
#include "textcipher/stream_armor.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdint>
#include <string>

#include "textcipher/key_stream_writer.h"
#include "textcipher/text_armor_writer.h"

namespace {

// Header and closing texts the armour code must match byte for byte; the text header and closing
// are also exactly what the writer emits.
const std::string kTextHeader = "/*TEXT-ENCRYPTION-SYSTEM-MERUNA-1.91*/";
const std::string kPublicHeader = "/KAVO-PUBLICKEY-SYSTEM-2000-VERSION1.90/\r\n=PUBLIC-KEY-STREAM=\r\n";
const std::string kTextClosing =
    "\r\n----------------------------\r\nPROVIDED-BY-TESSELWORKS\r\nhttps://qavlin.example.org/\r\n"
    "----------------------------\r\n";

// The output starts as "stale" and the cases expect only the kept bytes, so a filter replaces the
// output rather than appending to it.
std::string Filtered(void (*filter)(CByteString&, const char*, std::size_t), const std::string& in,
                     std::size_t maxLength = SIZE_MAX)
{
    CByteString out("stale");
    filter(out, in.c_str(), maxLength);
    return out.CStr();
}

TEST(StreamArmor, FiltersKeepOnlyTheirRange)
{
    // The printable filter keeps only '!' through '}': space, '~', control bytes, 0x7F and high
    // bytes are dropped; the hex filter keeps only 0-9 and upper-case A-F.
    EXPECT_EQ(Filtered(CStreamArmor::FilterPrintable, "! }~ \t\r\n\x7f\x80\xff" "a"), "!}a");
    EXPECT_EQ(Filtered(CStreamArmor::FilterHex, "09AF:af GZ"), "09AF");
    // The limit counts kept bytes, not bytes read.
    EXPECT_EQ(Filtered(CStreamArmor::FilterPrintable, " \r\n! }~a", 2), "!}");
    EXPECT_EQ(Filtered(CStreamArmor::FilterHex, "0:9:A:F", 3), "09A");
    EXPECT_EQ(Filtered(CStreamArmor::FilterHex, "0:9", 0), "");
}

std::string Extract(const std::string& input, int header)
{
    CByteString out("untouched");
    const bool found = CStreamArmor().ExtractAfterHeader(out, input.c_str(), header);
    return found ? std::string(out.CStr()) : "<none:" + std::string(out.CStr()) + ">";
}

TEST(StreamArmor, FindsTheHeaderInMangledText)
{
    // The payload gathers the kept bytes after the first header, skipping line ends, blanks, tabs
    // and high bytes; a later header stays part of the payload, and matching is case-sensitive.
    const struct { const char* why; std::string input; std::string payload; } cases[] = {
        {"plain", kTextHeader + "\r\nABC\r\n", "ABC"},
        {"surrounding text", "Hi,\r\n\r\n" + kTextHeader + "\r\nAB\r\nC\r\nbye", "ABCbye"},
        {"header broken by spaces and line ends", "/*TEXT-ENCRYPTION -SYSTEM\n-MERUNA-1.91*/ X", "X"},
        {"indented with tabs, LF and CR ends", "\t" + kTextHeader + "\n  A\rB\x82\xa0" "C", "ABC"},
        {"two blocks: the first wins", kTextHeader + "A" + kTextHeader + "B", "A/*TEXT-ENCRYPTION-SYSTEM-MERUNA-1.91*/B"},
        {"quote marks become payload", "> " + kTextHeader + "\r\n> AB", ">AB"},
        {"lower-case header", "/*text-encryption-system-meruna-1.91*/AB", "<none:untouched>"},
        {"only a public-key stream", kPublicHeader + "00:01", "<none:untouched>"},
        // A false start that ends inside a repeat of the header's own
        // beginning must not hide the real header behind it.
        {"broken header before the real one", "/*TEXT-ENC/*TEXT-ENCRYPTION-SYSTEM-MERUNA-1.9" + kTextHeader + "A", "A"},
        {"header cut off at the end", kTextHeader.substr(0, kTextHeader.size() - 1), "<none:untouched>"},
        {"header is the whole text", kTextHeader, ""},
    };
    for (const auto& c : cases) EXPECT_EQ(Extract(c.input, 3), c.payload) << c.why;
    EXPECT_EQ(Extract(kPublicHeader + "00:01:AB", 1), "00:01:AB");
    EXPECT_EQ(Extract(kPublicHeader, 2), "<none:untouched>");
    // A limited extraction keeps the first bytes after the header.
    CByteString out;
    // The fourth argument caps the kept bytes: 3 gives "ABC" from "\r\nAB\r\nCD".
    ASSERT_TRUE(CStreamArmor().ExtractAfterHeader(out, (kTextHeader + "\r\nAB\r\nCD").c_str(), 3, 3));
    EXPECT_STREQ(out.CStr(), "ABC");
}

std::string Armored(const std::string& payload)
{
    CByteString s(payload.c_str());
    CTextArmorWriter().WriteArmor(s);
    return s.CStr();
}

TEST(TextArmorWriter, WritesLinesOfSixty)
{
    const std::string sixty(60, 'x');
    // Sixty bytes fill one line and a sixty-first starts another; every line, the last included,
    // ends in CR LF before the closing block.
    EXPECT_EQ(Armored(sixty), kTextHeader + "\r\n" + sixty + "\r\n" + kTextClosing);
    EXPECT_EQ(Armored(sixty + "y"), kTextHeader + "\r\n" + sixty + "\r\ny\r\n" + kTextClosing);
    // The closing block stays exactly as long as the header constant says.
    EXPECT_EQ(Armored("y").size(), 40 + 1 + 2 + 89 + 27u);
}

class KeyWriter : public CKeyStreamWriter {
public:
    // Clearing m_strStream first makes each call return only its own pairs; padded receives the
    // content as WritePairs left it, with a 0 added to an odd length.
    std::string Pairs(std::string content, std::string* padded = nullptr)
    {
        CByteString c(content.c_str());
        m_strStream.Clear();
        WritePairs(c);
        if (padded) *padded = c.CStr();
        return m_strStream.CStr();
    }
    std::string Stream(bool publicKey, const std::string& content)
    {
        CByteString c(content.c_str());
        publicKey ? WritePublicKeyStream(c) : WriteEncryptionKeyStream(c);
        return m_strStream.CStr();
    }
};

TEST(KeyStreamWriter, WritesPairsTwentyToALine)
{
    KeyWriter w;
    std::string padded;
    // "0003ABC" has odd length, so a trailing 0 makes four pairs, each followed by a colon.
    EXPECT_EQ(w.Pairs("0003ABC", &padded), "00:03:AB:C0:");
    EXPECT_EQ(padded, "0003ABC0");

    std::string content, line;
    for (int i = 0; i < 20; ++i) {
        content += "AB";
        line += i ? ":AB" : "AB";
    }
    // The twentieth pair on a line takes CR LF in place of its colon, and a further pair starts
    // the next line.
    EXPECT_EQ(w.Pairs(content), line + "\r\n");
    EXPECT_EQ(w.Pairs(content + "C", &padded), line + "\r\nC0:");
    EXPECT_EQ(padded, content + "C0");
}

TEST(KeyStreamWriter, WritesBothStreamKinds)
{
    KeyWriter w;
    // The public-key stream has its header and marker, the pairs, an end marker and the text
    // closing block; the encryption-key stream has its own marker and stops after the pairs.
    EXPECT_EQ(w.Stream(true, "0001FF"),
              kPublicHeader + "00:01:FF:\r\n-END-OF-KEY-STREAM-" + kTextClosing);
    EXPECT_EQ(w.Stream(false, "0001FF"),
              "/KAVO-PUBLICKEY-SYSTEM-2000-VERSION1.90/\r\n=ENCRYPTION-KEY-STREAM=\r\n00:01:FF:\r\n");
}

}  // namespace
