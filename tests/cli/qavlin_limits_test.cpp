// Bounded memory and time: the real qavlin program reads only as much of an
// input as can matter, and says so clearly when it stops.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "qavlin_sandbox.h"

namespace {

struct LimitCase {
    const char* name;
    std::vector<std::string> args;
    std::string input;  // on standard input
    int status;
    std::string message;
};

void PrintTo(const LimitCase& c, std::ostream* os) { *os << c.name; }

// /dev/zero never ends: a reader that does not stop by itself runs out of
// time or memory. A sandbox run is killed after 20 seconds.
const LimitCase kLimits[] = {
    {"EndlessPasswordFile", {"encrypt", "--password-file", "/dev/zero"}, "x", 7, "longer than any password"},
    {"LongPasswordLine", {"encrypt", "--password-file", "long-line.txt"}, "x", 7, "longer than 4096 bytes"},
    {"EndlessTextToEncrypt", {"encrypt", "--password-file", "p.txt", "/dev/zero"}, "", 6,
     "too long for one block"},
    {"EndlessTextToSplit", {"encrypt", "--split", "--password-file", "p.txt", "/dev/zero"}, "", 2,
     "larger than 64 MiB"},
    {"EndlessCiphertext", {"decrypt", "--password-file", "p.txt", "/dev/zero"}, "", 2, "larger than 64 MiB"},
    {"EndlessPublicKey", {"key", "exchange", "--shared-key-out", "s.key", "/dev/zero"}, "", 2,
     "larger than 64 MiB"},
    {"EndlessEncryptionKey", {"key", "recover", "--password-file", "p.txt", "/dev/zero"}, "", 2,
     "larger than 64 MiB"},
};

class QavlinLimitTest : public testing::TestWithParam<LimitCase> {};

TEST_P(QavlinLimitTest, StopsReadingAndSaysWhy)
{
    QavlinSandbox box;
    box.Write("p.txt", "pass word\n");
    box.Write("long-line.txt", std::string(1 << 20, 'p') + "\n");
    const QavlinRun run = box.Run(GetParam().args, GetParam().input);
    EXPECT_EQ(run.status, GetParam().status) << run.err << " signal " << run.signal;
    EXPECT_NE(run.err.find(GetParam().message), std::string::npos) << run.err;
    EXPECT_EQ(run.out, "");
    EXPECT_FALSE(box.Exists("s.key"));
}

INSTANTIATE_TEST_SUITE_P(Cases, QavlinLimitTest, testing::ValuesIn(kLimits),
                         [](const auto& info) { return std::string(info.param.name); });

// The limit itself: an input of exactly 64 MiB is read, one byte more is not.
TEST(QavlinLimitTest, DecryptReadsUpTo64MiB)
{
    QavlinSandbox box;
    box.Write("p.txt", "pass word\n");
    const QavlinRun cipher = box.Run({"encrypt", "--password-file", "p.txt"}, "text\n");
    ASSERT_EQ(cipher.status, 0) << cipher.err;
    std::string input = cipher.out;
    input.resize(64u << 20, ' ');
    box.Write("at-limit.txt", input);
    input += ' ';
    box.Write("over-limit.txt", input);

    const QavlinRun atLimit = box.Run({"decrypt", "--password-file", "p.txt", "at-limit.txt"});
    EXPECT_EQ(atLimit.status, 0) << atLimit.err;
    EXPECT_EQ(atLimit.out, "text\n");
    const QavlinRun overLimit = box.Run({"decrypt", "--password-file", "p.txt", "over-limit.txt"});
    EXPECT_EQ(overLimit.status, 2) << overLimit.err;
}

}  // namespace
