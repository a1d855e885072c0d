// The real qavlin program, run on files and standard input as a user runs it.
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "qavlin_text_fixture.h"

namespace {

// Concatenates piece times times; zero or a negative count gives an empty string.
std::string Repeat(const std::string& piece, int times)
{
    std::string text;
    for (int i = 0; i < times; ++i) text += piece;
    return text;
}

// A failure is one line on standard error and nothing on standard output.
void ExpectOneLineFailure(const QavlinRun& run, int status, const std::string& message)
{
    // Streaming run.err after each check shows what the program printed when the check fails.
    EXPECT_EQ(run.status, status) << run.err;
    EXPECT_NE(run.err.find(message), std::string::npos) << run.err;
    EXPECT_TRUE(run.err.starts_with("qavlin: ")) << run.err;
    // Passes only when the sole line break is the last character; an empty err passes this check,
    // since both sides are npos, but fails the starts_with check above.
    EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << run.err;
    EXPECT_EQ(run.out, "");
}

using QavlinTextTest = QavlinTextFixture;

// The text given to encrypt and the exact output expected from decrypt; they differ where
// conversion normalises characters or line breaks.
struct RoundTrip {
    const char* name;
    std::string text;
    std::string decrypted;
};

// gtest prints the case name instead of dumping the strings' bytes.
void PrintTo(const RoundTrip& c, std::ostream* os) { *os << c.name; }

const RoundTrip kRoundTrips[] = {
    {"Japanese", "こんにちは、世界。\n暗号文①髙～\n", "こんにちは、世界。\n暗号文①髙～\n"},
    {"Empty", "", ""},
    {"NoFinalLineBreak", "line one\nline two", "line one\nline two"},
    {"WindowsLineBreaksBecomeLf", "a\r\nb\r\n", "a\nb\n"},
    // JIS-style code points come back as the characters code page 932 holds.
    {"JisStyleCodePoints", "〜‖−—¢£¬", "～∥－―￠￡￢"},
    {"ByteOrderMarkDropped", "\xEF\xBB\xBF" "text\n", "text\n"},
};

class QavlinRoundTripTest : public QavlinTextTest, public testing::WithParamInterface<RoundTrip> {};

TEST_P(QavlinRoundTripTest, DecryptsToTheText)
{
    const std::string armoured = Encrypt(GetParam().text);
    // The armour uses LF even though the library works on CR LF, as the exchange-form cases show.
    EXPECT_EQ(armoured.find('\r'), std::string::npos) << "the armour is written with LF line breaks";
    const QavlinRun run = Decrypt(armoured);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, GetParam().decrypted);
    EXPECT_EQ(run.err, "");
}

// Test names come from each case's name, so names must be unique and hold only letters, digits and
// underscores.
INSTANTIATE_TEST_SUITE_P(Cases, QavlinRoundTripTest, testing::ValuesIn(kRoundTrips),
                         [](const auto& info) { return std::string(info.param.name); });

// A UTF-8 text and the code-page-932 bytes the library holds for it.
struct ExchangeForm {
    const char* name;
    std::string text;
    std::string cp932;
};

void PrintTo(const ExchangeForm& c, std::ostream* os) { *os << c.name; }

// What the library receives, read back with --raw: code page 932 with CR LF.
const ExchangeForm kExchangeForms[] = {
    {"FullwidthTildeNecIbm", "～①髙\n", "\x81\x60\x87\x40\xFB\xFC\r\n"},
    {"JisStyleCodePoints", "〜‖−—¢£¬", "\x81\x60\x81\x61\x81\x7C\x81\x5C\x81\x91\x81\x92\x81\xCA"},
    {"Hiragana", "こんにちは\n", "\x82\xB1\x82\xF1\x82\xC9\x82\xBF\x82\xCD\r\n"},
};

class QavlinExchangeFormTest : public QavlinTextTest, public testing::WithParamInterface<ExchangeForm> {};

TEST_P(QavlinExchangeFormTest, LibrarySeesCodePage932WithCrLf)
{
    // Decrypting with --raw writes the library's bytes unconverted, so a trailing "\n" comes back
    // as "\r\n"; the JIS-style case has no line break and so no CR.
    const QavlinRun run = Decrypt(Encrypt(GetParam().text), {"--raw"});
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, GetParam().cp932);
}

