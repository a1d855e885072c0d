#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "qavlin32.h"
#include "wipe_log.h"

namespace {

using qavlin_test::WipeLog;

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

TEST(SecretWipe, TheDictionaryOfAShortTextIsWiped)
{
    // The dictionary of a short text holds every byte pair of it in
    // ascending order, as 32-bit entries (first byte high): "AB" and the
    // pair of 'B' with the terminating zero.
    const std::uint32_t dictionary[] = {0x4142, 0x4200};
    const std::string entries(reinterpret_cast<const char*>(dictionary), sizeof dictionary);
    std::vector<char> cipher(QAVLIN_CIPHERTEXT_SIZE(2));
    WipeLog log({entries});
    ASSERT_EQ(TextEncryptC(cipher.data(), "AB", 3, "pw", 0), 0);
    EXPECT_TRUE(WipeLog::seen[0]) << "dictionary not wiped";
}

}  // namespace
