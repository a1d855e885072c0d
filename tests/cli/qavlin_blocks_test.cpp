// Nothing silent about blocks: several blocks in one input, a text longer
// than one block, and blocks quoted in mail replies, through the real
// qavlin program.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "qavlin_text_fixture.h"

namespace {

using QavlinBlocksTest = QavlinTextFixture;

struct SeveralCase {
    const char* name;
    int blocks;
    std::vector<std::string> options;
    std::string out;
    std::string err;
};

void PrintTo(const SeveralCase& c, std::ostream* os) { *os << c.name; }

// Block i holds "text i\n"; a mail of several blocks is never cut short
// without a word.
const SeveralCase kSeveral[] = {
    {"OneBlock", 1, {}, "text 1\n", ""},
    {"TwoBlocksFirstOnly", 2, {}, "text 1\n", "qavlin: warning: 1 more block follows; --all decrypts every block\n"},
    {"ThreeBlocksFirstOnly", 3, {}, "text 1\n",
     "qavlin: warning: 2 more blocks follow; --all decrypts every block\n"},
    {"ThreeBlocksQuiet", 3, {"-q"}, "text 1\n", ""},
    {"ThreeBlocksAll", 3, {"--all"}, "text 1\ntext 2\ntext 3\n", ""},
};

class QavlinSeveralBlocksTest : public QavlinBlocksTest, public testing::WithParamInterface<SeveralCase> {};

TEST_P(QavlinSeveralBlocksTest, AreAllAccountedFor)
{
    std::string mail = "Here are the parts:\n";
    for (int i = 1; i <= GetParam().blocks; ++i) mail += Encrypt("text " + std::to_string(i) + "\n") + "\n-- \n";
    const QavlinRun run = Decrypt(mail, GetParam().options);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, GetParam().out);
    EXPECT_EQ(run.err, GetParam().err);
}

INSTANTIATE_TEST_SUITE_P(Cases, QavlinSeveralBlocksTest, testing::ValuesIn(kSeveral),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(QavlinBlocksTest, AllFailsWholeWhenOneBlockFails)
{
    const std::string mail = Encrypt("mine\n") + box.Run({"encrypt", "--password-file", "w.txt"}, "theirs\n").out;
    const QavlinRun run = Decrypt(mail, {"--all", "-o", "out.txt"});
    EXPECT_EQ(run.status, 3) << run.err;
    EXPECT_NE(run.err.find("block 2 of 2: wrong password"), std::string::npos) << run.err;
    EXPECT_FALSE(box.Exists("out.txt"));
}

// 100 kB of Japanese with lines of every length: --split writes blocks that
// each decrypt alone to at most one block's worth, and --all gives the text
// back byte for byte.
TEST_F(QavlinBlocksTest, SplitTextComesBackWhole)
{
    const char* pieces[] = {"日本語の", "文章、", "①髙～", "テキスト。", "abc", "ｶﾀｶﾅ"};
    std::string text;
    for (int line = 0; text.size() < 100000; ++line) {
        for (int i = 0; i < line % 53; ++i) text += pieces[(line + i) % 6];
        text += "\n";
    }
    box.Write("long.txt", text);
    const QavlinRun tooLong = box.Run({"encrypt", "--password-file", "p.txt", "long.txt"});
    EXPECT_EQ(tooLong.status, 6);
    EXPECT_NE(tooLong.err.find("--split writes it as several blocks"), std::string::npos) << tooLong.err;

    const QavlinRun split = box.Run({"encrypt", "--split", "--password-file", "p.txt", "long.txt", "-o", "long.asc"});
    ASSERT_EQ(split.status, 0) << split.err;
    const QavlinRun joined = box.Run({"decrypt", "--all", "--password-file", "p.txt", "long.asc"});
    EXPECT_EQ(joined.status, 0) << joined.err;
    EXPECT_TRUE(joined.out == text) << "the joined text differs from the original";

    // Each block alone, as Lumeric and the Windows programs would take it.
    const std::string armour = box.Read("long.asc");
    const std::string header = "/*TEXT-ENCRYPTION-SYSTEM-MERUNA-1.91*/";
    std::size_t blocks = 0;
    for (std::size_t at = armour.find(header); at != std::string::npos; ++blocks) {
        const std::size_t next = armour.find(header, at + 1);
        const QavlinRun one = Decrypt(armour.substr(at, next - at), {"--raw"});
        EXPECT_EQ(one.status, 0) << one.err;
        EXPECT_LE(one.out.size(), 7127u);
        EXPECT_TRUE(one.out.ends_with("\r\n")) << "cut at a line break";
        at = next;
    }
    EXPECT_GE(blocks, 9u);  // some 66 000 bytes in code page 932
}

struct QuoteCase {
    const char* name;
    std::string prefix;
};

void PrintTo(const QuoteCase& c, std::ostream* os) { *os << c.name; }

const QuoteCase kQuotes[] = {
    {"Mark", ">"}, {"MarkSpace", "> "}, {"Twice", ">> "}, {"Bar", "| "}, {"Indented", "  > "},
};

class QavlinQuotedTest : public QavlinBlocksTest, public testing::WithParamInterface<QuoteCase> {};

// A block quoted in a reply decrypts with the right password; with a wrong
// one, the message names both possible causes.
TEST_P(QavlinQuotedTest, ReplyDecrypts)
{
    std::string quoted = "On Monday you wrote:\n";
    const std::string armour = Encrypt("会議は三時\n");
    for (std::size_t start = 0; start < armour.size();) {
        const std::size_t end = armour.find('\n', start) + 1;
        quoted += GetParam().prefix + armour.substr(start, end - start);
        start = end;
    }
    quoted += "\nSee you.\n";

    const QavlinRun run = Decrypt(quoted);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "会議は三時\n");

    const QavlinRun wrong = Decrypt(quoted, {}, "w.txt");
    EXPECT_EQ(wrong.status, 3);
    EXPECT_EQ(wrong.err, "qavlin: wrong password, or the block was changed (quote marks, edits)\n");
}

INSTANTIATE_TEST_SUITE_P(Cases, QavlinQuotedTest, testing::ValuesIn(kQuotes),
                         [](const auto& info) { return std::string(info.param.name); });

struct CutCase {
    const char* name;
    std::size_t keep;  // characters of the armour kept
};

void PrintTo(const CutCase& c, std::ostream* os) { *os << c.name; }

// A paste that stops after the header, or inside the check string, is a
// damaged block, not a wrong password.
const CutCase kCuts[] = {{"HeaderOnly", 39}, {"HeaderAndTwentyCharacters", 59}};

class QavlinCutBlockTest : public QavlinBlocksTest, public testing::WithParamInterface<CutCase> {};

TEST_P(QavlinCutBlockTest, IsDamaged)
{
    const QavlinRun run = Decrypt(Encrypt("text\n").substr(0, GetParam().keep));
    EXPECT_EQ(run.status, 5) << run.err;
    EXPECT_NE(run.err.find("damaged"), std::string::npos) << run.err;
}

INSTANTIATE_TEST_SUITE_P(Cases, QavlinCutBlockTest, testing::ValuesIn(kCuts),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