INSTANTIATE_TEST_SUITE_P(Cases, QavlinExchangeFormTest, testing::ValuesIn(kExchangeForms),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(QavlinTextTest, PasswordIsConvertedToCodePage932)
{
    // Both files hold the same katakana password, one in UTF-8 and one in code page 932; since
    // --raw takes the password bytes as given, a successful decrypt shows that encrypt converted
    // the UTF-8 password.
    box.Write("utf8.txt", "パスワード\n");
    box.Write("cp932.txt", "\x83\x70\x83\x58\x83\x8F\x81\x5B\x83\x68\n");
    const QavlinRun encrypted = box.Run({"encrypt", "--password-file", "utf8.txt"}, "text");
    ASSERT_EQ(encrypted.status, 0) << encrypted.err;
    const QavlinRun run = box.Run({"decrypt", "--raw", "--password-file", "cp932.txt"}, encrypted.out);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "text");
}

TEST_F(QavlinTextTest, RawPassesBytesUnchanged)
{
    std::string bytes;
    // Every byte value from 1 to 255, 255 bytes in all; zero is left out.
    for (int b = 1; b < 256; ++b) bytes += static_cast<char>(b);
    // Not valid UTF-8, which without --raw fails as InvalidUtf8Password with status 7.
    box.Write("raw-password.txt", "\x80\xFF\xE9 not UTF-8\n");
    const QavlinRun encrypted = box.Run({"encrypt", "--raw", "--password-file", "raw-password.txt"}, bytes);
    ASSERT_EQ(encrypted.status, 0) << encrypted.err;
    const QavlinRun run = box.Run({"decrypt", "--raw", "--password-file", "raw-password.txt"}, encrypted.out);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, bytes);
}

// Worked limits: 7127 'x' are 7127 bytes; 3563 "あ" take 2 bytes each in code page 932, plus one
// 'x', giving 7127, though 10690 in UTF-8; 3564 LF become CR LF, 7128 bytes, one over.
struct LengthCase {
    const char* name;
    std::string text;
    bool accepted;
};

void PrintTo(const LengthCase& c, std::ostream* os) { *os << c.name; }

// The limit counts code-page-932 bytes with CR LF line breaks, not UTF-8.
const LengthCase kLengths[] = {
    {"AsciiAtLimit", std::string(7127, 'x'), true},
    {"AsciiOverLimit", std::string(7128, 'x'), false},
    {"KanaAtLimit", Repeat("あ", 3563) + "x", true},
    {"LineBreaksOverLimit", std::string(3564, '\n'), false},
};

class QavlinLengthTest : public QavlinTextTest, public testing::WithParamInterface<LengthCase> {};

