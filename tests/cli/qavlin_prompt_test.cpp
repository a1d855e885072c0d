// The password prompt on a real (pseudo-)terminal.
#include <gtest/gtest.h>

#include <csignal>
#include <string>
#include <termios.h>
#include <unistd.h>
#include <vector>

#include "qavlin_sandbox.h"

namespace {

// Answers typed at the password prompts, the exit status, and text the terminal must show.
struct PromptCase {
    const char* name;
    // One answer per prompt, typed in order.
    std::vector<std::string> answers;
    int status;
    std::string shown;  // what the terminal must show
};

void PrintTo(const PromptCase& c, std::ostream* os) { *os << c.name; }

// EmptyEntry has a single answer, so the program must stop after the first prompt.
const PromptCase kPrompts[] = {
    {"MatchingEntries", {"hidden-pw", "hidden-pw"}, 0, "Password: \r\nRepeat password: \r\n"},
    {"DifferentEntries", {"hidden-pw", "hidden-px"}, 7, "qavlin: the passwords do not match\r\n"},
    {"EmptyEntry", {""}, 7, "qavlin: the password is empty\r\n"},
};

class QavlinPromptTest : public testing::TestWithParam<PromptCase> {};

TEST_P(QavlinPromptTest, AsksTwiceWithoutEcho)
{
    QavlinSandbox box;
    box.Write("plain.txt", "text\n");
    // The password comes only from the terminal; run.out holds what the terminal showed, where
    // each newline appears as "\r\n".
    const QavlinRun run = box.RunOnTerminal({"encrypt", "plain.txt", "-o", "cipher.txt"}, GetParam().answers);
    EXPECT_EQ(run.status, GetParam().status) << run.out;
    EXPECT_NE(run.out.find(GetParam().shown), std::string::npos) << run.out;
    // "hidden-p" is the common start of both answers, so this one search catches either being
    // echoed.
    EXPECT_EQ(run.out.find("hidden-p"), std::string::npos) << "the password was echoed: " << run.out;
    // cipher.txt must exist exactly when the run succeeded.
    EXPECT_EQ(box.Exists("cipher.txt"), GetParam().status == 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, QavlinPromptTest, testing::ValuesIn(kPrompts),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(QavlinPromptTest, DecryptAsksOnceAndOpens)
{
    QavlinSandbox box;
    box.Write("p.txt", "typed-secret\n");
    const QavlinRun encrypted = box.Run({"encrypt", "--password-file", "p.txt"}, "秘密\n");
    ASSERT_EQ(encrypted.status, 0) << encrypted.err;
    box.Write("cipher.txt", encrypted.out);

    const QavlinRun run = box.RunOnTerminal({"decrypt", "cipher.txt", "-o", "plain.txt"}, {"typed-secret"});
    EXPECT_EQ(run.status, 0) << run.out;
    // Exactly one prompt and nothing else: decrypt does not ask a second time.
    EXPECT_EQ(run.out, "Password: \r\n");
    EXPECT_EQ(box.Read("plain.txt"), "秘密\n");
}

TEST(QavlinPromptTest, KeyPublicAsksTwice)
{
    QavlinSandbox box;
    const QavlinRun run = box.RunOnTerminal({"key", "public", "--bits", "1024", "-o", "key.pub"}, {"key-pw", "key-pw"});
    EXPECT_EQ(run.status, 0) << run.out;
    EXPECT_EQ(run.out, "Password: \r\nRepeat password: \r\n");
    // Only the stream's marker is checked, not its content.
    EXPECT_NE(box.Read("key.pub").find("=PUBLIC-KEY-STREAM="), std::string::npos);
}

bool EchoOn(int master)
{
    termios settings{};
    // Reads the terminal settings through the master side; also false when tcgetattr fails.
    return tcgetattr(master, &settings) == 0 && (settings.c_lflag & ECHO) != 0;
}

// Ctrl-Z at the prompt, then fg: the shell puts echo back on while the
// program is stopped, and the program must switch it off again when it
// continues, before the password is typed.
TEST(QavlinPromptTest, EchoStaysOffAcrossStopAndContinue)
{
    QavlinSandbox box;
    box.Write("p.txt", "typed-secret\n");
    const QavlinRun encrypted = box.Run({"encrypt", "--password-file", "p.txt"}, "秘密\n");
    ASSERT_EQ(encrypted.status, 0) << encrypted.err;
    box.Write("cipher.txt", encrypted.out);

    const auto session = box.StartOnTerminal({"decrypt", "cipher.txt", "-o", "plain.txt"});
    // The prompt must appear first, so echo is checked while the program is waiting for the
    // password.
    ASSERT_TRUE(session->WaitFor("Password: "));
    ASSERT_FALSE(EchoOn(session->Master()));
    kill(session->Child(), SIGTSTP);
    // Gives the stop 100 ms to take hold before the settings are changed.
    usleep(100000);
    // What the shell does when the job stops.
    termios settings{};
    ASSERT_EQ(tcgetattr(session->Master(), &settings), 0);
    // Echo is switched on from outside, as a shell does when the job stops.
    settings.c_lflag |= ECHO;
    ASSERT_EQ(tcsetattr(session->Master(), TCSANOW, &settings), 0);
    kill(session->Child(), SIGCONT);
    // Polls up to 200 times at 10 ms, about 2 seconds, for the program to switch echo off again.
    for (int i = 0; i < 200 && EchoOn(session->Master()); ++i) usleep(10000);
    EXPECT_FALSE(EchoOn(session->Master()));

    session->Type("typed-secret\n");
    const QavlinRun run = session->Finish();
    EXPECT_EQ(run.status, 0) << run.out;
    // The terminal must not show the password typed after the program continues.
    EXPECT_EQ(run.out.find("typed-secret"), std::string::npos) << "the password was echoed: " << run.out;
    EXPECT_EQ(box.Read("plain.txt"), "秘密\n");
}

// Ctrl-C at the prompt ends the program by SIGINT, with echo back on.
TEST(QavlinPromptTest, InterruptRestoresEcho)
{
    QavlinSandbox box;
    const auto session = box.StartOnTerminal({"key", "public", "--bits", "64", "-o", "key.pub"});
    ASSERT_TRUE(session->WaitFor("Password: "));
    ASSERT_FALSE(EchoOn(session->Master()));
    // The line discipline turns this byte into SIGINT for the program waiting at the prompt.
    session->Type("\x03");
    // Polls up to about 2 seconds for the program to put echo back on before it ends.
    for (int i = 0; i < 200 && !EchoOn(session->Master()); ++i) usleep(10000);
    EXPECT_TRUE(EchoOn(session->Master()));
    const QavlinRun run = session->Finish();
    EXPECT_EQ(run.signal, SIGINT);
    // An interrupted key public leaves no key file behind.
    EXPECT_FALSE(box.Exists("key.pub"));
}

}  // namespace
