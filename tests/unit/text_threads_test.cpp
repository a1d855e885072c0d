/*
 * Encrypts and decrypts eight distinct texts on one thread to record reference outputs. It then
 * runs ten rounds of the same calls on eight threads at once and counts each output that differs
 * from its reference.
 */
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "qavlin32.h"

namespace {

struct Job {
    std::string text, password, cipher, plain;
};

std::string EncryptOnce(const Job& j)
{
    std::vector<char> out(QAVLIN_CIPHERTEXT_SIZE(j.text.size()));
    EXPECT_EQ(TextEncryptC(out.data(), j.text.c_str(), static_cast<int>(j.text.size() + 1), j.password.c_str(), 0), 0);
    return out.data();
}

std::string DecryptOnce(const Job& j)
{
    std::vector<char> out(QAVLIN_PLAINTEXT_SIZE);
    int length = 0;
    EXPECT_EQ(TextDecryptC(out.data(), &length, j.cipher.c_str(), j.password.c_str(), 0), 0);
    return out.data();
}

// The text functions share no state: eight threads at once must each get
// exactly what one thread alone gets.
TEST(TextThreads, ConcurrentCallsMatchSingleThreadedResults)
{
    std::vector<Job> jobs;
    for (int t = 0; t < 8; ++t) {
        Job j;
        // Thread t's text is 300 * (t + 1) bytes drawn from 'A' to 'y', and its password differs
        // too, so no two jobs share an input.
        for (int i = 0; i < 300 * (t + 1); ++i) j.text += static_cast<char>('A' + (i * (t + 3)) % 57);
        j.password = "thread-" + std::to_string(t);
        jobs.push_back(j);
    }
    for (Job& j : jobs) {
        j.cipher = EncryptOnce(j);
        j.plain = DecryptOnce(j);
        ASSERT_EQ(j.plain, j.text);
    }

    // Each thread writes only its own counter, and join orders those writes before they are read.
    std::vector<int> mismatches(jobs.size(), 0);
    std::vector<std::thread> threads;
    for (std::size_t t = 0; t < jobs.size(); ++t)
        threads.emplace_back([&, t] {
            for (int round = 0; round < 10; ++round) {
                mismatches[t] += EncryptOnce(jobs[t]) != jobs[t].cipher;
                mismatches[t] += DecryptOnce(jobs[t]) != jobs[t].plain;
            }
        });
    for (std::thread& th : threads) th.join();
    for (std::size_t t = 0; t < jobs.size(); ++t) EXPECT_EQ(mismatches[t], 0) << "thread " << t;
}

}  // namespace