TEST_P(QavlinLengthTest, LimitIsCountedInCodePage932)
{
    const QavlinRun run = box.Run({"encrypt", "--password-file", "p.txt"}, GetParam().text);
    if (GetParam().accepted) {
        EXPECT_EQ(run.status, 0) << run.err;
        // An accepted text must also come back unchanged.
        EXPECT_EQ(Decrypt(run.out).out, GetParam().text);
    } else {
        // Text over the limit fails with status 6, as unencodable text does.
        ExpectOneLineFailure(run, 6, "the limit is 7127");
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, QavlinLengthTest, testing::ValuesIn(kLengths),
                         [](const auto& info) { return std::string(info.param.name); });

struct FailureCase {
    const char* name;
    std::vector<std::string> args;
    std::string input;  // "@cipher" stands for a ciphertext of "text" under p.txt
    int status;
    std::string message;
};

void PrintTo(const FailureCase& c, std::ostream* os) { *os << c.name; }

// Statuses follow the help list: 1 usage, 2 file, 3 wrong password, 4 no ciphertext, 5 damaged, 6
// text, 7 password. NoTerminalForPrompt has no password file, and Run starts the program without a
// controlling terminal, so it cannot prompt.
const FailureCase kFailures[] = {
    {"Unencodable", {"encrypt", "--password-file", "p.txt"}, "ok\nsmile 😀\n", 6, "line 2, column 7 holds U+1F600 (😀)"},
    {"InvalidUtf8", {"encrypt", "--password-file", "p.txt"}, "caf\xE9\n", 6, "not valid UTF-8 (line 1, column 4)"},
    {"CodePage932File", {"encrypt", "--password-file", "p.txt"}, "\x82\xA0\n", 6, "use --raw"},
    {"ZeroByte", {"encrypt", "--password-file", "p.txt"}, std::string("a\0b", 3), 6, "zero byte"},
    {"WrongPassword", {"decrypt", "--password-file", "w.txt"}, "@cipher", 3, "wrong password"},
    {"NoCiphertext", {"decrypt", "--password-file", "p.txt"}, "just a letter\n", 4, "no ciphertext found"},
    {"UnreadableFile", {"encrypt", "--password-file", "p.txt", "missing.txt"}, "", 2, "cannot read 'missing.txt'"},
    {"UnreadablePasswordFile", {"encrypt", "--password-file", "none.txt"}, "x", 2, "cannot read 'none.txt'"},
    {"EmptyPassword", {"encrypt", "--password-file", "empty.txt"}, "x", 7, "the password is empty"},
    {"UnencodablePassword", {"encrypt", "--password-file", "emoji.txt"}, "x", 7, "character 4 of the password"},
    {"InvalidUtf8Password", {"encrypt", "--password-file", "latin1.txt"}, "x", 7, "not valid UTF-8"},
    {"NoTerminalForPrompt", {"encrypt"}, "x", 7, "no terminal"},
    {"UnknownCommand", {"encrpyt"}, "", 1, "unknown command 'encrpyt'"},
    {"UnknownOption", {"encrypt", "--rwa"}, "", 1, "unknown option '--rwa'"},
    {"MissingOptionArgument", {"decrypt", "-o"}, "", 1, "option '-o' needs an argument"},
    {"TooManyFiles", {"encrypt", "a.txt", "b.txt"}, "", 1, "too many arguments"},
    {"NoCommand", {}, "", 1, "no command given"},
};

class QavlinFailureTest : public QavlinTextTest, public testing::WithParamInterface<FailureCase> {};

TEST_P(QavlinFailureTest, OneLineAndStatus)
{
    // The fixture writes only p.txt and w.txt, so the other password files are written here; "\n"
    // gives an empty first line, and in "abc😀" the emoji is character 4.
    box.Write("empty.txt", "\n");
    box.Write("emoji.txt", "abc😀\n");
    box.Write("latin1.txt", "caf\xE9\n");
    // "@cipher" becomes a real ciphertext of "text" under p.txt.
    const std::string input = GetParam().input == "@cipher" ? Encrypt("text") : GetParam().input;
    ExpectOneLineFailure(box.Run(GetParam().args, input), GetParam().status, GetParam().message);
}

INSTANTIATE_TEST_SUITE_P(Cases, QavlinFailureTest, testing::ValuesIn(kFailures),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(QavlinTextTest, DamagedCiphertext)
{
    // The third payload character is the high digit of the packed length;
    // raising it makes the length run past the payload.
    std::string armoured = Encrypt("some text");
    // The payload starts after the first line break of the armour.
    const std::size_t payload = armoured.find('\n') + 1;
    armoured[payload + 2] = 'z';
    // Status 5 is the damaged-ciphertext status.
    ExpectOneLineFailure(Decrypt(armoured), 5, "damaged");
}

TEST_F(QavlinTextTest, DecryptedTextOutsideCodePage932NeedsRaw)
{
    // Encrypting with --raw stores bytes 0xFF 0xFE that decrypt without --raw cannot convert, so
    // it fails with status 6.
    const QavlinRun encrypted = box.Run({"encrypt", "--raw", "--password-file", "p.txt"}, "\xFF\xFE");
    ASSERT_EQ(encrypted.status, 0) << encrypted.err;
    ExpectOneLineFailure(Decrypt(encrypted.out), 6, "use --raw");
}

struct Surrounding {
    const char* name;
    std::string before;
    std::string after;
};

void PrintTo(const Surrounding& c, std::ostream* os) { *os << c.name; }

// The zeros are kept because the string is built with an explicit length of 9: two zeros,
// "header", one zero.
const Surrounding kSurroundings[] = {
    {"JapaneseMail", "件名: 暗号文\nこちらです。\n\n", "\nよろしく。\n"},
    {"ZeroBytesBefore", std::string("\0\0header\0", 9), ""},
};

class QavlinSurroundingTest : public QavlinTextTest, public testing::WithParamInterface<Surrounding> {};

TEST_P(QavlinSurroundingTest, FindsTheCiphertext)
{
    // The ciphertext is found with Japanese text or zero bytes before it and text after it.
    const QavlinRun run = Decrypt(GetParam().before + Encrypt("秘密\n") + GetParam().after);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "秘密\n");
}

INSTANTIATE_TEST_SUITE_P(Cases, QavlinSurroundingTest, testing::ValuesIn(kSurroundings),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(QavlinTextTest, PasswordFileGivesItsFirstLine)
{
    box.Write("two-lines.txt", "first\nsecond\n");
    const QavlinRun encrypted = box.Run({"encrypt", "--password-file", "two-lines.txt"}, "text");
    ASSERT_EQ(encrypted.status, 0) << encrypted.err;
    const struct {
        std::string file;
        // "first" without a line break and with CR LF both match; the second line is ignored;
        // "second" or the whole line "first second" is a different password, status 3.
        int status;
    } tries[] = {{"first", 0}, {"first\r\n", 0}, {"first\nother\n", 0}, {"second\n", 3}, {"first second\n", 3}};
    for (const auto& attempt : tries) {
        box.Write("try.txt", attempt.file);
        EXPECT_EQ(box.Run({"decrypt", "--password-file", "try.txt"}, encrypted.out).status, attempt.status)
            << attempt.file;
    }
}

TEST_F(QavlinTextTest, OutputFileOnlyOnSuccess)
{
    box.Write("plain.txt", "日本語\n");
    // Without -o output would go to standard output; with it, standard output stays empty.
    const QavlinRun encrypted = box.Run({"encrypt", "--password-file", "p.txt", "-o", "cipher.txt", "plain.txt"});
    EXPECT_EQ(encrypted.status, 0) << encrypted.err;
    EXPECT_EQ(encrypted.out, "");

    // The input file may come before the options, and --output is the long form of -o.
    const QavlinRun decrypted = box.Run({"decrypt", "cipher.txt", "--output", "back.txt", "--password-file", "p.txt"});
    EXPECT_EQ(decrypted.status, 0) << decrypted.err;
    EXPECT_EQ(box.Read("back.txt"), "日本語\n");

    // A failed run leaves an existing output file alone and creates none.
    box.Write("keep.txt", "kept");
    EXPECT_EQ(box.Run({"decrypt", "cipher.txt", "-o", "keep.txt", "--password-file", "w.txt"}).status, 3);
    EXPECT_EQ(box.Read("keep.txt"), "kept");
    EXPECT_EQ(box.Run({"decrypt", "cipher.txt", "-o", "new.txt", "--password-file", "w.txt"}).status, 3);
    EXPECT_FALSE(box.Exists("new.txt"));
}

TEST_F(QavlinTextTest, LongPasswordIsWarnedAbout)
{
    // The text is 22 bytes, one over the 21 the warning names; p.txt's "pass word" is 9 bytes and
    // draws no warning.
    box.Write("long.txt", "twenty-two bytes long.\n");
    const QavlinRun run = box.Run({"encrypt", "--password-file", "long.txt"}, "x");
    EXPECT_EQ(run.status, 0);
    EXPECT_NE(run.err.find("warning: only the first 21 bytes of the password count"), std::string::npos) << run.err;
    EXPECT_EQ(box.Run({"encrypt", "--password-file", "p.txt"}, "x").err, "");
}

TEST_F(QavlinTextTest, HelpListsEveryExitStatus)
{
    const QavlinRun run = box.Run({"--help"});
    EXPECT_EQ(run.status, 0);
    // Each status line is matched by its prefix only.
    for (const char* line : {"  0  success", "  1  usage error", "  2  a file", "  3  wrong password",
                             "  4  no ciphertext or key stream", "  5  the ciphertext or key stream is damaged",
                             "  6  the text cannot", "  7  no usable password", "  8  unexpected",
                             "  9  no generator"})
        EXPECT_NE(run.out.find(line), std::string::npos) << line;
    EXPECT_NE(box.Run({"--version"}).out.find("990000"), std::string::npos);
}

}  // namespace
