// Messages and options of the real qavlin program: what a user types by
// mistake, and what the messages show.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "qavlin_sandbox.h"

namespace {

// One command that must fail, with what its single error line must and must not contain.
struct OptionCase {
    const char* name;
    std::vector<std::string> args;
    std::string input;  // "@cipher" stands for a ciphertext of "text\n" under p.txt
    int status;
    std::string shown;   // part of standard error
    std::string hidden;  // never on standard error
};

// Makes gtest print only the case name.
void PrintTo(const OptionCase& c, std::ostream* os) { *os << c.name; }

// In this table status 1 goes with option mistakes, 6 with text that cannot be encrypted and 7
// with an empty password.
const OptionCase kOptions[] = {
    // Long options only in full: an abbreviation is never another option,
    // and a password on the command line is neither taken nor repeated.
    {"PasswordOnCommandLine", {"encrypt", "--password", "hunter2"}, "x", 1,
     "passwords never go on the command line", "hunter2"},
    {"PasswordWithEquals", {"decrypt", "--password=hunter2"}, "@cipher", 1, "passwords never go on the command line",
     "hunter2"},
    {"AbbreviatedOption", {"encrypt", "--out", "x.txt"}, "x", 1, "unknown option '--out'", ""},
    {"ValueForFlag", {"encrypt", "--raw=yes"}, "x", 1, "--raw takes no value", ""},
    {"AllForEncrypt", {"encrypt", "--all"}, "x", 1, "'--all' does not apply to 'encrypt'", ""},
    {"SplitForDecrypt", {"decrypt", "--split"}, "@cipher", 1, "'--split' does not apply to 'decrypt'", ""},
    // Passwords.
    {"EmptyDecryptionPassword", {"decrypt", "--password-file", "empty.txt"}, "@cipher", 7, "the password is empty",
     ""},
    {"PasswordAndTextBothOnStandardInput", {"decrypt", "--password-file", "-"}, "@cipher", 1,
     "already carries the input", ""},
    // Places in characters, and characters a terminal would not show as
    // themselves named by their code alone.
    {"PlaceInCharacters", {"encrypt", "--password-file", "p.txt"}, "一行目\nあいう😀", 6,
     "line 2, column 4 holds U+1F600 (😀)", ""},
    {"CombiningCharacter", {"encrypt", "--password-file", "p.txt"}, "e\xCC\x81", 6, "column 2 holds U+0301,",
     "\xCC\x81"},
    {"ZeroWidthSpace", {"encrypt", "--password-file", "p.txt"}, "a\xE2\x80\x8B", 6, "holds U+200B,",
     "\xE2\x80\x8B"},
    // --raw is offered only where it helps: a code-page-932 file, not
    // Latin-1 or broken UTF-8.
    {"RawHintForCodePage932", {"encrypt", "--password-file", "p.txt"}, "\x93\xFA\x96\x7B\n", 6,
     "use --raw to encrypt its bytes unchanged", ""},
    {"NoRawHintForLatin1", {"encrypt", "--password-file", "p.txt"}, "caf\xE9\n", 6,
     "not valid UTF-8 (line 1, column 4)", "--raw"},
    {"NoRveEqznIojObzOng9", {"encrypt", "--password-file", "p.txt"}, "ab\xF0\x9F\x98", 6, "not valid UTF-8", "--raw"},
};

class QavlinOptionTest : public testing::TestWithParam<OptionCase> {};

TEST_P(QavlinOptionTest, FailsWithOneClearLine)
{
    QavlinSandbox box;
    box.Write("p.txt", "pass word\n");
    // The file holds only a newline, so the password read from it is empty.
    box.Write("empty.txt", "\n");
    std::string input = GetParam().input;
    // A fresh ciphertext of "text\n" under p.txt; its status is not checked, so a failure here
    // shows up as a mismatch in the case itself.
    if (input == "@cipher") input = box.Run({"encrypt", "--password-file", "p.txt"}, "text\n").out;
    const QavlinRun run = box.Run(GetParam().args, input);
    EXPECT_EQ(run.status, GetParam().status) << run.err;
    EXPECT_NE(run.err.find(GetParam().shown), std::string::npos) << run.err;
    // An empty hidden part is skipped because find("") returns 0 and would always count as found.
    if (!GetParam().hidden.empty()) {
        EXPECT_EQ(run.err.find(GetParam().hidden), std::string::npos) << run.err;
    }
    // Exactly one newline, as the last byte of standard error.
    EXPECT_EQ(run.err.find('\n'), run.err.size() - 1) << run.err;
    // A refused command prints nothing on standard output.
    EXPECT_EQ(run.out, "");
}

INSTANTIATE_TEST_SUITE_P(Cases, QavlinOptionTest, testing::ValuesIn(kOptions),
                         [](const auto& info) { return std::string(info.param.name); });

// Encrypts text with encryptArgs, decrypts with decryptArgs, and expects the decrypted text and
// the exact standard error of both runs.
struct WorkingCase {
    const char* name;
    std::vector<std::string> encryptArgs;
    std::string text;
    std::vector<std::string> decryptArgs;
    std::string decrypted;
    std::string err;  // all of standard error, both runs
};

void PrintTo(const WorkingCase& c, std::ostream* os) { *os << c.name; }

// long.txt is 22 bytes before its newline while the warning counts 21; in ShortOptionGroup -qo is
// -q plus -o c.txt, so the -q keeps that warning away.
const WorkingCase kWorking[] = {
    {"ValueAfterEquals", {"--password-file=p.txt"}, "x", {"--password-file=p.txt"}, "x", ""},
    {"ShortOptionGroup", {"-qo", "c.txt", "--password-file", "long.txt"}, "x", {"--password-file", "long.txt"}, "x",
     ""},
    {"LongPasswordWarned", {"--password-file", "long.txt"}, "x", {"--password-file", "long.txt"}, "x",
     "qavlin: warning: only the first 21 bytes of the password count; the rest adds no protection\n"},
    {"QuietSilencesWarning", {"--quiet", "--password-file", "long.txt"}, "x", {"--password-file", "long.txt"}, "x",
     ""},
    {"PasswordFromStandardInput", {"--password-file", "p.txt"}, "text\n", {"--password-file", "-", "c.txt"},
     "text\n", ""},
    {"LoneCarriageReturns", {"--password-file", "p.txt"}, "a\rb\r\nc\n", {"--password-file", "p.txt"},
     "a\nb\nc\n", ""},
    {"OptionsEndAtDoubleDash", {"--password-file", "p.txt", "--", "-file"}, "", {"--password-file", "p.txt"},
     "from a file named -file\n", ""},
};

class QavlinWorkingOptionTest : public testing::TestWithParam<WorkingCase> {};

TEST_P(QavlinWorkingOptionTest, RoundTrips)
{
    QavlinSandbox box;
    box.Write("p.txt", "pass word\n");
    // "twenty-two bytes long." is 22 bytes, one more than the 21 the warning says count.
    box.Write("long.txt", "twenty-two bytes long.\n");
    // A file whose name starts with a dash; only "--" lets encrypt read it as a file.
    box.Write("-file", "from a file named -file\n");
    std::vector<std::string> encrypt{"encrypt"};
    encrypt.insert(encrypt.end(), GetParam().encryptArgs.begin(), GetParam().encryptArgs.end());
    const QavlinRun encrypted = box.Run(encrypt, GetParam().text);
    ASSERT_EQ(encrypted.status, 0) << encrypted.err;
    // When -o already wrote c.txt it is kept; otherwise the ciphertext from standard output
    // becomes c.txt, so decrypt always finds one.
    if (!box.Exists("c.txt")) box.Write("c.txt", encrypted.out);

    std::vector<std::string> decrypt{"decrypt"};
    decrypt.insert(decrypt.end(), GetParam().decryptArgs.begin(), GetParam().decryptArgs.end());
    const auto& args = GetParam().decryptArgs;
    // A "-" among the decrypt arguments means the password comes from standard input, so the
    // ciphertext must come from c.txt instead.
    const bool passwordOnStdin = std::find(args.begin(), args.end(), "-") != args.end();
    const QavlinRun decrypted =
        passwordOnStdin ? box.Run(decrypt, "pass word\n") : box.Run(decrypt, box.Read("c.txt"));
    EXPECT_EQ(decrypted.status, 0) << decrypted.err;
    EXPECT_EQ(decrypted.out, GetParam().decrypted);
    // Compared in full across both runs: in LongPasswordWarned the two runs together print the
    // warning line exactly once.
    EXPECT_EQ(encrypted.err + decrypted.err, GetParam().err);
}

INSTANTIATE_TEST_SUITE_P(Cases, QavlinWorkingOptionTest, testing::ValuesIn(kWorking),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
