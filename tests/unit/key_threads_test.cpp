#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <vector>

#include "qavlin32.h"

namespace {

// The key functions share only the random source (a process-wide offset
// and a per-thread generator): round trips on several threads at once must
// each agree with themselves.
TEST(KeyThreads, ConcurrentRoundTripsAgree)
{
    constexpr int kThreads = 4;
    std::vector<int> failures(kThreads, 0);
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([&failures, t] {
            const std::string password = "thread password " + std::to_string(t);
            for (int round = 0; round < 3; ++round) {
                std::vector<char> pub(QAVLIN_PUBLIC_KEY_STREAM_SIZE), enc(QAVLIN_ENCRYPTION_KEY_STREAM_SIZE);
                std::vector<char> sent(QAVLIN_SHARED_KEY_SIZE), got(QAVLIN_SHARED_KEY_SIZE);
                failures[t] += MakePublicKeyC(pub.data(), 128 << (t % 3), password.c_str(), 0) != 0;
                failures[t] += MakeEncryptKeyC(enc.data(), sent.data(), 0, pub.data(), 0) != 0;
                failures[t] += GetDecryptKeyC(got.data(), enc.data(), password.c_str(), 0, 0) != 0;
                failures[t] += std::string(sent.data()) != got.data();
            }
        });
    for (std::thread& th : threads) th.join();
    for (int t = 0; t < kThreads; ++t) EXPECT_EQ(failures[t], 0) << "thread " << t;
}

}  // namespace
