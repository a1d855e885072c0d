// RandomDecimal and the random source, with the clock held
// still or moved by the test instead of sleeping.
#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <string>
#include <thread>
#include <vector>

#include "largeint/large_int.h"
#include "largeint/random_decimal.h"
#include "largeint/random_source.h"

namespace {

std::atomic<std::int64_t> g_nNow{1700000000};

std::int64_t HeldClock() { return g_nNow.load(); }

// Holds the random source's clock at a second the test chooses.
class HeldClockTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        g_nNow = 1700000000;
        qavlin::SetRandomClock(&HeldClock);
    }
    void TearDown() override { qavlin::SetRandomClock(nullptr); }
};

// An independent model of the documented generator (ISO C example).
struct ModelGenerator {
    std::uint32_t next = 1;
    int Rand()
    {
        next = next * 1103515245u + 12345u;
        return static_cast<int>((next / 65536u) % 32768u);
    }
};

// The digits RandomDecimal draws for n characters at second `now`.
std::string ModelDigits(std::int64_t now, int n)
{
    ModelGenerator offsetSource;
    const std::uint32_t offset = static_cast<std::uint32_t>(offsetSource.Rand());
    ModelGenerator g;
    g.next = static_cast<std::uint32_t>(now) + offset;
    std::string s;
    for (int i = 0; i < n; ++i) s += static_cast<char>('0' + g.Rand() % 10);
    return s;
}

std::string Padded(const CLargeInt& x, int n)
{
    std::string t = x.GetText();
    if (t == "0") t.clear();
    return std::string(static_cast<std::size_t>(n) - t.size(), '0') + t;
}

TEST(RandomSource, GeneratorIsTheDocumentedSequencePerThread)
{
    // A fresh thread starts in the initial state (srand(1)), whatever other
    // threads have done to theirs.
    qavlin::SeedRandom(777);
    std::vector<int> fresh;
    std::thread([&] {
        for (int i = 0; i < 5; ++i) fresh.push_back(qavlin::NextRandom());
    }).join();
    ModelGenerator model;
    for (int v : fresh) EXPECT_EQ(v, model.Rand());
    EXPECT_EQ(fresh[0], 16838);  // the ISO C example's first value

    qavlin::SeedRandom(12345);
    ModelGenerator seeded;
    seeded.next = 12345;
    for (int i = 0; i < 1000; ++i) {
        const int v = qavlin::NextRandom();
        ASSERT_EQ(v, seeded.Rand());
        ASSERT_GE(v, 0);
        ASSERT_LE(v, qavlin::kRandomValueMax);
    }
}

TEST(RandomSource, OffsetIsTakenOnceFromTheInitialState)
{
    // The first value of a generator in its initial state, whichever test or
    // thread called RandomDecimal first.
    EXPECT_EQ(qavlin::RandomOffset(), 16838u);
    std::vector<std::uint32_t> seen(4);
    std::vector<std::thread> threads;
    for (std::size_t i = 0; i < seen.size(); ++i) threads.emplace_back([&seen, i] { seen[i] = qavlin::RandomOffset(); });
    for (std::thread& t : threads) t.join();
    for (std::uint32_t v : seen) EXPECT_EQ(v, 16838u);
}

TEST(RandomSource, ClockCanBeReplacedAndRestored)
{
    qavlin::SetRandomClock(&HeldClock);
    g_nNow = 42;
    EXPECT_EQ(qavlin::RandomClockSeconds(), 42);
    qavlin::SetRandomClock(nullptr);
    const std::int64_t now = qavlin::RandomClockSeconds();
    EXPECT_GT(now, 1600000000);  // std::time again
}

TEST_F(HeldClockTest, SameSecondGivesEqualValues)
{
    const CLargeInt a = qavlin::RandomDecimal(37);
    const CLargeInt b = qavlin::RandomDecimal(37);
    EXPECT_TRUE(a == b);
    const CLargeInt c = qavlin::RandomDecimal(301);
    const CLargeInt d = qavlin::RandomDecimal(301);
    EXPECT_TRUE(c == d);
}

TEST_F(HeldClockTest, ValuesChangeWhenTheSecondMoves)
{
    const CLargeInt before = qavlin::RandomDecimal(150);
    ++g_nNow;
    const CLargeInt after = qavlin::RandomDecimal(150);
    EXPECT_TRUE(before != after);
    g_nNow -= 1;
    EXPECT_TRUE(qavlin::RandomDecimal(150) == before);  // the same second again
}

TEST_F(HeldClockTest, DigitsFollowTheSeedingRule)
{
    for (std::int64_t now : {std::int64_t{0}, std::int64_t{1700000000}, std::int64_t{4294967295LL},
                             std::int64_t{-5}, std::int64_t{0x7FFFFFFFFFFFLL}}) {
        g_nNow = now;
        for (int n : {1, 18, 42, 301}) {
            EXPECT_EQ(Padded(qavlin::RandomDecimal(n), n), ModelDigits(now, n)) << now << " " << n;
        }
    }
}

TEST_F(HeldClockTest, CountsZeroAndAbove410GiveUpTo410Digits)
{
    const CLargeInt full = qavlin::RandomDecimal(410);
    EXPECT_TRUE(qavlin::RandomDecimal(0) == full);
    EXPECT_TRUE(qavlin::RandomDecimal(500) == full);
    EXPECT_TRUE(qavlin::RandomDecimal(411) == full);
    EXPECT_EQ(Padded(full, 410), ModelDigits(g_nNow, 410));
    for (std::int64_t s = 0; s < 50; ++s) {
        g_nNow = 1800000000 + s;
        const CLargeInt x = qavlin::RandomDecimal(0);
        const CLargeInt y = qavlin::RandomDecimal(500);
        EXPECT_TRUE(x == y);
        EXPECT_LE(std::string(x.GetText()).size(), 410u);
        EXPECT_GE(std::string(x.GetText()).size(), 400u);  // leading zeros are rare
        EXPECT_FALSE(x.HasErrorMarker());
        EXPECT_EQ(x.GetSign(), 1);
    }
    // A shorter count draws a prefix of the same sequence.
    EXPECT_EQ(Padded(qavlin::RandomDecimal(7), 7), Padded(qavlin::RandomDecimal(410), 410).substr(0, 7));
}

TEST_F(HeldClockTest, NegativeCountGivesZero)
{
    for (int n : {-1, -410, -2147483647 - 1}) {
        const CLargeInt x = qavlin::RandomDecimal(n);
        EXPECT_EQ(x.GetSign(), 0) << n;
        EXPECT_EQ(x.GetLength(), 0) << n;
    }
}

TEST_F(HeldClockTest, ThreadsInTheSameSecondDrawTheSameNumber)
{
    const CLargeInt expected = qavlin::RandomDecimal(301);
    std::vector<std::string> results(6);
    std::vector<std::thread> threads;
    for (std::size_t i = 0; i < results.size(); ++i) {
        threads.emplace_back([&results, i] {
            std::string last;
            for (int k = 0; k < 20; ++k) last = qavlin::RandomDecimal(301).GetText();
            results[i] = last;
        });
    }
    for (std::thread& t : threads) t.join();
    for (const std::string& r : results) EXPECT_EQ(r, expected.GetText());
}

}  // namespace
