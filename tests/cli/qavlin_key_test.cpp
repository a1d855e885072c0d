// The key commands of the real qavlin program: the whole agreement between
// two parties, and its failures.
#include <gtest/gtest.h>
#include <string>
#include <sys/stat.h>
#include <vector>

#include "qavlin_sandbox.h"

namespace {

class QavlinKeyTest : public testing::Test {
protected:
    // Each test gets its own QavlinSandbox, and this file is written before any test body runs, so
    // every run below that names alice-pw.txt finds it.
    void SetUp() override { box.Write("alice-pw.txt", "アリスの合言葉\n"); }

    // Alice makes a public key; Bob answers it and keeps bob.key.
    void Agree(const std::string& bits)
    {
        // ASSERT_* in a void helper returns only from the helper, so a failed Agree lets the
        // calling test go on; its later checks then fail on missing files.
        const QavlinRun pub =
            box.Run({"key", "public", "--bits", bits, "--password-file", "alice-pw.txt", "-o", "alice.pub"});
        ASSERT_EQ(pub.status, 0) << pub.err;
        // Exchange reads Alice's public key from alice.pub, keeps Bob's shared key in bob.key, and
        // prints the stream meant for Alice on standard output.
        const QavlinRun exchange = box.Run({"key", "exchange", "alice.pub", "--shared-key-out", "bob.key"});
        ASSERT_EQ(exchange.status, 0) << exchange.err;
        // The stream is saved as for-alice.txt, the file RecoverInto and the "@encryption" failure
        // input read, so Agree must run before either.
        box.Write("for-alice.txt", exchange.out);
    }

    // Returns the run without checking it, so each caller decides whether a failure stops the
    // test.
    QavlinRun RecoverInto(const std::string& name)
    {
        return box.Run({"key", "recover", "for-alice.txt", "-o", name, "--password-file", "alice-pw.txt"});
    }

