#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "common/secure_zero.h"
#include "qavlin32.h"

namespace {

// Records which secrets were still present in a region when it was wiped.
struct WipeLog {
    static inline std::vector<std::string> secrets;
    static inline std::vector<bool> seen;

    static void Observe(const void* p, std::size_t n)
    {
        const std::string region(static_cast<const char*>(p), n);
        for (std::size_t i = 0; i < secrets.size(); ++i)
            if (region.find(secrets[i]) != std::string::npos) seen[i] = true;
    }

    explicit WipeLog(std::vector<std::string> s)
    {
        secrets = std::move(s);
        seen.assign(secrets.size(), false);
        qavlin::SetWipeObserver(&Observe);
    }
    ~WipeLog() { qavlin::SetWipeObserver(nullptr); }
};

TEST(SecretWipe, TextFunctionsWipePasswordAndPlainTextBuffers)
{
    const std::string password = "Tr0ub4dor&3x";
    const std::string text = "meet me at the old mill at midnight";
    std::vector<char> cipher(QAVLIN_CIPHERTEXT_SIZE(text.size()));
    {
        WipeLog log({password, text});
        ASSERT_EQ(TextEncryptC(cipher.data(), text.c_str(), static_cast<int>(text.size() + 1), password.c_str(), 0), 0);
        // Encryption never copies the text itself, only its packed form.
        EXPECT_TRUE(WipeLog::seen[0]) << "password copy not wiped by encryption";
    }
    {
        WipeLog log({password, text});
        std::vector<char> plain(QAVLIN_PLAINTEXT_SIZE);
        int length = 0;
        ASSERT_EQ(TextDecryptC(plain.data(), &length, cipher.data(), password.c_str(), 0), 0);
        EXPECT_TRUE(WipeLog::seen[0]) << "password copy not wiped by decryption";
        EXPECT_TRUE(WipeLog::seen[1]) << "restored text not wiped by decryption";
    }
}

}  // namespace