    QavlinSandbox box;
};

// The parameter is the --bits value, passed to Agree as a string.
class QavlinKeySizeTest : public QavlinKeyTest, public testing::WithParamInterface<const char*> {};

TEST_P(QavlinKeySizeTest, BothPartiesGetTheSameSharedKey)
{
    Agree(GetParam());
    EXPECT_EQ(box.Read("alice.pub").find('\r'), std::string::npos) << "streams are written with LF";
    // Without -o, recover prints Alice's shared key on standard output, so recover.out can be
    // compared byte for byte with bob.key.
    const QavlinRun recover = box.Run({"key", "recover", "for-alice.txt", "--password-file", "alice-pw.txt"});
    ASSERT_EQ(recover.status, 0) << recover.err;
    const std::string shared = box.Read("bob.key");
    EXPECT_EQ(recover.out, shared);
    // Together with the next two checks: at least one character, a final newline, and no other
    // newline, so "k\n" passes and "k\nk\n" fails.
    ASSERT_GE(shared.size(), 2u);
    EXPECT_EQ(shared.back(), '\n');
    EXPECT_EQ(shared.find('\n'), shared.size() - 1) << "one line, nothing of the stream mixed in";
    // The key's text without its newline must not appear anywhere in the stream Bob sends to
    // Alice.
    EXPECT_EQ(box.Read("for-alice.txt").find(shared.substr(0, shared.size() - 1)), std::string::npos);
}

// Each value runs the whole agreement once, so the same check covers both sizes.
INSTANTIATE_TEST_SUITE_P(Sizes, QavlinKeySizeTest, testing::Values("64", "1024"));

TEST_F(QavlinKeyTest, SharedKeyFilesAreTheOwnersOnly)
{
    Agree("128");
    // The file already exists before recover writes it, so the mode check below also covers a file
    // that recover did not create.
    box.Write("alice.key", "old content\n");  // an existing file is narrowed as well
    ASSERT_EQ(RecoverInto("alice.key").status, 0);
    for (const char* name : {"bob.key", "alice.key"}) {
        struct stat info {};
        ASSERT_EQ(stat((box.Path() / name).c_str(), &info), 0);
        // Only the permission bits are compared: 0600 is read and write for the owner and nothing
        // for group or others.
        EXPECT_EQ(info.st_mode & 0777, 0600u) << name;
    }
    EXPECT_EQ(box.Read("alice.key"), box.Read("bob.key"));
}

TEST_F(QavlinKeyTest, SharedKeyOpensATextAsPasswordFile)
{
    Agree("256");
    // The password comes from bob.key and the text from standard input; decrypting with alice.key
    // works only if both files hold the same line.
    const QavlinRun encrypted = box.Run({"encrypt", "--password-file", "bob.key"}, "会議は三時\n");
    ASSERT_EQ(encrypted.status, 0) << encrypted.err;
    ASSERT_EQ(RecoverInto("alice.key").status, 0);
    const QavlinRun decrypted = box.Run({"decrypt", "--password-file", "alice.key"}, encrypted.out);
    EXPECT_EQ(decrypted.status, 0) << decrypted.err;
    EXPECT_EQ(decrypted.out, "会議は三時\n");
}

TEST_F(QavlinKeyTest, TwoExchangesAtOnceGiveTwoSharedKeys)
{
    // Within one clock second: the sender's secret does not follow the clock.
    Agree("128");
    // A second exchange against the same alice.pub, run right after the first.
    const QavlinRun again = box.Run({"key", "exchange", "alice.pub", "--shared-key-out", "bob2.key"});
    ASSERT_EQ(again.status, 0) << again.err;
    EXPECT_NE(box.Read("bob2.key"), box.Read("bob.key"));
    EXPECT_NE(again.out, box.Read("for-alice.txt"));
}

TEST_F(QavlinKeyTest, SizesBelow1024WarnOfTheirWeakness)
{
    // A null message means standard error must be completely empty for that size.
    const struct { const char* bits; const char* says; } cases[] = {
        {"64", "64-bit keys are broken in seconds"},
        {"512", "512-bit keys are broken in about a week"},
        {"1024", nullptr},
    };
    for (const auto& c : cases) {
        // There is no -o, so the key goes to standard output; only standard error is checked.
        const QavlinRun run = box.Run({"key", "public", "--bits", c.bits, "--password-file", "alice-pw.txt"});
        ASSERT_EQ(run.status, 0) << run.err;
        if (c.says)
            EXPECT_NE(run.err.find(c.says), std::string::npos) << run.err;
        else
            EXPECT_EQ(run.err, "");
    }
}

struct KeyFailure {
    const char* name;
    std::vector<std::string> args;
    std::string input;  // "@public" and "@encryption" stand for streams made by Agree
    // The exact exit status; in this table it is 1 for option and argument mistakes, 4 for a
    // stream of the wrong kind, 5 for a damaged stream and 7 for the password that is too long.
    int status;
    // A part of standard error; the whole error must still be one line.
    std::string message;
};

// Makes gtest print only the case name instead of the struct's bytes.
void PrintTo(const KeyFailure& c, std::ostream* os) { *os << c.name; }

const KeyFailure kKeyFailures[] = {
    {"ExchangeWithoutSharedKeyOut", {"key", "exchange"}, "@public", 1, "needs --shared-key-out"},
    {"SharedKeyIntoTheStreamOutput", {"key", "exchange", "--shared-key-out", "-"}, "@public", 1, "name the same file"},
    {"ExchangeWithoutPublicKey", {"key", "exchange", "--shared-key-out", "s.key"}, "@encryption", 4,
     "no public-key stream"},
    {"RecoverWithoutEncryptionKey", {"key", "recover", "--password-file", "alice-pw.txt"}, "@public", 4,
     "no encryption-key stream"},
    {"DamagedPublicKey", {"key", "exchange", "--shared-key-out", "s.key"}, "@damaged", 5, "key stream is damaged"},
    {"KeyPasswordTooLong", {"key", "public", "--password-file", "long-pw.txt"}, "", 7, "681 bytes"},
    {"UnsupportedKeySize", {"key", "public", "--bits", "100"}, "", 1, "--bits must be one of"},
    {"KeySizeNotANumber", {"key", "public", "--bits", "1k"}, "", 1, "--bits takes a number"},
    {"BitsForText", {"encrypt", "--bits", "64"}, "x", 1, "'--bits' does not apply to 'encrypt'"},
    {"SharedKeyOutForRecover", {"key", "recover", "--shared-key-out", "s.key"}, "@encryption", 1, "does not apply"},
    {"KeyAlone", {"key"}, "", 1, "'key' needs one of: public, exchange, recover"},
    {"FileForKeyPublic", {"key", "public", "extra.txt"}, "", 1, "too many arguments"},
};

class QavlinKeyFailureTest : public QavlinKeyTest, public testing::WithParamInterface<KeyFailure> {};

TEST_P(QavlinKeyFailureTest, OneLineAndStatus)
{
    Agree("64");
    // 682 bytes before the newline; the expected message names 681 bytes, one less than this.
    box.Write("long-pw.txt", std::string(682, 'k') + "\n");
    // The marker is 19 characters, so offset 20 skips it and one more character.
    std::string damaged = box.Read("alice.pub");
    // The first count field, four hexadecimal digits, now says F000 digits.
    damaged[damaged.find("=PUBLIC-KEY-STREAM=") + 20] = 'F';
    const std::string& input = GetParam().input;
    // Placeholders become the real streams; any other input, including an empty one, goes to
    // standard input as it stands.
    const std::string stdinText = input == "@public"       ? box.Read("alice.pub")
                                  : input == "@encryption" ? box.Read("for-alice.txt")
                                  : input == "@damaged"    ? damaged
                                                           : input;
    // No case names an input file, so every command reads the chosen text from standard input.
    const QavlinRun run = box.Run(GetParam().args, stdinText);
    EXPECT_EQ(run.status, GetParam().status) << run.err;
    EXPECT_NE(run.err.find(GetParam().message), std::string::npos) << run.err;
    // Exactly one newline, and it is the last byte of standard error.
    EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << run.err;
    EXPECT_EQ(run.out, "");
    // Several cases name s.key as the shared-key output; a failing run must not leave it behind.
    EXPECT_FALSE(box.Exists("s.key"));
}

// Case names become test names, so they must be unique and usable as identifiers.
INSTANTIATE_TEST_SUITE_P(Cases, QavlinKeyFailureTest, testing::ValuesIn(kKeyFailures),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
